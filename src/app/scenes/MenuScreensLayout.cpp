// Layout of the menu screens in the 1080x1920 reference units: the home screen, the pack list with
// its category rows, the level grid, the top bar and the list templates.
#include "app/scenes/MenuScreensLayout.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Screen/ScreenBackButton.h"
#include "framework/Screen/ScreenManager.h"
#include "game/Counters/CountersLayout.h"
#include "game/UI/UIAnimation.h"
#include "game/UI/UiKit.h"
#include "menus/UI/LevelPreviewText.h"
#include "menus/UI/MenuTexts.h"
#include "menus/UI/UIController.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::TextAnchor;
using Vellum::UiKit;

constexpr float kTopBarAnimDuration = 0.35f;
const Color kPill = Color::FromBytes(22, 28, 48, 200);
const Color kLockGrey = Color::FromBytes(150, 160, 152);
const Color kDone = Color::FromBytes(67, 160, 71);
// The tile's lock covers the letters with a soft grey disc.
const Color kLockDisc = Color::FromBytes(226, 229, 224);
// The prize wheel's button: purple like the popup's header, with a red tag.
const Color kWheelLip = Color::FromBytes(84, 58, 190);
const Color kTag = Color::FromBytes(239, 83, 80);

void OnClick(engine::Button* button, std::function<void()> action) { button->onClick.AddListener(std::move(action)); }

// A child the parent's layout group leaves alone: backgrounds and shadows drawn under a card.
GameObject* Unlaid(GameObject* o) {
  o->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  return o;
}

// A padlock drawn from shapes: the shackle's ring half hidden behind the body, and a keyhole.
void Padlock(GameObject* parent, float size, Color color, Color hole) {
  GameObject* lock = UiKit::Centred("padlock", parent, 0, 0, size, size);
  UiKit::Shape(UiKit::Centred("shackle", lock, 0, size * 0.16f, size * 0.56f, size * 0.56f), color, Image::Shape::Ring,
               0.3f);
  UiKit::Fill(UiKit::Centred("body", lock, 0, -size * 0.16f, size * 0.76f, size * 0.56f), color, size * 0.12f);
  UiKit::Circle(UiKit::Centred("keyhole", lock, 0, -size * 0.13f, size * 0.16f, size * 0.16f), hole);
}

// A round icon on a row: a disc and a glyph on it.
GameObject* RoundIcon(GameObject* parent, const std::string& name, float x, float size, Color disc,
                      const std::string& glyph, Image** discImage = nullptr) {
  GameObject* icon = engine::CreateUIObject(name, parent);
  UiKit::Rt(icon)->SetAnchors({1, 0.5f}, {1, 0.5f});
  UiKit::Rt(icon)->SetPivot({1, 0.5f});
  UiKit::Rt(icon)->SetAnchoredPosition({x, 0});
  UiKit::Rt(icon)->SetSizeDelta({size, size});
  Image* image = UiKit::Circle(icon, disc);
  if (discImage) *discImage = image;
  if (!glyph.empty()) UiKit::Label("glyph", icon, glyph, size * 0.46f, Color::White());
  return icon;
}

// A text the top bar fades in with its screen: a title on its own canvas group, faded out until
// its screen shows.
engine::TextGraphic* FadingTitle(GameObject* bar, const std::string& name, float y, float height, float size) {
  GameObject* slot = UiKit::TopCentred(name + "Slot", bar, 0, y, 1000, height);
  engine::TextGraphic* title = UiKit::Title(slot, "", size, Color::White());
  title->gameObject()->SetName(name);
  title->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
  return title;
}

