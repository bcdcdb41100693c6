// Layout of the popups in the 1080x1920 reference units: each is a full-screen object with its own
// canvas group, a backdrop and a panel ("container") the zoom scales. The pieces every popup is
// made of live here; each popup's own layout file uses them.
#include "app/scenes/PopupsLayout.h"

#include <string>

#include "app/scenes/SimpleLevelCompletePopup.h"
#include "engine/core/AnimationCurve.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Popup/Popup.h"
#include "game/UI/UiKit.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using Tamsk::Popup;
using Vellum::UiKit;

constexpr float kPopupDuration = 0.3f;
constexpr float kPanelWidth = kPopupPanelWidth;
constexpr float kHeaderHeight = kPopupHeaderHeight;
constexpr float kPanelRadius = 56;

const Color kBackdrop(0.02f, 0.08f, 0.04f, 0.62f);
const Color kCloseRed = Color::FromBytes(229, 83, 61);
const Color kCloseRedDark = Color::FromBytes(178, 58, 39);
const Color kTile = Color::FromBytes(246, 238, 218);
const Color kBadge = Color::FromBytes(124, 92, 240);

}  // namespace

void SetUpPopup(Popup* popup) {
  popup->gameObject()->AddComponent<engine::CanvasGroup>();
  popup->canAndroidBackClosePopup = true;
  popup->animDuration = kPopupDuration;
  popup->animType = Popup::AnimType::Zoom;
  // Overshoots a little before it settles, so the panel pops.
  popup->animCurve = engine::AnimationCurve({{0, 0, 0, 3}, {0.7f, 1.06f, 0, 0}, {1, 1, 0, 0}});
}

GameObject* Panel(Popup* popup, float height, float y, Color header, const std::string& title, float headerHeight,
                  float titleInset) {
  GameObject* o = popup->gameObject();
  UiKit::Fill(UiKit::Stretched("backdrop", o), kBackdrop, 0, true);
  GameObject* container = UiKit::Centred("container", o, 0, y, kPanelWidth, height);
  popup->animContainer = UiKit::Rt(container);
  UiKit::Raise(container, UiKit::Cream(), kPanelRadius, 16);
  GameObject* band = UiKit::TopCentred("header", container, 0, 0, kPanelWidth, headerHeight);
  UiKit::Fill(band, header, kPanelRadius);
  // The band meets the cream body with a straight edge.
  UiKit::Fill(UiKit::BottomCentred("headerFoot", band, 0, 0, kPanelWidth, kPanelRadius), header);
  UiKit::Label("titleText", UiKit::Stretched("title", band, 0, 0, 0, titleInset), title, 76, Color::White());
  return container;
}

engine::Button* CornerCloseButton(GameObject* container) {
  GameObject* close = engine::CreateUIObject("closeButton", container);
  UiKit::Rt(close)->SetAnchors({1, 1}, {1, 1});
  UiKit::Rt(close)->SetAnchoredPosition({-30, -30});
  UiKit::Rt(close)->SetSizeDelta({130, 130});
  engine::Button* button = UiKit::RaiseButton(close, kCloseRed, kCloseRedDark, 65);
  UiKit::Label("closeIcon", close, "\u2715", 64, Color::White());
  return button;
}

engine::Button* ActionButton(GameObject* container, const std::string& name, const std::string& label,
                             engine::TextGraphic** text) {
  GameObject* box = UiKit::BottomCentred(name, container, 0, 64, 620, 150);
  engine::Button* button = UiKit::RaiseButton(box, UiKit::Amber(), UiKit::AmberDark(), 75);
  engine::TextGraphic* t = UiKit::Label(name + "Text", box, label, 62, Color::White());
  if (text) *text = t;
  return button;
}

Popup* CloseOnClick(Popup* popup, engine::Button* button) {
  engine::Ref<Popup> ref(popup);
  button->onClick.AddListener([ref] {
    if (Popup* p = ref.Get()) p->Hide(true);
  });
  return popup;
}

