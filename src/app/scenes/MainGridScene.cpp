// Layout of "Main_Grid" in the 1080x1920 reference units, and its managers and controllers. The
// pack and level screens are placeholders until the menus fill them; what the screens hold is
// named after the fields and ids the game looks for.
#include "app/scenes/MainGridScene.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/GameInstaller.h"
#include "app/ProjectInstaller.h"
#include "app/scenes/GameScreenLayout.h"
#include "app/scenes/PopupsLayout.h"
#include "app/scenes/SimpleLevelCompletePopup.h"
#include "app/scenes/SimpleMenuController.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/DiContainer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Texture.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Save/SaveManager.h"
#include "framework/Screen/Screen.h"
#include "framework/Screen/ScreenBackButton.h"
#include "framework/Screen/ScreenManager.h"
#include "framework/Sound/SoundManager.h"
#include "game/Board/WordBoardGrid.h"
#include "game/Board/WordBoardList.h"
#include "game/Controller/GameController.h"
#include "game/Counters/CountersLayout.h"
#include "game/Counters/ExtraWords.h"
#include "game/Data/CatalogueLoader.h"
#include "game/UI/UiKit.h"
#include "game/Wheel/LetterWheel.h"
#include "game/Wheel/SelectedLetters.h"
#include "menus/NoSpinnerController.h"
#include "services/SafeArea.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using Tamsk::PopupManager;
using Tamsk::Screen;
using Tamsk::ScreenManager;
using Tamsk::SoundManager;
using Tamsk::UIAnimation;
using Vellum::BuildCoinCounter;
using Vellum::UiKit;

// Room the top bar takes above every screen's content.
constexpr float kTopBarHeight = 210;
constexpr float kMenuFadeDuration = 0.3f;
constexpr float kSwipeDuration = 0.4f;
constexpr float kTopBarAnimDuration = 0.35f;
constexpr const char* kMainBackground = "backgrounds/forest.png";
constexpr const char* kBonusWords = "words/bonus_words.txt";

Screen::TransitionInfo Transition(Screen::TransitionInfo::Type type, float duration) {
  Screen::TransitionInfo info;
  info.animate = true;
  info.animationType = type;
  info.animationDuration = duration;
  info.animationStyle = UIAnimation::Style::EaseOut;
  return info;
}

// A full-page screen: the home screen fades, the others swipe sideways like pages.
Screen* AddScreen(GameObject* parent, const std::string& id, Screen::TransitionInfo::Type type, float duration) {
  GameObject* o = UiKit::Stretched(id, parent);
  o->AddComponent<engine::CanvasGroup>();
  auto* screen = o->AddComponent<Screen>();
  screen->id = id;
  screen->showTransition = Transition(type, duration);
  screen->hideTransition = Transition(type, duration);
  return screen;
}

void OnClick(engine::Button* button, std::function<void()> action) { button->onClick.AddListener(std::move(action)); }

// Shows a screen through the scene's manager when the button is clicked.
void ShowsScreen(engine::Button* button, ScreenManager* manager, std::string screenId) {
  engine::Ref<ScreenManager> ref(manager);
  OnClick(button, [ref, screenId] {
    if (ScreenManager* m = ref.Get()) m->Show(screenId);
  });
}

// A round letter tile as the wheel and the board show letters.
void LetterDisc(GameObject* parent, const std::string& letter, float x, float y, float size, Color color,
                Color text) {
  GameObject* o = UiKit::Centred("letter" + letter, parent, x, y, size, size);
  UiKit::Circle(UiKit::Centred("shadow", o, 0, -size * 0.05f, size, size), UiKit::Shadow());
  UiKit::Circle(UiKit::Stretched("face", o), color);
  UiKit::Label("letterText", o, letter, size * 0.52f, text);
}