// The letters of a word laid round a disc, the first at the top, going clockwise.
void WheelPreview(GameObject* parent, float y, float diameter, const std::vector<std::string>& letters) {
  GameObject* wheel = UiKit::Centred("wheelPreview", parent, 0, y, diameter, diameter);
  UiKit::Circle(UiKit::Centred("shadow", wheel, 0, -16, diameter + 8, diameter + 8), UiKit::Shadow());
  UiKit::Circle(UiKit::Stretched("disc", wheel), UiKit::Cream().WithAlpha(0.92f));
  UiKit::Shape(UiKit::Stretched("ring", wheel, 24, 24, 24, 24), UiKit::Leaf().WithAlpha(0.22f), Image::Shape::Ring,
               0.03f);
  const float radius = diameter * 0.31f;
  const float tile = diameter * 0.25f;
  for (size_t i = 0; i < letters.size(); ++i) {
    const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * static_cast<double>(i) / letters.size();
    GameObject* o = UiKit::Centred("letter" + letters[i], wheel, static_cast<float>(radius * std::cos(angle)),
                                   static_cast<float>(radius * std::sin(angle)), tile, tile);
    UiKit::Circle(UiKit::Centred("shadow", o, 0, -tile * 0.05f, tile, tile), UiKit::Shadow());
    UiKit::Circle(UiKit::Stretched("face", o), UiKit::Amber());
    UiKit::Label("letterText", o, letters[i], tile * 0.52f, Color::White());
  }
}

// A round cream button in a bottom corner of the home screen, holding its icon.
GameObject* CornerButton(GameObject* screen, const std::string& name, float x) {
  GameObject* o = UiKit::BottomCentred(name, screen, x, 90, 150, 150);
  UiKit::RaiseButton(o, UiKit::Cream(), UiKit::CreamDark(), 75);
  return o;
}

// The prize wheel's corner, between the two corner buttons: a button with a small wheel on it that
// opens "spin", a "SPIN!" tag while spins are left, and a pill with the wait or the next day's
// countdown under it.
void PrizeWheelCorner(GameObject* screen, Vellum::UIController* menu) {
  GameObject* corner = UiKit::BottomCentred("spinButton", screen, 0, 90, 150, 150);
  engine::Button* button = UiKit::RaiseButton(corner, UiKit::Violet(), kWheelLip, 75);
  GameObject* wheel = UiKit::Centred("wheelIcon", corner, 0, 6, 104, 104);
  UiKit::Circle(wheel, UiKit::CoinFace());
  const Color slices[] = {Color::FromBytes(239, 83, 80), Color::FromBytes(255, 167, 38), Color::FromBytes(102, 187, 106),
                          Color::FromBytes(66, 165, 245), Color::FromBytes(171, 71, 188), Color::FromBytes(236, 64, 122)};
  for (int i = 0; i < 6; ++i) {
    const double angle = std::numbers::pi / 2 - std::numbers::pi / 3 * i;
    UiKit::Circle(UiKit::Centred("slice", wheel, static_cast<float>(30 * std::cos(angle)),
                                 static_cast<float>(30 * std::sin(angle)), 34, 34),
                  slices[i]);
  }
  UiKit::Circle(UiKit::Centred("hub", wheel, 0, 0, 30, 30), Color::White());
  menu->spinButton = button;

  GameObject* spin = UiKit::Centred("spinnerSpinHolder", corner, 0, 84, 136, 50);
  UiKit::Fill(spin, kTag, 25);
  UiKit::Label("spinText", spin, "SPIN!", 32, Color::White());
  menu->spinnerSpinHolder = spin;

  auto countdown = [&](const char* holderName, const char* textName) {
    GameObject* holder = UiKit::Centred(holderName, corner, 0, -84, 190, 50);
    UiKit::Fill(holder, kPill, 25);
    engine::TextGraphic* text = UiKit::Label(textName, holder, "", 32, Color::White());
    holder->SetActive(false);
    return std::pair{holder, text};
  };
  auto [timerHolder, timer] = countdown("spinnerTimerHolder", "spinnerTimer");
  menu->spinnerTimerHolder = timerHolder;
  menu->spinnerTimer = timer;
  auto [dayHolder, dayTimer] = countdown("spinnerNextDayTimerHolder", "nextDayTimer");
  menu->spinnerNextDayTimerHolder = dayHolder;
  menu->nextDayTimer = dayTimer;
}

}  // namespace