namespace {

// One reward tile: an icon over the amount and its caption. Returns the amount text.
engine::TextGraphic* RewardTile(GameObject* row, const std::string& name, float x, const std::string& caption,
                                GameObject** icon) {
  GameObject* tile = UiKit::Centred(name, row, x, 0, 340, 250);
  UiKit::Fill(tile, kTile, 40);
  *icon = UiKit::TopCentred(name + "Icon", tile, 0, 26, 96, 96);
  GameObject* amount = UiKit::TopCentred("amount", tile, 0, 124, 320, 76);
  engine::TextGraphic* text = UiKit::Label(name + "Text", amount, "+0", 64, UiKit::Ink());
  GameObject* label = UiKit::TopCentred("caption", tile, 0, 196, 320, 40);
  UiKit::Label("captionText", label, caption, 32, UiKit::InkSoft());
  return text;
}

}  // namespace

SimpleLevelCompletePopup* BuildLevelCompletePopup(GameObject* parent) {
  auto* popup = PopupRoot<SimpleLevelCompletePopup>(parent, "level_complete");
  // A taller band: the stars sit on the panel's top edge, above the title.
  GameObject* container = Panel(popup, 980, 0, UiKit::Leaf(), "LEVEL COMPLETE!", kHeaderHeight + 60, 60);

  // Three gold stars across the top edge, the middle one raised and larger.
  struct Star {
    float x, y, size;
  };
  for (Star s : {Star{-190, -16, 150}, Star{190, -16, 150}, Star{0, 20, 200}}) {
    GameObject* star = UiKit::TopCentred("star", container, s.x, -s.size / 2 + s.y, s.size, s.size);
    UiKit::Label("shadowText", UiKit::Stretched("starShadow", star, 0, -10, 0, 10), "\u2605", s.size, UiKit::Shadow());
    UiKit::Label("rimText", UiKit::Stretched("starRim", star), "\u2605", s.size, UiKit::CoinRim());
    UiKit::Label("faceText", UiKit::Stretched("starFace", star, 10, 12, 10, 8), "\u2605", s.size * 0.8f,
                 UiKit::CoinFace());
  }

  GameObject* level = UiKit::TopCentred("level", container, 0, 262, 800, 84);
  popup->levelText = UiKit::Label("levelText", level, "", 68, UiKit::Ink());
  GameObject* category = UiKit::TopCentred("category", container, 0, 342, 800, 56);
  popup->categoryText = UiKit::Label("categoryText", category, "", 42, UiKit::InkSoft(), false);

  GameObject* rewards = UiKit::TopCentred("rewards", container, 0, 430, 760, 250);
  popup->rewards = rewards;
  GameObject* pointsIcon = nullptr;
  GameObject* coinsIcon = nullptr;
  popup->pointsText = RewardTile(rewards, "points", -190, "POINTS", &pointsIcon);
  popup->coinsText = RewardTile(rewards, "coins", 190, "COINS", &coinsIcon);
  UiKit::Circle(pointsIcon, kBadge);
  UiKit::Label("starText", pointsIcon, "\u2605", 60, Color::White());
  UiKit::Coin(coinsIcon);
  popup->coinIcon = UiKit::Rt(coinsIcon);

  GameObject* note = UiKit::TopCentred("replayNote", container, 0, 470, 760, 170);
  UiKit::Fill(note, kTile, 40);
  engine::TextGraphic* noteText = UiKit::Label(
      "replayNoteText", note, "Solved again! Rewards are paid on the first solve.", 42, UiKit::InkSoft(), false);
  noteText->wrap = true;
  UiKit::Rt(noteText->gameObject())->Stretch(40, 0, 40, 0);
  note->SetActive(false);
  popup->replayNote = note;

  GameObject* extra = UiKit::TopCentred("extraWords", container, 0, 696, 760, 60);
  popup->extraWordsText = UiKit::Label("extraWordsText", extra, "", 44, kBadge);

  engine::TextGraphic* nextText = nullptr;
  engine::Button* next = ActionButton(container, "nextLevelButton", "NEXT LEVEL", &nextText);
  popup->nextLevelButtonText = nextText;
  next->onClick.AddPersistent(popup, &SimpleLevelCompletePopup::NextLevelHandler);
  CornerCloseButton(container)->onClick.AddPersistent(popup, &SimpleLevelCompletePopup::CloseHandler);

  popup->gameObject()->SetActive(false);
  return popup;
}

}  // namespace app
