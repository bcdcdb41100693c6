// Layout of "Main_Grid" in the 1080x1920 reference units, and its managers and controllers: the
// background, the four screens, the top bar over them and the popups over everything. What the
// screens hold is named after the fields and ids the game looks for.
#include "app/scenes/MainGridScene.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/GameInstaller.h"
#include "app/ProjectInstaller.h"
#include "app/scenes/GameScreenLayout.h"
#include "app/scenes/MenuScreensLayout.h"
#include "app/scenes/NotEnoughCoinsPopupLayout.h"
#include "app/scenes/PopupsLayout.h"
#include "app/scenes/RewardAdLayout.h"
#include "app/scenes/ScreenAnalyticsWiring.h"
#include "app/scenes/SettingsPopupLayout.h"
#include "app/scenes/SpinnerLayout.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/DiContainer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Pictures.h"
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
#include "menus/Game/LevelCompletePopup.h"
#include "menus/UI/UIController.h"
#include "services/SafeArea.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using Tamsk::PopupManager;
using Tamsk::Screen;
using Tamsk::ScreenManager;
using Tamsk::SoundManager;
using Tamsk::UIAnimation;
using Vellum::UiKit;

// Room the top bar takes above every screen's content.
constexpr float kTopBarHeight = 210;
constexpr float kMenuFadeDuration = 0.3f;
constexpr float kSwipeDuration = 0.4f;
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

struct Managers {
  Vellum::GameController* game = nullptr;
  ScreenManager* screens = nullptr;
  PopupManager* popups = nullptr;
  Vellum::UIController* menu = nullptr;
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
  m.menu = GameObject::Create("UIController")->AddComponent<Vellum::UIController>();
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

engine::Image* BuildBackground(GameObject* canvas) {
  GameObject* background = UiKit::Stretched("backgroundImage", canvas);
  engine::Image* image = UiKit::Fill(background, Color::White());
  image->sprite = engine::Pictures::Get(kMainBackground);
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

void BuildMainGridScene(engine::Scene&) {
  Managers m = BuildManagers();
  engine::Result<std::vector<Vellum::PackInfo>> packs = Vellum::CatalogueLoader::Load(engine::TextAssets::Root());
  if (!packs) engine::Log::Error("[CatalogueLoader] " + packs.Error() + "; there are no levels to play.");
  const std::vector<Vellum::PackInfo> catalogue = std::move(packs).ValueOr({});

  GameObject* canvas = engine::CreateCanvas("Canvas");
  m.menu->backgroundImage = BuildBackground(canvas);
  m.menu->mainBackgroundSprite = engine::PictureRef(kMainBackground);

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

  BuildHomeScreen(main->gameObject(), m.menu, m.screens, m.popups, kTopBarHeight);
  BuildPackScreen(pack->gameObject(), m.menu, kTopBarHeight);
  BuildLevelScreen(level->gameObject(), m.menu, kTopBarHeight);
  GameScreenParts parts = BuildGameScreenContent(game->gameObject(), kTopBarHeight);
  BuildGameScreenRewardAdButton(game->gameObject(), kTopBarHeight);
  SetUpGameController(m.game, parts, catalogue);
  m.menu->hintSelectIcon = parts.hintSelectIcon;
  m.menu->hintSelectIconNormalColor = UiKit::Cream();
  m.menu->hintSelectIconActiveColor = UiKit::Amber();
  m.menu->hintSelectOverlay = parts.hintSelectOverlay;
  // Both write the base prices the hint buttons show.
  m.menu->coinsPerHintText = parts.hintCostTexts[0];
  m.menu->coinsPerMultiHintText = parts.hintCostTexts[1];
  m.menu->coinsPerTargetHintText = parts.hintCostTexts[2];
  BuildTopBar(canvas, m.menu, kTopBarHeight);
  BuildMenuTemplates(UiKit::Stretched("menuTemplates", canvas), m.menu);

  GameObject* popupRoot = UiKit::Stretched("popups", canvas);
  m.popups->popupInfos.push_back({"settings", BuildSettingsPopup(popupRoot)});
  m.popups->popupInfos.push_back({"not_enough_coins", BuildNotEnoughCoinsPopup(popupRoot)});
  m.popups->popupInfos.push_back({"level_complete", BuildLevelCompletePopup(popupRoot)});
  m.popups->popupInfos.push_back({"reward_ad_granted", BuildRewardAdGrantedPopup(popupRoot)});
  BuildSpinner(canvas, popupRoot, m.popups);
  WireScreenAnalytics(*m.screens, *m.popups);
}

}  // namespace app