void BuildHomeScreen(GameObject* screen, Vellum::UIController* menu, Tamsk::ScreenManager* screens,
                     Tamsk::PopupManager* popups, float topBarHeight) {
  // The points, where the back button is on the other screens.
  GameObject* points = engine::CreateUIObject("gamePoints", screen);
  UiKit::Rt(points)->SetAnchors({0, 1}, {0, 1});
  UiKit::Rt(points)->SetPivot({0, 0.5f});
  UiKit::Rt(points)->SetAnchoredPosition({44, -topBarHeight / 2});
  UiKit::Rt(points)->SetSizeDelta({260, 104});
  UiKit::Fill(UiKit::Centred("shadow", points, 0, -6, 260, 104), UiKit::Shadow(), 52);
  UiKit::Fill(UiKit::Centred("background", points, 0, 0, 260, 104), kPill, 52);
  GameObject* star = UiKit::Centred("pointsIcon", points, -78, 0, 92, 92);
  UiKit::Circle(star, UiKit::Violet());
  UiKit::Label("starText", star, "\u2605", 60, Color::White());
  GameObject* amount = UiKit::Centred("gamePointsText", points, 42, 0, 160, 92);
  menu->gamePointsText = UiKit::AddText(amount, "0", 56, Color::White());

  UiKit::Title(UiKit::TopCentred("title", screen, 0, 300, 1000, 170), "WORD WHEEL", 120, Color::White());
  GameObject* tagline = UiKit::TopCentred("tagline", screen, 0, 470, 1000, 70);
  UiKit::Label("taglineText", tagline, "Swipe the letters, find the words", 46, UiKit::LeafDark(), false);
  WheelPreview(screen, 60, 560, {"W", "O", "R", "D", "S"});

  GameObject* play = UiKit::BottomCentred("playButton", screen, 0, 400, 700, 192);
  UiKit::RaiseButton(play, UiKit::Amber(), UiKit::AmberDark(), 96)
      ->onClick.AddPersistent(menu, &Vellum::UIController::OnMainScreenPlayClicked);
  engine::TextGraphic* label =
      UiKit::Label("playButtonText", UiKit::Stretched("label", play, 50, 0, 50, 0), "", 80, Color::White());
  // "Play level 1234" still fits the button.
  label->bestFit = true;
  label->minSize = 40;
  label->maxSize = 80;
  menu->playButton = play;
  menu->playButtonText = label;

  // Every level solved: a card with the news where the play button was.
  GameObject* note = UiKit::BottomCentred("gameCompletedNote", screen, 0, 400, 820, 192);
  UiKit::Raise(note, UiKit::Cream(), 96, 10);
  GameObject* noteStar = UiKit::Centred("star", note, -316, 0, 124, 124);
  UiKit::Circle(noteStar, UiKit::Violet());
  UiKit::Label("starGlyph", noteStar, "\u2605", 72, Color::White());
  engine::TextGraphic* noteText =
      UiKit::Label("gameCompletedText", UiKit::Stretched("label", note, 180, 0, 44, 0),
                   Vellum::MenuTexts::Get(Vellum::MenuTexts::GameCompleted), 52, UiKit::LeafDark());
  noteText->bestFit = true;
  noteText->minSize = 32;
  noteText->maxSize = 52;
  note->SetActive(false);
  menu->gameCompletedNote = note;

  GameObject* settings = CornerButton(screen, "settingsButton", -400);
  engine::Ref<Tamsk::PopupManager> popupRef(popups);
  OnClick(settings->GetComponent<engine::Button>(), [popupRef] {
    if (Tamsk::PopupManager* m = popupRef.Get()) m->Show("settings");
  });
  UiKit::Label("settingsIcon", settings, "\u2699", 92, UiKit::Ink(), false);

  PrizeWheelCorner(screen, menu);

  // The pack list, for choosing any open level; four small tiles make its icon.
  GameObject* packs = CornerButton(screen, "packsButton", 400);
  engine::Ref<Tamsk::ScreenManager> screensRef(screens);
  OnClick(packs->GetComponent<engine::Button>(), [screensRef] {
    if (Tamsk::ScreenManager* m = screensRef.Get()) m->Show(Vellum::UIController::PackScreenId);
  });
  for (int i = 0; i < 4; ++i) {
    GameObject* tile = UiKit::Centred("packsIcon", packs, (i % 2 ? 19.0f : -19.0f), (i / 2 ? -19.0f : 19.0f), 30, 30);
    UiKit::Fill(tile, i == 0 ? UiKit::Amber() : UiKit::Ink(), 8);
  }
}

