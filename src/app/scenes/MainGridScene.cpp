// Layout of "Main_Grid" in the 1080x1920 reference units, and its managers and controllers. The
// pack and level screens are placeholders until the menus fill them; what the screens hold is
// named after the fields and ids the game looks for.
#include "app/scenes/MainGridScene.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/GameInstaller.h"
#include "app/scenes/GameScreenLayout.h"
#include "app/scenes/NoSpinnerController.h"
#include "app/scenes/PopupsLayout.h"
#include "app/scenes/SimpleLevelCompletePopup.h"
#include "app/scenes/SimpleMenuController.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/DiContainer.h"
#include "engine/core/Engine.h"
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

Color Hex(const char* hex) { return Color::FromHex(hex).value_or(UiKit::Amber()); }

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
  UiKit::Label(o, "letterText", letter, size * 0.52f, text);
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
  UiKit::RaiseButton(o, UiKit::Cream(), Hex("#D8CDB4"), 75);
  return o;
}

void BuildMainScreen(Screen* screen, ScreenManager* screens, PopupManager* popups, SimpleMenuController* menu) {
  GameObject* o = screen->gameObject();
  GameObject* title = UiKit::TopCentred("title", o, 0, 300, 1000, 170);
  UiKit::Title(title, "WORD WHEEL", 120, Color::White());
  GameObject* tagline = UiKit::TopCentred("tagline", o, 0, 470, 1000, 70);
  UiKit::Label(tagline, "taglineText", "Swipe the letters, find the words", 46, UiKit::LeafDark(), false);

  LetterWheel(o, "wheelPreview", 60, 560, {"W", "O", "R", "D", "S"});

  GameObject* play = UiKit::BottomCentred("playButton", o, 0, 430, 660, 192);
  UiKit::RaiseButton(play, UiKit::Amber(), UiKit::AmberDark(), 96)
      ->onClick.AddPersistent(menu, &SimpleMenuController::OnMainScreenPlayClicked);
  UiKit::Label(play, "playButtonText", "PLAY", 92, Color::White());
  menu->playButton = play;

  GameObject* level = UiKit::BottomCentred("nextLevel", o, 0, 330, 800, 70);
  menu->nextLevelText = UiKit::Label(level, "nextLevelText", "", 46, UiKit::Cream(), false);

  GameObject* settings = CornerButton(o, "settingsButton", -400);
  engine::Ref<PopupManager> popupRef(popups);
  OnClick(settings->GetComponent<engine::Button>(), [popupRef] {
    if (PopupManager* m = popupRef.Get()) m->Show("settings");
  });
  UiKit::Label(settings, "settingsIcon", "\u2699", 92, UiKit::Ink(), false);

  // The pack list, for choosing any open level; four small tiles make its icon.
  GameObject* packs = CornerButton(o, "packsButton", 400);
  ShowsScreen(packs->GetComponent<engine::Button>(), screens, "pack");
  for (int i = 0; i < 4; ++i) {
    GameObject* tile = UiKit::Centred("packsIcon", packs, (i % 2 ? 19.0f : -19.0f), (i / 2 ? -19.0f : 19.0f), 30, 30);
    UiKit::Fill(tile, i == 0 ? UiKit::Amber() : UiKit::Ink(), 8);
  }
}

// One row of a pack card: a category name and its progress.
GameObject* CategoryRow(GameObject* card, const std::string& name, const std::string& label, float y, bool open) {
  GameObject* row = UiKit::TopCentred(name, card, 0, y, 900, 104);
  UiKit::Fill(row, open ? Color::White() : Color(1, 1, 1, 0.55f), 30, true);
  GameObject* text = UiKit::Stretched("categoryName", row, 40, 0, 40, 0);
  UiKit::Label(text, "categoryNameText", label, 48, open ? UiKit::Ink() : UiKit::InkSoft(), open,
               TextAnchor::MiddleLeft);
  UiKit::Label(text, "categoryProgressText", open ? "0 / 8  \u203a" : "\u2022 \u2022 \u2022", 44,
               open ? UiKit::AmberDark() : UiKit::InkSoft(), true, TextAnchor::MiddleRight);
  return row;
}

GameObject* PackCard(GameObject* parent, const std::string& name, Color color, float y, float height,
                     const std::string& detail) {
  GameObject* card = UiKit::TopCentred(name, parent, 0, y, 960, height);
  UiKit::Raise(card, UiKit::Cream(), 44);
  GameObject* header = UiKit::TopCentred("packHeader", card, 0, 0, 960, 150);
  UiKit::Fill(header, color, 44);
  // An open card's header meets its rows with a straight edge.
  if (height > 150) UiKit::Fill(UiKit::BottomCentred("headerFoot", header, 0, 0, 960, 48), color);
  GameObject* headerText = UiKit::Stretched("packName", header, 48, 0, 48, 0);
  UiKit::Label(headerText, "packNameText", name, 62, Color::White(), true, TextAnchor::MiddleLeft);
  UiKit::Label(headerText, "packDetailText", detail, 40, Color(1, 1, 1, 0.85f), false, TextAnchor::MiddleRight);
  return card;
}