// The letters laid round a disc, the first at the top, going clockwise.
void LetterWheel(GameObject* parent, const std::string& name, float y, float diameter,
                 const std::vector<std::string>& letters) {
  GameObject* wheel = UiKit::Centred(name, parent, 0, y, diameter, diameter);
  UiKit::Circle(UiKit::Centred("shadow", wheel, 0, -16, diameter + 8, diameter + 8), UiKit::Shadow());
  UiKit::Circle(UiKit::Stretched("disc", wheel), UiKit::Cream().WithAlpha(0.92f));
  engine::Image* ring = UiKit::Circle(UiKit::Stretched("ring", wheel, 24, 24, 24, 24), UiKit::Leaf().WithAlpha(0.22f));
  ring->SetShape(engine::Image::Shape::Ring, 0.03f);
  const float radius = diameter * 0.31f;
  const float tile = diameter * 0.25f;
  for (size_t i = 0; i < letters.size(); ++i) {
    double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * static_cast<double>(i) / letters.size();
    LetterDisc(wheel, letters[i], static_cast<float>(radius * std::cos(angle)),
               static_cast<float>(radius * std::sin(angle)), tile, UiKit::Amber(), Color::White());
  }
}

engine::Image* BuildBackground(GameObject* canvas) {
  GameObject* background = UiKit::Stretched("backgroundImage", canvas);
  engine::Image* image = UiKit::Fill(background, Color::White());
  image->sprite = engine::Texture::LoadPng(kMainBackground);
  if (!image->sprite) image->SetColor(UiKit::Leaf());
  // Soft light spots give the flat gradient some depth, like leaves against the sky.
  struct Spot {
    float x, y, d, a;
  };
  for (Spot s : {Spot{-420, 760, 440, 0.07f}, Spot{440, 480, 360, 0.07f}, Spot{-320, -520, 420, 0.05f},
                 Spot{380, -760, 560, 0.06f}}) {
    UiKit::Circle(UiKit::Centred("lightSpot", background, s.x, s.y, s.d, s.d), Color(1, 1, 0.92f, s.a));
  }
  return image;
}

// A round cream button in a bottom corner of the home screen, holding its icon.
GameObject* CornerButton(GameObject* screen, const std::string& name, float x) {
  GameObject* o = UiKit::BottomCentred(name, screen, x, 90, 150, 150);
  UiKit::RaiseButton(o, UiKit::Cream(), UiKit::CreamDark(), 75);
  return o;
}

void BuildMainScreen(Screen* screen, ScreenManager* screens, PopupManager* popups, SimpleMenuController* menu) {
  GameObject* o = screen->gameObject();
  GameObject* title = UiKit::TopCentred("title", o, 0, 300, 1000, 170);
  UiKit::Title(title, "WORD WHEEL", 120, Color::White());
  GameObject* tagline = UiKit::TopCentred("tagline", o, 0, 470, 1000, 70);
  UiKit::Label("taglineText", tagline, "Swipe the letters, find the words", 46, UiKit::LeafDark(), false);

  LetterWheel(o, "wheelPreview", 60, 560, {"W", "O", "R", "D", "S"});

  GameObject* play = UiKit::BottomCentred("playButton", o, 0, 430, 660, 192);
  UiKit::RaiseButton(play, UiKit::Amber(), UiKit::AmberDark(), 96)
      ->onClick.AddPersistent(menu, &SimpleMenuController::OnMainScreenPlayClicked);
  UiKit::Label("playButtonText", play, "PLAY", 92, Color::White());
  menu->playButton = play;

  GameObject* level = UiKit::BottomCentred("nextLevel", o, 0, 330, 800, 70);
  menu->nextLevelText = UiKit::Label("nextLevelText", level, "", 46, UiKit::Cream(), false);

  GameObject* settings = CornerButton(o, "settingsButton", -400);
  engine::Ref<PopupManager> popupRef(popups);
  OnClick(settings->GetComponent<engine::Button>(), [popupRef] {
    if (PopupManager* m = popupRef.Get()) m->Show("settings");
  });
  UiKit::Label("settingsIcon", settings, "\u2699", 92, UiKit::Ink(), false);

  // The pack list, for choosing any open level; four small tiles make its icon.
  GameObject* packs = CornerButton(o, "packsButton", 400);
  ShowsScreen(packs->GetComponent<engine::Button>(), screens, "pack");
  for (int i = 0; i < 4; ++i) {
    GameObject* tile = UiKit::Centred("packsIcon", packs, (i % 2 ? 19.0f : -19.0f), (i / 2 ? -19.0f : 19.0f), 30, 30);
    UiKit::Fill(tile, i == 0 ? UiKit::Amber() : UiKit::Ink(), 8);
  }
}