void BuildPackScreen(GameObject* screen, Vellum::UIController* menu, float topBarHeight) {
  UiKit::Title(UiKit::TopCentred("title", screen, 0, topBarHeight + 10, 1000, 110), "Choose a pack", 80,
               Color::White());
  GameObject* content = UiKit::VerticalScrollView("packList", screen, 0, 0, 0, topBarHeight + 140);
  auto* list = content->AddComponent<engine::VerticalLayoutGroup>();
  list->SetPadding({60, 60, 16, 120});
  list->SetSpacing(44);
  list->SetChildForceExpandHeight(false);
  menu->packListContainer = content->transform();
}

void BuildLevelScreen(GameObject* screen, Vellum::UIController* menu, float topBarHeight) {
  // The pack and category titles above the grid belong to the top bar.
  GameObject* content = UiKit::VerticalScrollView("levelList", screen, 0, 0, 0, topBarHeight + 200);
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  grid->SetCellSize({300, 330});
  grid->SetSpacing({36, 40});
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  grid->SetPadding({0, 0, 24, 120});
  menu->levelListContainer = content->transform();
}

void BuildTopBar(GameObject* canvas, Vellum::UIController* menu, float topBarHeight) {
  GameObject* bar = engine::CreateUIObject("topBar", canvas);
  UiKit::Rt(bar)->SetAnchors({0, 1}, {1, 1});
  UiKit::Rt(bar)->SetPivot({0.5f, 1});
  UiKit::Rt(bar)->SetSizeDelta({0, topBarHeight});

  // Under the bar: the pack and category of the level grid, and the level being played.
  menu->topBarPackText = FadingTitle(bar, "topBarPackText", topBarHeight + 4, 64, 46);
  menu->topBarCategoryText = FadingTitle(bar, "topBarCategoryText", topBarHeight + 64, 120, 96);
  menu->topBarLevelText = FadingTitle(bar, "topBarLevelText", topBarHeight + 4, 110, 76);
  // The game screen's title is the bar's level text, which fades in as the game screen swipes in.
  menu->gameLevelText = menu->topBarLevelText;
  menu->topBarAnimDuration = kTopBarAnimDuration;

  // The holder fades as the menus switch; the button in it goes back and takes no taps while out.
  GameObject* holder = UiKit::LeftCentred("topBarBackButton", bar, 44, 0, 130, 130);
  holder->AddComponent<engine::CanvasGroup>()->alpha = 0;
  menu->topBarBackButton = holder;
  GameObject* back = UiKit::Stretched("backButton", holder);
  back->AddComponent<engine::CanvasGroup>();
  UiKit::RaiseButton(back, UiKit::Cream(), UiKit::CreamDark(), 65);
  UiKit::Label("backIcon", back, "\u25c0", 54, UiKit::LeafDark());
  back->AddComponent<Tamsk::ScreenBackButton>()->fadeDuration = kTopBarAnimDuration;

  // The balance the game keeps up to date, with the coin flight that rewards play into it.
  GameObject* coins = Vellum::BuildCoinCounter(bar);
  UiKit::Rt(coins)->SetAnchors({1, 0.5f}, {1, 0.5f});
  UiKit::Rt(coins)->SetPivot({1, 0.5f});
  UiKit::Rt(coins)->SetAnchoredPosition({-44, 0});
}

