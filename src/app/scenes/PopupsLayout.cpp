// Layout of the popups in the 1080x1920 reference units: each is a full-screen object with its own
// canvas group, a backdrop and a panel ("container") the zoom scales.
#include "app/scenes/PopupsLayout.h"

#include <functional>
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
using engine::TextAnchor;
using Tamsk::Popup;
using Vellum::UiKit;

constexpr float kPopupDuration = 0.3f;
constexpr float kPanelWidth = 880;
constexpr float kHeaderHeight = 170;
constexpr float kPanelRadius = 56;

const Color kBackdrop(0.02f, 0.08f, 0.04f, 0.62f);
const Color kCloseRed = Color::FromBytes(229, 83, 61);
const Color kCloseRedDark = Color::FromBytes(178, 58, 39);
const Color kCoinRim = Color::FromBytes(214, 140, 18);
const Color kCoinFace = Color::FromBytes(255, 203, 60);
const Color kCoinMark = Color::FromBytes(222, 150, 24);
const Color kTile = Color::FromBytes(246, 238, 218);
const Color kBadge = Color::FromBytes(124, 92, 240);

Color Hex(const char* hex) { return Color::FromHex(hex).value_or(UiKit::Amber()); }

void OnClick(engine::Button* button, std::function<void()> action) { button->onClick.AddListener(std::move(action)); }

// The full-screen popup object with its popup component (P), closed.
template <class P>
P* PopupRoot(GameObject* parent, const std::string& id) {
  GameObject* o = UiKit::Stretched(id, parent);
  o->AddComponent<engine::CanvasGroup>();
  auto* popup = o->AddComponent<P>();
  popup->canAndroidBackClosePopup = true;
  popup->animDuration = kPopupDuration;
  popup->animType = Popup::AnimType::Zoom;
  // Overshoots a little before it settles, so the panel pops.
  popup->animCurve = engine::AnimationCurve({{0, 0, 0, 3}, {0.7f, 1.06f, 0, 0}, {1, 1, 0, 0}});
  return popup;
}

// The backdrop (it takes every tap, so nothing behind the popup reacts while it is open) and the
// raised panel with its coloured header and title; titleInset keeps the title clear of what sits
// on the header's top. Returns the panel.
GameObject* Panel(Popup* popup, float height, float y, Color header, const std::string& title,
                  float headerHeight = kHeaderHeight, float titleInset = 0) {
  GameObject* o = popup->gameObject();
  UiKit::Fill(UiKit::Stretched("backdrop", o), kBackdrop, 0, true);
  GameObject* container = UiKit::Centred("container", o, 0, y, kPanelWidth, height);
  popup->animContainer = UiKit::Rt(container);
  UiKit::Raise(container, UiKit::Cream(), kPanelRadius, 16);
  GameObject* band = UiKit::TopCentred("header", container, 0, 0, kPanelWidth, headerHeight);
  UiKit::Fill(band, header, kPanelRadius);
  // The band meets the cream body with a straight edge.
  UiKit::Fill(UiKit::BottomCentred("headerFoot", band, 0, 0, kPanelWidth, kPanelRadius), header);
  UiKit::Label(UiKit::Stretched("title", band, 0, 0, 0, titleInset), "titleText", title, 76, Color::White());
  return container;
}

// The round red close button on the panel's top-right corner.
engine::Button* CornerCloseButton(GameObject* container) {
  GameObject* close = engine::CreateUIObject("closeButton", container);
  UiKit::Rt(close)->SetAnchors({1, 1}, {1, 1});
  UiKit::Rt(close)->SetAnchoredPosition({-30, -30});
  UiKit::Rt(close)->SetSizeDelta({130, 130});
  engine::Button* button = UiKit::RaiseButton(close, kCloseRed, kCloseRedDark, 65);
  UiKit::Label(close, "closeIcon", "\u2715", 64, Color::White());
  return button;
}