// "3 categories", "1 category".
std::string CountOf(size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// One row of a pack card: a category name and its progress.
GameObject* CategoryRow(GameObject* card, const std::string& name, const Vellum::CategoryInfo& category, float y,
                        bool open) {
  GameObject* row = UiKit::TopCentred(name, card, 0, y, 900, 104);
  UiKit::Fill(row, open ? Color::White() : Color(1, 1, 1, 0.55f), 30, true);
  GameObject* text = UiKit::Stretched("categoryName", row, 40, 0, 40, 0);
  UiKit::Label("categoryNameText", text, category.displayName, 48, open ? UiKit::Ink() : UiKit::InkSoft(), open,
               TextAnchor::MiddleLeft);
  const std::string progress = "0 / " + std::to_string(category.levelFiles.size()) + "  \u203a";
  UiKit::Label("categoryProgressText", text, open ? progress : "\u2022 \u2022 \u2022", 44,
               open ? UiKit::AmberDark() : UiKit::InkSoft(), true, TextAnchor::MiddleRight);
  return row;
}

GameObject* PackCard(GameObject* parent, const Vellum::PackInfo& pack, float y, float height) {
  GameObject* card = UiKit::TopCentred(pack.packName, parent, 0, y, 960, height);
  UiKit::Raise(card, UiKit::Cream(), 44);
  GameObject* header = UiKit::TopCentred("packHeader", card, 0, 0, 960, 150);
  UiKit::Fill(header, pack.color, 44);
  // An open card's header meets its rows with a straight edge.
  if (height > 150) UiKit::Fill(UiKit::BottomCentred("headerFoot", header, 0, 0, 960, 48), pack.color);
  GameObject* headerText = UiKit::Stretched("packName", header, 48, 0, 48, 0);
  UiKit::Label("packNameText", headerText, pack.packName, 62, Color::White(), true, TextAnchor::MiddleLeft);
  UiKit::Label("packDetailText", headerText, CountOf(pack.categoryInfos.size(), "category", "categories"), 40,
               Color(1, 1, 1, 0.85f), false, TextAnchor::MiddleRight);
  return card;
}

// The catalogue's packs in file order: the first open with its categories, the first of them
// leading to the level screen, and as many closed ones after it as the page holds.
void BuildPackScreen(Screen* screen, ScreenManager* screens, const std::vector<Vellum::PackInfo>& packs) {
  GameObject* o = screen->gameObject();
  UiKit::Title(UiKit::TopCentred("title", o, 0, kTopBarHeight + 20, 1000, 110), "Choose a pack", 80, Color::White());
  if (packs.empty()) return;

  constexpr float kRowsTop = 180, kRowStep = 120, kHeaderHeight = 150, kCardGap = 40;
  constexpr size_t kClosedPacks = 4;
  const float top = kTopBarHeight + 170;
  const Vellum::PackInfo& open = packs.front();
  const float openHeight = kRowsTop + kRowStep * static_cast<float>(open.categoryInfos.size()) + 20;
  GameObject* card = PackCard(o, open, top, openHeight);
  for (size_t i = 0; i < open.categoryInfos.size(); ++i) {
    const Vellum::CategoryInfo& category = open.categoryInfos[i];
    const float y = kRowsTop + kRowStep * static_cast<float>(i);
    if (i > 0) {
      CategoryRow(card, "category" + category.displayName, category, y, false);
      continue;
    }
    GameObject* first = CategoryRow(card, "categoryButton", category, y, true);
    ShowsScreen(UiKit::AddButton(first, first->GetComponent<engine::Image>()), screens, "level");
  }

  float y = top + openHeight + 44;
  for (size_t i = 1; i < packs.size() && i <= kClosedPacks; ++i) {
    PackCard(o, packs[i], y, kHeaderHeight);
    y += kHeaderHeight + kCardGap;
  }
}

// The first pack's first category: its levels, the first of them open, and its prize.
void BuildLevelScreen(Screen* screen, SimpleMenuController* menu, const std::vector<Vellum::PackInfo>& packs) {
  if (packs.empty() || packs.front().categoryInfos.empty()) return;
  const Vellum::PackInfo& pack = packs.front();
  const Vellum::CategoryInfo& category = pack.categoryInfos.front();
  GameObject* o = screen->gameObject();
  GameObject* packName = UiKit::TopCentred("packName", o, 0, kTopBarHeight + 10, 1000, 60);
  UiKit::Label("packNameText", packName, pack.packName, 44, UiKit::LeafDark(), true);
  UiKit::Title(UiKit::TopCentred("title", o, 0, kTopBarHeight + 70, 1000, 120), category.displayName, 96,
               Color::White());

  const float tile = 200, gap = 40;
  const float gridTop = kTopBarHeight + 280;
  const int levels = static_cast<int>(category.levelFiles.size());
  for (int i = 0; i < levels; ++i) {
    const int col = i % 4, row = i / 4;
    const float x = (col - 1.5f) * (tile + gap);
    const float y = gridTop + row * (tile + gap + 10);
    const bool open = i == 0;
    GameObject* box = UiKit::TopCentred(open ? "levelButton" : "level" + std::to_string(i + 1), o, x, y, tile, tile);
    if (open) {
      // The placeholder's one open tile is the game's first level.
      engine::Ref<SimpleMenuController> menuRef(menu);
      OnClick(UiKit::RaiseButton(box, UiKit::Amber(), UiKit::AmberDark(), 48), [menuRef] {
        if (SimpleMenuController* m = menuRef.Get()) m->PlayLevel(1);
      });
      UiKit::Label("levelNumberText", box, "1", 96, Color::White());
    } else {
      UiKit::Raise(box, Color(1, 1, 1, 0.6f), 48, 8);
      UiKit::Label("levelNumberText", box, std::to_string(i + 1), 84, UiKit::InkSoft().WithAlpha(0.8f));
    }
  }

  const float gridBottom = gridTop + static_cast<float>((levels + 3) / 4) * (tile + gap + 10);
  GameObject* progress = UiKit::TopCentred("categoryProgress", o, 0, gridBottom + 30, 620, 96);
  UiKit::Raise(progress, UiKit::Cream(), 48, 8);
  UiKit::Label("categoryProgressText", progress, "0 of " + std::to_string(levels) + " solved", 46, UiKit::Ink(),
               true);

  GameObject* prize = UiKit::TopCentred("categoryPrize", o, 0, gridBottom + 170, 900, 70);
  UiKit::Label("categoryPrizeText", prize,
               "Finish the category for a " + std::to_string(category.coinsAwarded) + " coin prize",
               42, UiKit::Cream(), false);
}

void BuildTopBar(GameObject* canvas) {
  GameObject* bar = engine::CreateUIObject("topBar", canvas);
  UiKit::Rt(bar)->SetAnchors({0, 1}, {1, 1});
  UiKit::Rt(bar)->SetPivot({0.5f, 1});
  UiKit::Rt(bar)->SetSizeDelta({0, kTopBarHeight});

  GameObject* back = engine::CreateUIObject("backButton", bar);
  UiKit::Rt(back)->SetAnchors({0, 0.5f}, {0, 0.5f});
  UiKit::Rt(back)->SetPivot({0, 0.5f});
  UiKit::Rt(back)->SetAnchoredPosition({44, 0});
  UiKit::Rt(back)->SetSizeDelta({130, 130});
  back->AddComponent<engine::CanvasGroup>();
  UiKit::RaiseButton(back, UiKit::Cream(), UiKit::CreamDark(), 65);
  UiKit::Label("backIcon", back, "\u25c0", 54, UiKit::LeafDark());
  back->AddComponent<Tamsk::ScreenBackButton>()->fadeDuration = kTopBarAnimDuration;

  // The balance the game keeps up to date, with the coin flight that rewards play into it.
  GameObject* coins = BuildCoinCounter(bar);
  UiKit::Rt(coins)->SetAnchors({1, 0.5f}, {1, 0.5f});
  UiKit::Rt(coins)->SetPivot({1, 0.5f});
  UiKit::Rt(coins)->SetAnchoredPosition({-44, 0});
}

struct Managers {
  Vellum::GameController* game = nullptr;
  ScreenManager* screens = nullptr;
  PopupManager* popups = nullptr;
  SimpleMenuController* menu = nullptr;
};

Managers BuildManagers() {
  Managers m;
  // Registration with the save manager is the save file's order: the save manager comes first of
  // all (the others read their records from it when they wake), then the game's record, then the
  // sound manager's.
  GameObject::Create("SaveManager")->AddComponent<Tamsk::SaveManager>();
  m.game = GameObject::Create("GameController")->AddComponent<Vellum::GameController>();
  auto* sounds = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  for (const char* id : {"letter-selected", "word-correct", "word-extra", "word-invalid", "word-already-found",
                         "hint-used", "coins-awarded", "button-click"}) {
    sounds->soundInfos.push_back(
        {id, engine::AudioClips::Get(std::string("sounds/") + id + ".wav"), SoundManager::SoundType::SoundEffect});
  }
  sounds->soundInfos.push_back({"music", engine::AudioClips::Get("sounds/music.wav"), SoundManager::SoundType::Music,
                                true, 0.45f});
  m.screens = GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
  m.screens->homeScreenId = "main";
  m.popups = GameObject::Create("PopupManager")->AddComponent<PopupManager>();
  m.menu = GameObject::Create("UIController")->AddComponent<SimpleMenuController>();
  m.menu->mainBackground = kMainBackground;
  GameObject::Create("SpinnerController")->AddComponent<Vellum::NoSpinnerController>();
  // Hands the menus and the prize wheel to the game controller before anything wakes.
  GameObject* context = GameObject::Create("SceneContext");
  context->AddComponent<engine::SceneContext>();
  context->AddComponent<ProjectInstaller>();
  context->AddComponent<GameInstaller>();
  return m;
}

// The game controller's scene values: the catalogue, the dictionary, the game screen's boards,
// wheel, strip and badge, and the hint buttons with their prices.
void SetUpGameController(Vellum::GameController* game, const GameScreenParts& parts,
                        std::vector<Vellum::PackInfo> packs) {
  game->packInfos = std::move(packs);
  game->wordFile = kBonusWords;
  game->wordBoardGrid = parts.wordBoardGrid;
  game->wordBoardList = parts.wordBoardList;
  game->letterWheel = parts.letterWheel;
  game->selectedLetters = parts.selectedLetters;
  game->extraWords = parts.extraWords;
  for (int i = 0; i < 3; ++i) {
    game->costHolders.emplace_back(parts.costHolders[i]);
    game->costDiscountHolders.emplace_back(parts.costDiscountHolders[i]);
  }
  game->coinCostPerHintWithoutDiscountText = parts.hintCostTexts[0];
  game->coinCostPerMultiHintWithoutDiscountText = parts.hintCostTexts[1];
  game->coinCostPerTargetHintWithoutDiscountText = parts.hintCostTexts[2];
  game->coinCostPerHintOldText = parts.oldCostTexts[0];
  game->coinCostPerMultiHintOldText = parts.oldCostTexts[1];
  game->coinCostPerTargetHintOldText = parts.oldCostTexts[2];
  game->coinCostPerHintNewText = parts.newCostTexts[0];
  game->coinCostPerMultiHintNewText = parts.newCostTexts[1];
  game->coinCostPerTargetHintNewText = parts.newCostTexts[2];

  using Vellum::GameController;
  parts.showHintButton->GetComponent<engine::Button>()->onClick.AddPersistent(game, &GameController::ShowHint);
  parts.showMultiHintButton->GetComponent<engine::Button>()->onClick.AddPersistent(game, &GameController::ShowMultiHint);
  parts.togglePlayerSelectingHintButton->GetComponent<engine::Button>()->onClick.AddPersistent(
      game, &GameController::TogglePlayerSelectingHint);
}

}  // namespace