void BuildMenuTemplates(GameObject* parent, Vellum::UIController* menu) {
  // A pack card: the pack's coloured header over its category rows, growing with them.
  GameObject* pack = engine::CreateUIObject("packItem", parent);
  UiKit::Rt(pack)->SetSizeDelta({960, 400});
  auto* card = pack->AddComponent<engine::VerticalLayoutGroup>();
  card->SetPadding({0, 0, 0, 28});
  card->SetSpacing(20);
  card->SetChildForceExpandHeight(false);
  UiKit::Fill(Unlaid(UiKit::Stretched("shadow", pack, -4, -12, -4, 8)), UiKit::Shadow(), 48);
  UiKit::Fill(Unlaid(UiKit::Stretched("face", pack)), UiKit::Cream(), 44);
  auto* packItem = pack->AddComponent<Vellum::PackItemUI>();
  GameObject* header = engine::CreateUIObject("packHeader", pack);
  UiKit::Rt(header)->SetSizeDelta({960, 150});
  header->AddComponent<engine::LayoutElement>()->SetPreferredHeight(150);
  engine::Image* headerFace = UiKit::Fill(UiKit::Stretched("headerFace", header), UiKit::Leaf(), 44);
  // The band meets the rows with a straight edge.
  engine::Image* headerFoot = UiKit::Fill(UiKit::BottomCentred("headerFoot", header, 0, 0, 960, 48), UiKit::Leaf());
  UiKit::Rt(headerFoot->gameObject())->SetAnchors({0, 0}, {1, 0});
  UiKit::Rt(headerFoot->gameObject())->SetSizeDelta({0, 48});
  packItem->displayNameText = UiKit::Label("displayNameText", UiKit::Stretched("packName", header, 48, 0, 48, 0), "",
                                           64, Color::White(), true, TextAnchor::MiddleLeft);
  packItem->coloredGraphics = {headerFace, headerFoot};
  GameObject* rows = engine::CreateUIObject("categoryList", pack);
  auto* rowList = rows->AddComponent<engine::VerticalLayoutGroup>();
  rowList->SetPadding({30, 30, 0, 0});
  rowList->SetSpacing(18);
  rowList->SetChildForceExpandHeight(false);
  packItem->categoryListContainer = rows->transform();
  pack->SetActive(false);
  menu->packItemUIPrefab = packItem;

  // A category row: a stripe in the pack's colour, the name over its level range, and on the
  // right whether it is to play, locked or done.
  GameObject* row = engine::CreateUIObject("categoryItem", parent);
  UiKit::Rt(row)->SetSizeDelta({900, 150});
  row->AddComponent<engine::LayoutElement>()->SetPreferredHeight(150);
  engine::Image* rowFace = UiKit::Fill(UiKit::Stretched("background", row), Color::White(), 36, true);
  auto* rowItem = row->AddComponent<Vellum::CategoryItemUI>();
  rowItem->uiButton = UiKit::AddButton(row, rowFace);
  rowItem->backgroundImage = rowFace;
  GameObject* stripe = UiKit::LeftCentred("stripe", row, 26, 0, 16, 96);
  engine::Image* stripeFace = UiKit::Fill(stripe, UiKit::Leaf(), 8);
  GameObject* texts = UiKit::Stretched("texts", row, 70, 0, 170, 0);
  rowItem->categoryNameText = UiKit::Label("categoryNameText", UiKit::Stretched("name", texts, 0, 62, 0, 16), "", 52,
                                           UiKit::Ink(), true, TextAnchor::MiddleLeft);
  rowItem->numberOfLevelsText = UiKit::Label("numberOfLevelsText", UiKit::Stretched("levels", texts, 0, 18, 0, 88), "",
                                             36, UiKit::InkSoft(), false, TextAnchor::MiddleLeft);
  rowItem->numberOfLevelsText->bestFit = true;
  rowItem->numberOfLevelsText->minSize = 20;
  rowItem->numberOfLevelsText->maxSize = 36;
  Image* playDisc = nullptr;
  rowItem->playIcon = RoundIcon(row, "playIcon", -30, 104, UiKit::Leaf(), "\u25b6", &playDisc);
  GameObject* locked = RoundIcon(row, "lockedIcon", -30, 104, kLockDisc, "");
  Padlock(locked, 62, kLockGrey, kLockDisc);
  rowItem->lockedIcon = locked;
  rowItem->completedIcon = RoundIcon(row, "completedIcon", -30, 104, kDone, "\u2713");
  rowItem->coloredGraphics = {stripeFace, playDisc};
  row->SetActive(false);
  menu->categoryItemUI = rowItem;

  // A level tile: the level's letters round a ring in the pack's colour and its number on a band.
  GameObject* tile = engine::CreateUIObject("levelItem", parent);
  UiKit::Rt(tile)->SetSizeDelta({300, 330});
  engine::Image* tileFace = UiKit::Raise(tile, UiKit::Cream(), 48, 10);
  auto* tileItem = tile->AddComponent<Vellum::LevelItemUI>();
  tileItem->uiButton = UiKit::AddButton(tile, tileFace);
  GameObject* ringArea = UiKit::Centred("ringArea", tile, 0, 34, 210, 210);
  engine::Image* ring = UiKit::Shape(UiKit::Stretched("ring", ringArea), UiKit::Leaf(), Image::Shape::Ring, 0.07f);
  GameObject* previewObject = UiKit::Centred("levelPreview", ringArea, 0, 0, 210, 210);
  auto* preview = previewObject->AddComponent<Vellum::LevelPreviewText>();
  preview->bold = true;
  preview->alignment = TextAnchor::MiddleCenter;
  preview->wrap = false;
  preview->raycastTarget = false;
  preview->SetColor(UiKit::Ink());
  preview->radius = 60;
  preview->fontSize = 38;
  tileItem->levelPreview = preview;
  // Fewer letters stand larger on a smaller circle; more need a wider one.
  tileItem->letterPreviewSettings = {{2, 42, 54, 0}, {3, 50, 50, 0}, {4, 56, 46, 0}, {5, 62, 42, 0},
                                     {6, 66, 38, 0}, {7, 68, 34, 0}, {8, 70, 30, 0}};
  GameObject* lock = UiKit::Centred("lockedIndicator", ringArea, 0, 0, 170, 170);
  UiKit::Circle(lock, kLockDisc);
  Padlock(lock, 90, kLockGrey, kLockDisc);
  tileItem->lockedIndicator = lock;
  // A check in the pack's colour on the tile's top right corner, over the ring's edge.
  GameObject* done = engine::CreateUIObject("completedIndicator", tile);
  UiKit::Rt(done)->SetAnchors({1, 1}, {1, 1});
  UiKit::Rt(done)->SetSizeDelta({76, 76});
  UiKit::Rt(done)->SetAnchoredPosition({-46, -46});
  UiKit::Circle(done, UiKit::Cream());
  engine::Image* doneDisc = UiKit::Circle(UiKit::Stretched("disc", done, 6, 6, 6, 6), UiKit::Leaf());
  UiKit::Label("glyph", done, "\u2713", 40, Color::White());
  tileItem->completedIndicator = done;
  GameObject* band = UiKit::BottomCentred("levelBand", tile, 0, 22, 236, 64);
  engine::Image* bandFace = UiKit::Fill(band, UiKit::Leaf(), 32);
  tileItem->displayNameText = UiKit::Label("displayNameText", band, "", 36, Color::White());
  tileItem->coloredGraphics = {ring, bandFace, doneDisc};
  // The tile of the level to play next breathes, so the eye finds it in the grid.
  tileItem->currentLevelAnimationId = "current_level";
  for (auto type : {Vellum::UIAnimation::Type::ScaleX, Vellum::UIAnimation::Type::ScaleY}) {
    auto* pulse = tile->AddComponent<Vellum::UIAnimation>();
    pulse->id = tileItem->currentLevelAnimationId;
    pulse->type = type;
    pulse->loopType = Vellum::UIAnimation::LoopType::Reverse;
    pulse->style = Vellum::UIAnimation::Style::EaseOut;
    pulse->fromValue = 1;
    pulse->toValue = 1.06f;
    pulse->duration = 0.6f;
  }
  tile->SetActive(false);
  menu->levelItemUIPrefab = tileItem;
}

}  // namespace app
