// The "level_complete" popup: the level, pack and category just solved, then what completing it
// earned: the points count up, the category's progress bar fills, and coins fly to the counter for
// a finished category and for bonus words. Its next-level button leads on (after a between-levels
// interstitial when the configured cadence says so); its close button goes back to the menus.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Boxed.h"
#include "engine/core/Listeners.h"
#include "engine/core/Routine.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/Popup/Popup.h"
#include "framework/Screen/ScreenManager.h"
#include "game/Data/ActiveLevel.h"

namespace Vellum {

class LevelCompletePopup : public Tamsk::Popup {
  ENGINE_COMPONENT(LevelCompletePopup)

 public:
  static constexpr const char* PlayNextAction = "play_next";
  static constexpr const char* BackAction = "back";
  static constexpr const char* MainScreenId = "main";

  // The eleven values the game controller opens the popup with, in index order.
  struct Payload {
    ActiveLevel level;            // 0
    bool alreadyCompleted = false;  // 1: replayed; nothing is animated
    int gamePoints = 0;           // 2: the points before
    int pointsAdded = 0;          // 3
    int categoryCoins = 0;        // 4: coins that fly for a finished category
    int coinsBeforeCategory = 0;  // 5
    int coinsAfterCategory = 0;   // 6
    int extraWords = 0;           // 7: bonus words, one coin each
    int coinsBeforeExtraWords = 0;  // 8
    int coinsAfterExtraWords = 0;   // 9
    bool isLastLevel = false;     // 10: the next button reads "HOME"
  };

  LevelCompletePopup() = default;

  // --- scene values ---
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::TextGraphic> packNameText;
  engine::Ref<engine::TextGraphic> levelText;
  engine::Ref<engine::TextGraphic> categoryText;
  engine::Ref<engine::TextGraphic> extraWordsText;
  // Shown in the category line's place when the level had been completed before (optional).
  engine::Ref<engine::TextGraphic> replayedText;
  // Where the bonus-word coins fly from.
  engine::Ref<engine::RectTransform> extraWordsCoinMarker;
  engine::Ref<engine::TextGraphic> nextLevelButtonText;
  engine::Ref<engine::TextGraphic> gamePointsText;
  // Progress through the category, 0 to 1.
  engine::Ref<engine::Slider> categoryProgressSlider;
  // Where the category's coins fly from.
  engine::Ref<engine::RectTransform> categoryCoinPrizeIcon;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> nextLevelButton;

  void OnShowing(const engine::BoxedArray& inData) override;
  void OnHiding() override;
  // The next-level button.
  void NextLevelHandler();
  // The close button: back to the home screen, after an interstitial when one is ready.
  void CloseHandler();
  // Closes with "back": the game screen stays.
  void OnBackClicked();

  bool IsAnimating() const { return run.animationEnumerator.Running(); }

  // The payload read item by item; nothing (and the reason) when an item is missing or of another
  // type, or the level is not a level of the catalogue.
  static std::optional<Payload> ReadPayload(const engine::BoxedArray& inData, std::string& error);
  // Where the bar stands for a fraction of the category: never empty, full at 1.
  static float ProgressValue(float fraction);
  // Whether the opening numbered openingsInRun (this one included) shows the between-levels
  // interstitial: from the first-th opening on, every freq-th; first or freq below 1 turn it off.
  static bool IsNextLevelInterstitialDue(int openingsInRun, int first, int freq);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine AnimateRewards(Payload payload, float progressStart, float progressEnd);
  void FlyCoins(int count, int from, int to, engine::RectTransform* fromRect);
  void OnPlayNextClicked();
  void BackToMainMenu();
  // Stops the reward animation and shows the balance as it is: every way out does this.
  void StopRewards();

  // Run state of the instance.
  struct RunState {
    engine::RoutineHandle animationEnumerator;
    engine::Ref<Tamsk::ScreenManager> screenManager;
    // An interstitial is showing on the way out: the buttons wait for it.
    bool leaving_ = false;
  };
  engine::Transient<RunState> run;
  // The popup's own listeners, added while it is enabled.
  engine::Listeners listeners_;
};

}  // namespace Vellum
