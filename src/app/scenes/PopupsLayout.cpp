// Layout of the popups in the 1080x1920 reference units: each is a full-screen object with its own
// canvas group, a backdrop and a panel ("container") the zoom scales. The pieces every popup is
// made of live here; each popup's own layout file uses them.
#include "app/scenes/PopupsLayout.h"

#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/Popup/Popup.h"
#include "game/Counters/CoinController.h"
#include "game/Counters/CountersLayout.h"
#include "game/UI/UiKit.h"
#include "menus/Game/LevelCompletePopup.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using Tamsk::Popup;
using Vellum::UiKit;

constexpr float kPopupDuration = 0.3f;
constexpr float kPanelWidth = kPopupPanelWidth;
constexpr float kHeaderHeight = kPopupHeaderHeight;
constexpr float kPanelRadius = 56;

const Color kBackdrop(0.02f, 0.08f, 0.04f, 0.62f);
const Color kCloseRedDark = Color::FromBytes(178, 58, 39);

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
  engine::Button* button = UiKit::RaiseButton(close, UiKit::Red(), kCloseRedDark, 65);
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

Vellum::LevelCompletePopup* BuildLevelCompletePopup(GameObject* parent) {
  auto* popup = PopupRoot<Vellum::LevelCompletePopup>(parent, "level_complete");
  // A taller band: the stars sit on the panel's top edge, above the title.
  GameObject* container = Panel(popup, 1190, -20, UiKit::Leaf(), "LEVEL COMPLETE!", kHeaderHeight + 60, 60);
  // The balance, over the dimmed top bar's and in its place, so the reward's coins land in sight.
  engine::TextGraphic* balance = nullptr;
  GameObject* pill = Vellum::BuildCoinPill(popup->gameObject(), &balance);
  UiKit::Rt(pill)->SetAnchors({1, 1}, {1, 1});
  UiKit::Rt(pill)->SetPivot({1, 0.5f});
  UiKit::Rt(pill)->SetAnchoredPosition({-44, -105});
  pill->SetName("levelCompleteCoins");
  balance->gameObject()->SetName("levelCompleteCoinsText");
  pill->FindDescendant("animateTo")->SetName("coinIcon");
  // The scene's coin controller is built with the top bar, before the popups.
  if (auto* coins = engine::Engine::Current().FindObjectOfType<Vellum::CoinController>(true))
    coins->levelCompleteCoinsText = balance;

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

  // The pack's picture under the header, with the pack and the level over it.
  GameObject* scene = UiKit::TopCentred("packScene", container, 0, kHeaderHeight + 60, kPanelWidth, 200);
  engine::Image* picture = UiKit::Fill(scene, Color::White());
  popup->backgroundImage = picture;
  UiKit::Fill(UiKit::BottomCentred("sceneShade", scene, 0, 0, kPanelWidth, 200), Color(0, 0, 0, 0.12f));
  GameObject* packName = UiKit::TopCentred("packName", scene, 0, 18, 800, 60);
  popup->packNameText = UiKit::Title(packName, "", 44, Color::White());
  popup->packNameText->gameObject()->SetName("packNameText");
  GameObject* level = UiKit::TopCentred("level", scene, 0, 76, 800, 110);
  popup->levelText = UiKit::Title(level, "", 84, Color::White());
  popup->levelText->gameObject()->SetName("levelText");

  // The category's line and its progress bar, the category's prize at the bar's end.
  GameObject* category = UiKit::TopCentred("category", container, 0, kHeaderHeight + 290, 760, 60);
  popup->categoryText = UiKit::Label("categoryText", category, "", 46, UiKit::Ink());
  // A level played again books nothing new: a word of praise stands in the line's and bar's place.
  GameObject* replayed = UiKit::TopCentred("replayed", container, 0, kHeaderHeight + 300, 760, 110);
  popup->replayedText = UiKit::Label("replayedText", replayed, "", 64, UiKit::LeafDark());
  GameObject* bar = UiKit::TopCentred("categoryProgressSlider", container, -40, kHeaderHeight + 370, 640, 44);
  UiKit::Fill(bar, UiKit::Tile(), 22);
  GameObject* fill = UiKit::Stretched("fill", bar);
  UiKit::Fill(fill, UiKit::Amber(), 22);
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->fillRect = UiKit::Rt(fill);
  slider->interactable = false;
  slider->transition = engine::Selectable::Transition::None;
  popup->categoryProgressSlider = slider;
  GameObject* prize = UiKit::TopCentred("categoryCoinPrizeIcon", container, 330, kHeaderHeight + 346, 92, 92);
  UiKit::Coin(prize);
  popup->categoryCoinPrizeIcon = UiKit::Rt(prize);

  // The points the level added, counting up: the star and the number over its caption, one group
  // centred in the tile whatever the number's width.
  GameObject* points = UiKit::TopCentred("points", container, 0, kHeaderHeight + 460, 520, 190);
  UiKit::Fill(points, UiKit::Tile(), 40);
  UiKit::CentredRow(points, 24);
  GameObject* badge = UiKit::Centred("pointsIcon", points, 0, 0, 110, 110);
  UiKit::FixedWidth(badge, 110);
  UiKit::Circle(badge, UiKit::Violet());
  UiKit::Label("starText", badge, "\u2605", 70, Color::White());
  GameObject* amount = UiKit::Centred("amount", points, 0, 0, 0, 150);
  auto* column = amount->AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(-10);
  column->SetChildAlignment(TextAnchor::MiddleLeft);
  column->SetChildControlHeight(false);
  // Expanding, the column would claim the tile's spare width and the group would fill the tile.
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  GameObject* number = UiKit::Centred("gamePointsText", amount, 0, 0, 0, 114);
  popup->gamePointsText = UiKit::AddText(number, "", 84, UiKit::Ink(), true, TextAnchor::MiddleLeft);
  GameObject* caption = UiKit::Centred("captionText", amount, 0, 0, 0, 46);
  UiKit::AddText(caption, "POINTS", 34, UiKit::InkSoft(), true, TextAnchor::MiddleLeft);

  // The bonus words found, one coin each, flying from the coin beside them; the coin belongs to
  // the line, so it shows only with it.
  GameObject* extra = UiKit::TopCentred("extraWords", container, 30, kHeaderHeight + 680, 600, 70);
  popup->extraWordsText = UiKit::Label("extraWordsText", extra, "", 46, UiKit::Violet());
  GameObject* marker = UiKit::Centred("extraWordsCoinMarker", popup->extraWordsText->gameObject(), -250, 0, 68, 68);
  UiKit::Coin(marker);
  popup->extraWordsCoinMarker = UiKit::Rt(marker);

  engine::TextGraphic* nextText = nullptr;
  popup->nextLevelButton = ActionButton(container, "nextLevelButton", "", &nextText);
  nextText->bestFit = true;
  nextText->minSize = 36;
  nextText->maxSize = 62;
  popup->nextLevelButtonText = nextText;
  popup->closeButton = CornerCloseButton(container);

  popup->gameObject()->SetActive(false);
  return popup;
}

}  // namespace app