// A wide amber action button at the bottom of the panel.
engine::Button* ActionButton(GameObject* container, const std::string& name, const std::string& label,
                             engine::TextGraphic** text = nullptr) {
  GameObject* box = UiKit::BottomCentred(name, container, 0, 64, 620, 150);
  engine::Button* button = UiKit::RaiseButton(box, UiKit::Amber(), UiKit::AmberDark(), 75);
  engine::TextGraphic* t = UiKit::Label(box, name + "Text", label, 62, Color::White());
  if (text) *text = t;
  return button;
}

// A gold coin filling o: rim, face and an embossed star.
void Coin(GameObject* o) {
  UiKit::Circle(o, kCoinRim);
  GameObject* face = UiKit::Stretched("face", o);
  UiKit::Rt(face)->SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
  UiKit::Circle(face, kCoinFace);
  const float size = UiKit::Rt(o)->sizeDelta().y;
  UiKit::Label(face, "mark", "\u2605", size * 0.5f, kCoinMark);
}

Popup* CloseOnClick(Popup* popup, engine::Button* button) {
  engine::Ref<Popup> ref(popup);
  OnClick(button, [ref] {
    if (Popup* p = ref.Get()) p->Hide(true);
  });
  return popup;
}

// One reward tile: an icon over the amount and its caption. Returns the amount text.
engine::TextGraphic* RewardTile(GameObject* row, const std::string& name, float x, const std::string& caption,
                                GameObject** icon) {
  GameObject* tile = UiKit::Centred(name, row, x, 0, 340, 250);
  UiKit::Fill(tile, kTile, 40);
  *icon = UiKit::TopCentred(name + "Icon", tile, 0, 26, 96, 96);
  GameObject* amount = UiKit::TopCentred("amount", tile, 0, 124, 320, 76);
  engine::TextGraphic* text = UiKit::Label(amount, name + "Text", "+0", 64, UiKit::Ink());
  GameObject* label = UiKit::TopCentred("caption", tile, 0, 196, 320, 40);
  UiKit::Label(label, "captionText", caption, 32, UiKit::InkSoft());
  return text;
}

}  // namespace

Popup* BuildSettingsPopup(GameObject* parent) {
  Popup* popup = PopupRoot<Popup>(parent, "settings");
  GameObject* container = Panel(popup, 900, 40, UiKit::Leaf(), "SETTINGS");

  struct Row {
    const char* name;
    const char* label;
    bool on;
  };
  float y = 230;
  for (Row r : {Row{"musicToggle", "Music", true}, Row{"soundToggle", "Sound effects", true}}) {
    GameObject* row = UiKit::TopCentred(std::string(r.name) + "Row", container, 0, y, 760, 120);
    UiKit::Label(row, "labelText", r.label, 54, UiKit::Ink(), true, TextAnchor::MiddleLeft);
    GameObject* toggle = engine::CreateUIObject(r.name, row);
    UiKit::Rt(toggle)->SetAnchors({1, 0.5f}, {1, 0.5f});
    UiKit::Rt(toggle)->SetPivot({1, 0.5f});
    UiKit::Rt(toggle)->SetSizeDelta({190, 96});
    UiKit::Fill(toggle, r.on ? UiKit::Leaf() : Hex("#C9C2B2"), 48, true);
    GameObject* knob = UiKit::Centred("knob", toggle, r.on ? 47 : -47, 0, 80, 80);
    UiKit::Circle(knob, Color::White());
    y += 150;
  }

  GameObject* privacy = UiKit::TopCentred("privacyPolicyButton", container, 0, 560, 620, 130);
  UiKit::RaiseButton(privacy, UiKit::Amber(), UiKit::AmberDark(), 65);
  UiKit::Label(privacy, "labelText", "Privacy policy", 54, Color::White());
  GameObject* version = UiKit::BottomCentred("version", container, 0, 40, 600, 60);
  UiKit::Label(version, "versionText", "Word Wheel 1.0", 38, UiKit::InkSoft(), false);

  CloseOnClick(popup, CornerCloseButton(container));
  popup->gameObject()->SetActive(false);  // popups wait closed until they are opened
  return popup;
}