void BuildMainGridScene(engine::Scene&) {
  Managers m = BuildManagers();
  engine::Result<std::vector<Vellum::PackInfo>> packs = Vellum::CatalogueLoader::Load(engine::TextAssets::Root());
  if (!packs) engine::Log::Error("[CatalogueLoader] " + packs.Error() + "; there are no levels to play.");
  const std::vector<Vellum::PackInfo> catalogue = std::move(packs).ValueOr({});

  GameObject* canvas = engine::CreateCanvas("Canvas");
  m.menu->backgroundImage = BuildBackground(canvas);

  GameObject* screenRoot = UiKit::Stretched("screens", canvas);
  // The screens stay clear of a notch or status bar.
  screenRoot->AddComponent<UI::Utils::SafeArea>();
  using Type = Screen::TransitionInfo::Type;
  Screen* main = AddScreen(screenRoot, "main", Type::Fade, kMenuFadeDuration);
  Screen* pack = AddScreen(screenRoot, "pack", Type::Swipe, kSwipeDuration);
  Screen* level = AddScreen(screenRoot, "level", Type::Swipe, kSwipeDuration);
  Screen* game = AddScreen(screenRoot, "game", Type::Swipe, kSwipeDuration);
  m.screens->screens = {main, pack, level, game};
  // Only the home screen takes taps before the screen manager sets the screens up on its first
  // frame: a replayed press at 0 s must reach the home screen's buttons.
  for (Screen* s : {pack, level, game}) s->gameObject()->SetActive(false);

  BuildMainScreen(main, m.screens, m.popups, m.menu);
  BuildPackScreen(pack, m.screens, catalogue);
  BuildLevelScreen(level, m.menu, catalogue);
  GameScreenParts parts = BuildGameScreenContent(game->gameObject(), kTopBarHeight);
  SetUpGameController(m.game, parts, catalogue);
  m.menu->gameLevelTitle = parts.levelTitle;
  m.menu->hintSelectIcon = parts.hintSelectIcon;
  m.menu->hintSelectIconNormalColor = UiKit::Cream();
  m.menu->hintSelectIconActiveColor = UiKit::Amber();
  m.menu->hintSelectOverlay = parts.hintSelectOverlay;
  BuildTopBar(canvas);

  GameObject* popupRoot = UiKit::Stretched("popups", canvas);
  m.popups->popupInfos.push_back({"settings", BuildSettingsPopup(popupRoot)});
  m.popups->popupInfos.push_back({"not_enough_coins", BuildNotEnoughCoinsPopup(popupRoot)});
  m.popups->popupInfos.push_back({"level_complete", BuildLevelCompletePopup(popupRoot)});
}

}  // namespace app