void BuildPackScreen(Screen* screen, ScreenManager* screens) {
  GameObject* o = screen->gameObject();
  UiKit::Title(UiKit::TopCentred("title", o, 0, kTopBarHeight + 20, 1000, 110), "Choose a pack", 80, Color::White());

  const float top = kTopBarHeight + 170;
  GameObject* forest = PackCard(o, "FOREST", Hex("#3E8E41"), top, 560, "3 categories");
  GameObject* first = CategoryRow(forest, "categoryButton", "Seedling", 180, true);
  ShowsScreen(UiKit::AddButton(first, first->GetComponent<engine::Image>()), screens, "level");
  CategoryRow(forest, "categorySapling", "Sapling", 300, false);
  CategoryRow(forest, "categoryOak", "Oak", 420, false);

  struct Pack {
    const char* name;
    const char* color;
    const char* detail;
  };
  float y = top + 560 + 44;
  for (Pack p : {Pack{"RIVERINE", "#1E88E5", "2 categories"}, Pack{"CITY", "#F4A300", "3 categories"},
                 Pack{"DESERT", "#E07A2F", "2 categories"}, Pack{"JUNGLE", "#2BA84A", "3 categories"}}) {
    PackCard(o, p.name, Hex(p.color), y, 150, p.detail);
    y += 150 + 40;
  }
}

void BuildLevelScreen(Screen* screen, SimpleMenuController* menu) {
  GameObject* o = screen->gameObject();
  GameObject* pack = UiKit::TopCentred("packName", o, 0, kTopBarHeight + 10, 1000, 60);
  UiKit::Label(pack, "packNameText", "FOREST", 44, UiKit::LeafDark(), true);
  UiKit::Title(UiKit::TopCentred("title", o, 0, kTopBarHeight + 70, 1000, 120), "Seedling", 96, Color::White());

  const float tile = 200, gap = 40;
  const float gridTop = kTopBarHeight + 280;
  for (int i = 0; i < 8; ++i) {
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
      UiKit::Label(box, "levelNumberText", "1", 96, Color::White());
    } else {
      UiKit::Raise(box, Color(1, 1, 1, 0.6f), 48, 8);
      UiKit::Label(box, "levelNumberText", std::to_string(i + 1), 84, UiKit::InkSoft().WithAlpha(0.8f));
    }
  }

  GameObject* progress = UiKit::TopCentred("categoryProgress", o, 0, gridTop + 2 * (tile + gap + 10) + 30, 620, 96);
  UiKit::Raise(progress, UiKit::Cream(), 48, 8);
  UiKit::Label(progress, "categoryProgressText", "0 of 8 solved", 46, UiKit::Ink(), true);

  GameObject* prize = UiKit::TopCentred("categoryPrize", o, 0, gridTop + 2 * (tile + gap + 10) + 170, 900, 70);
  UiKit::Label(prize, "categoryPrizeText", "Finish the category for a 50 coin prize", 42, UiKit::Cream(), false);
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
  UiKit::RaiseButton(back, UiKit::Cream(), Hex("#D8CDB4"), 65);
  UiKit::Label(back, "backIcon", "\u25c0", 54, UiKit::LeafDark());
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
  GameObject::Create("SpinnerController")->AddComponent<NoSpinnerController>();
  // Hands the menus and the prize wheel to the game controller before anything wakes.
  GameObject* context = GameObject::Create("SceneContext");
  context->AddComponent<engine::SceneContext>();
  context->AddComponent<GameInstaller>();
  return m;
}

// The game controller's scene values: the catalogue, the dictionary, the game screen's boards,
// wheel, strip and badge, and the hint buttons with their prices.
void SetUpGameController(Vellum::GameController* game, const GameScreenParts& parts) {
  game->packInfos = Vellum::CatalogueLoader::Load(engine::TextAssets::Root());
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

  GameObject* canvas = engine::CreateCanvas("Canvas");
  m.menu->backgroundImage = BuildBackground(canvas);

  GameObject* screenRoot = UiKit::Stretched("screens", canvas);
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
  BuildPackScreen(pack, m.screens);
  BuildLevelScreen(level, m.menu);
  GameScreenParts parts = BuildGameScreenContent(game->gameObject(), kTopBarHeight);
  SetUpGameController(m.game, parts);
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
