// The menus' controller: fills the pack list (each pack with its category rows) and the level grid
// of the chosen category from pools, keeps the home screen's points, play button and hint prices,
// cross-fades the background picture, fades the top bar's texts as screens switch, and starts
// play from the play button (after the start-of-play interstitial when it is due) or a level tile.
// The game controller reaches it as its menu controller. It also shows the prize wheel's state in
// the home screen's corner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Boxed.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Listeners.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Pictures.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/graphics/Texture.h"
#include "engine/ui/widgets/Button.h"
#include "game/Data/PackInfo.h"
#include "game/Services/IUIController.h"
#include "game/Utilities/ObjectPool.h"
#include "game/Utilities/SingletonComponent.h"
#include "menus/UI/CategoryItemUI.h"
#include "menus/UI/LevelItemUI.h"
#include "menus/UI/PackItemUI.h"

namespace Vellum {

class GameController;
class SpinnerController;

class UIController : public SingletonComponent<UIController>, public IUIController {
  ENGINE_COMPONENT(UIController)

 public:
  static constexpr const char* PackScreenId = "pack";
  static constexpr const char* LevelScreenId = "level";
  static constexpr const char* GameScreenId = "game";
  static constexpr const char* SpinPopupId = "spin";

  UIController() = default;

  // --- scene values ---
  engine::Ref<engine::TextGraphic> gamePointsText;
  engine::Ref<engine::GameObject> playButton;
  engine::Ref<engine::TextGraphic> playButtonText;
  // Shown in the play button's place once every level is completed (optional).
  engine::Ref<engine::GameObject> gameCompletedNote;
  engine::Ref<engine::Image> backgroundImage;
  // The menu screens' picture; a chosen category and a level show their pack's. Held only while
  // shown, like every background.
  engine::PictureRef mainBackgroundSprite;
  float backgroundFadeDuration = 0.35f;
  engine::Ref<PackItemUI> packItemUIPrefab;
  engine::Ref<CategoryItemUI> categoryItemUI;
  engine::Ref<engine::Transform> packListContainer;
  engine::Ref<LevelItemUI> levelItemUIPrefab;
  engine::Ref<engine::Transform> levelListContainer;
  engine::Ref<engine::TextGraphic> coinsPerHintText;
  engine::Ref<engine::TextGraphic> coinsPerMultiHintText;
  engine::Ref<engine::TextGraphic> coinsPerTargetHintText;
  engine::Color hintSelectIconNormalColor = engine::Color::White();
  engine::Color hintSelectIconActiveColor = engine::Color::White();
  engine::Ref<engine::Image> hintSelectIcon;
  engine::Ref<engine::GameObject> hintSelectOverlay;
  engine::Ref<engine::GameObject> topBarBackButton;
  engine::Ref<engine::TextGraphic> topBarPackText;
  engine::Ref<engine::TextGraphic> topBarCategoryText;
  engine::Ref<engine::TextGraphic> topBarLevelText;
  float topBarAnimDuration = 0.35f;
  engine::Ref<engine::TextGraphic> gameLevelText;
  // The prize wheel's corner of the home screen: the button that opens the wheel, and the
  // holders of "spin now", the wait countdown and the next-day countdown.
  engine::Ref<engine::Button> spinButton;
  engine::Ref<engine::GameObject> spinnerTimerHolder;
  engine::Ref<engine::GameObject> spinnerSpinHolder;
  engine::Ref<engine::GameObject> spinnerNextDayTimerHolder;
  engine::Ref<engine::TextGraphic> spinnerTimer;
  engine::Ref<engine::TextGraphic> nextDayTimer;

  // --- what the game controller and the level-complete popup ask for ---
  // Play-button label, pack list and level grid.
  void UpdateUI() override;
  // Level number, pack background and the lists for the level just started.
  void OnNewLevelStarted() override;
  void UpdatePlayerSelectingHint() override;

  // The home screen's play button: the level after the last one completed, on the game screen.
  void OnMainScreenPlayClicked();

  // Whether the start-of-play interstitial is shown: from session whenShowFirst on (0 or below:
  // never), on every press while the ad front has one.
  static bool IsStartInterstitialDue(int whenShowFirst, int sessionsCount, bool interstitialAvailable);

  // The pack list's choice and the level grid's.
  void OnCategorySelected(const PackInfo* packInfo, int categoryIndex);
  void OnLevelSelected(int index, const engine::Boxed& data);

  const PackInfo* SelectedPackInfo() const { return run.selectedPackInfo; }
  const CategoryInfo* SelectedCategoryInfo() const { return run.selectedCategoryInfo; }
  // The fading copy over the background, once a picture has changed.
  engine::Image* BackgroundCopy() const { return run.backgroundCopy.Get(); }
  // Pools of the lists, made on the first frame.
  ObjectPool* PackItemUIPool() const { return run.packItemUIPool.get(); }
  ObjectPool* CategoryItemUIPool() const { return run.categoryItemUIPool.get(); }
  ObjectPool* LevelItemUIPool() const { return run.levelItemUIPool.get(); }

  // Cross-fades the background to the picture; the picture already shown starts nothing.
  void SetBackground(const std::shared_ptr<engine::Texture>& backgroundSprite);

  // The prize wheel's events, shown in the corner.
  void SpinInitHandler();
  void SpinnerUsedHandler();
  void SpinnerTimerFinishedHandler();
  void SpinnerTimerUpdateHandler(const std::string& text);
  void DayTimerUpdateHandler(const std::string& text);
  void DayFinishedHandler();
  // Opens the wheel's popup "spin".
  void SpinHandler();

  // The scene's prize wheel, when it has one.
  void Inject(engine::DiContainer& container) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdatePackList();
  // The play button, or the note in its place once the game is completed.
  void ShowPlayButton(GameController& game);
  void UpdateLevelGrid();
  void SelectActiveLevel();
  void StartGame();
  // Starting a level from the menus: the game screen shows only when a level did start.
  void ShowGameIfLevelStarted(int startsBefore);
  void OnScreenShowing(const std::string& screenId);
  void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);
  void Fade(engine::GameObject* target, float from, float to) const;
  void ShowScreen(const std::string& screenId);
  engine::Routine ShowScreenWhenReady(std::string screenId);
  static std::shared_ptr<engine::Texture> PackBackground(const PackInfo& pack);

  // Run state of the instance that starts.
  struct RunState {
    std::unique_ptr<ObjectPool> packItemUIPool;
    std::unique_ptr<ObjectPool> categoryItemUIPool;
    std::unique_ptr<ObjectPool> levelItemUIPool;
    const PackInfo* selectedPackInfo = nullptr;
    const CategoryInfo* selectedCategoryInfo = nullptr;
    engine::Ref<engine::Image> backgroundCopy;
    // Levels started so far: a start from the menus shows the game screen only if it counted one.
    int levelStarts_ = 0;
    // A start-of-play interstitial is showing: further presses wait for it instead of starting again.
    bool startPending_ = false;
  };
  engine::Transient<RunState> run;
  engine::Subscription showingScreen_;
  engine::Subscription switchingScreens_;

  // Injected; the wheel's listeners follow this component's enabling.
  engine::Transient<engine::Ref<SpinnerController>> _spinnerController;
  // The wheel's listeners and the spin button's.
  engine::Listeners listeners_;
};

}  // namespace Vellum