Popup* BuildNotEnoughCoinsPopup(GameObject* parent) {
  Popup* popup = PopupRoot<Popup>(parent, "not_enough_coins");
  GameObject* container = Panel(popup, 820, 40, UiKit::Amber(), "OUT OF COINS");

  // Three coins in a little heap, the middle one in front.
  GameObject* heap = UiKit::TopCentred("coins", container, 0, 210, 300, 170);
  for (float x : {-70.0f, 70.0f}) Coin(UiKit::Centred("coin", heap, x, -12, 120, 120));
  Coin(UiKit::Centred("coin", heap, 0, 12, 140, 140));

  GameObject* message = UiKit::TopCentred("message", container, 0, 400, 740, 70);
  UiKit::Label(message, "messageText", "Not enough coins for this hint", 48, UiKit::Ink());
  GameObject* advice = UiKit::TopCentred("advice", container, 0, 474, 700, 110);
  engine::TextGraphic* adviceText =
      UiKit::Label(advice, "adviceText", "Find bonus words and finish categories to earn more.", 40, UiKit::InkSoft(),
                   false, TextAnchor::UpperCenter);
  adviceText->wrap = true;
  adviceText->lineSpacing = 1.1f;

  CloseOnClick(popup, ActionButton(container, "okButton", "GOT IT"));
  CloseOnClick(popup, CornerCloseButton(container));
  popup->gameObject()->SetActive(false);
  return popup;
}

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
    UiKit::Label(UiKit::Stretched("starShadow", star, 0, -10, 0, 10), "shadowText", "\u2605", s.size,
                 UiKit::Shadow());
    UiKit::Label(UiKit::Stretched("starRim", star), "rimText", "\u2605", s.size, kCoinRim);
    UiKit::Label(UiKit::Stretched("starFace", star, 10, 12, 10, 8), "faceText", "\u2605", s.size * 0.8f, kCoinFace);
  }

  GameObject* level = UiKit::TopCentred("level", container, 0, 262, 800, 84);
  popup->levelText = UiKit::Label(level, "levelText", "", 68, UiKit::Ink());
  GameObject* category = UiKit::TopCentred("category", container, 0, 342, 800, 56);
  popup->categoryText = UiKit::Label(category, "categoryText", "", 42, UiKit::InkSoft(), false);

  GameObject* rewards = UiKit::TopCentred("rewards", container, 0, 430, 760, 250);
  popup->rewards = rewards;
  GameObject* pointsIcon = nullptr;
  GameObject* coinsIcon = nullptr;
  popup->pointsText = RewardTile(rewards, "points", -190, "POINTS", &pointsIcon);
  popup->coinsText = RewardTile(rewards, "coins", 190, "COINS", &coinsIcon);
  UiKit::Circle(pointsIcon, kBadge);
  UiKit::Label(pointsIcon, "starText", "\u2605", 60, Color::White());
  Coin(coinsIcon);
  popup->coinIcon = UiKit::Rt(coinsIcon);

  GameObject* note = UiKit::TopCentred("replayNote", container, 0, 470, 760, 170);
  UiKit::Fill(note, kTile, 40);
  engine::TextGraphic* noteText = UiKit::Label(note, "replayNoteText", "Solved again! Rewards are paid on the first solve.",
                                               42, UiKit::InkSoft(), false);
  noteText->wrap = true;
  UiKit::Rt(noteText->gameObject())->Stretch(40, 0, 40, 0);
  note->SetActive(false);
  popup->replayNote = note;

  GameObject* extra = UiKit::TopCentred("extraWords", container, 0, 696, 760, 60);
  popup->extraWordsText = UiKit::Label(extra, "extraWordsText", "", 44, kBadge);

  engine::TextGraphic* nextText = nullptr;
  engine::Button* next = ActionButton(container, "nextLevelButton", "NEXT LEVEL", &nextText);
  popup->nextLevelButtonText = nextText;
  next->onClick.AddPersistent(popup, &SimpleLevelCompletePopup::NextLevelHandler);
  CornerCloseButton(container)->onClick.AddPersistent(popup, &SimpleLevelCompletePopup::CloseHandler);

  popup->gameObject()->SetActive(false);
  return popup;
}

}  // namespace app
