// The level-complete popup: its payload, the reward animation on the clock, and the ways out.
#include "menus/Game/LevelCompletePopup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ads/AdsShower.h"
#include "analytics/MonitoringActions.h"
#include "config/Constants.h"
#include "config/UserDataStorage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/core/WeakCall.h"
#include "engine/ui/graphics/Pictures.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/Controller/GameController.h"
#include "game/Counters/CoinController.h"
#include "game/Utilities/Utilities.h"
#include "menus/UI/MenuTexts.h"
#include "menus/UI/UIController.h"

namespace Vellum {
namespace {

// Each step of the count-up and of the bar takes this long on the clock, whatever the frame rate.
constexpr double kStepMilliseconds = 500;
// In seconds, unlike the step length above, because it goes to WaitForSeconds.
constexpr double kPause = 0.25;
// The part of the bar that is filled even at zero progress.
constexpr float kProgressFloor = 0.095f;

void SetActive(engine::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}

// The points tile keeps the star and the number together in its middle through its layout, which
// a text edit does not wake.
void RelayoutPoints(engine::TextGraphic* text) {
  if (text) engine::LayoutRebuilder::MarkLayoutForRebuild(text->rectTransform());
}

// How far through a step that ends at end the clock is, 0 to 1.
double StepProgress(double end) {
  // With 500 ms left the result is 0, with 125 ms left 0.75. A frame that comes 40 ms late would
  // give 1.08, which the clamp holds at 1 so that the loops end on their exact final value.
  const double left = end - Utilities::SystemTimeInMilliseconds();
  return std::clamp(1 - left / kStepMilliseconds, 0.0, 1.0);
}

}  // namespace

// ---------------------------------------------------------------- rules

std::optional<LevelCompletePopup::Payload> LevelCompletePopup::ReadPayload(const engine::BoxedArray& inData,
                                                                           std::string& error) {
  // The payload is positional: whoever opens the popup must pass exactly these 11 values in the
  // order of the typed calls below.
  constexpr size_t kItems = 11;
  if (inData.size() != kItems) {
    error = "expected " + std::to_string(kItems) + " values but got " + std::to_string(inData.size());
    return std::nullopt;
  }
  // Copies one value if its type matches exactly. Reading goes on after a mismatch, but only the
  // first one is reported.
  auto typed = [&](size_t index, auto& out) {
    using T = std::remove_reference_t<decltype(out)>;
    // Tested before the cast, because any_cast throws on a wrong type.
    if (!inData[index].Is<T>()) {
      if (error.empty()) error = "value " + std::to_string(index) + " is not a " + (std::is_same_v<T, bool> ? "bool" : std::is_same_v<T, int> ? "int" : "level");
      return;
    }
    out = std::any_cast<T>(inData[index].Raw());
  };
  // The typed calls write only into an empty error, so text left over from the caller would hide a
  // real mismatch and fail a good payload.
  error.clear();
  Payload p;
  typed(0, p.level);
  typed(1, p.alreadyCompleted);
  typed(2, p.gamePoints);
  typed(3, p.pointsAdded);
  typed(4, p.categoryCoins);
  typed(5, p.coinsBeforeCategory);
  typed(6, p.coinsAfterCategory);
  typed(7, p.extraWords);
  typed(8, p.coinsBeforeExtraWords);
  typed(9, p.coinsAfterExtraWords);
  typed(10, p.isLastLevel);
  // OnShowing dereferences all three pointers without a test of its own and relies on this check.
  if (error.empty() && (!p.level.levelData || !p.level.packInfo || !p.level.categoryInfo)) {
    error = "value 0 names no level of the catalogue";
  }
  if (!error.empty()) return std::nullopt;
  return p;
}

// Maps a fraction onto the part of the bar above the floor: 0 gives 0.095, 0.5 gives 0.5475, and 1
// or more gives 1.
float LevelCompletePopup::ProgressValue(float fraction) {
  // Written as a negation so that NaN lands on the floor along with negative values.
  if (!(fraction >= 0)) return kProgressFloor;
  return kProgressFloor + (1 - kProgressFloor) * std::min(fraction, 1.0f);
}

bool LevelCompletePopup::IsNextLevelInterstitialDue(int openingsInRun, int first, int freq) {
  // A frequency below 1 names no cadence: the interstitial is off and the next level just starts.
  if (first <= 0 || freq < 1) return false;
  // With first 3 and freq 2 it is due at openings 3, 5, 7 and so on. The guard above also keeps
  // the remainder from dividing by zero.
  return openingsInRun >= first && (openingsInRun - first) % freq == 0;
}

// ---------------------------------------------------------------- lifecycle

void LevelCompletePopup::Awake() { run.screenManager = Tamsk::ScreenManager::TryInstance(); }

// Listeners live only while the popup is enabled; OnDisable clears them, so enabling it again does
// not make one press run a handler twice.
void LevelCompletePopup::OnEnable() {
  if (engine::Button* button = closeButton.Get()) {
    listeners_.Add(button->onClick, this, &LevelCompletePopup::CloseHandler);
  }
  if (engine::Button* button = nextLevelButton.Get()) {
    listeners_.Add(button->onClick, this, &LevelCompletePopup::NextLevelHandler);
  }
}

void LevelCompletePopup::OnDisable() { listeners_.Clear(); }

// ---------------------------------------------------------------- showing

void LevelCompletePopup::OnShowing(const engine::BoxedArray& inData) {
  Tamsk::Popup::OnShowing(inData);
  // A reward routine from an earlier showing would go on writing its own numbers over the new
  // ones.
  StopRoutine(run.animationEnumerator);
  run.leaving_ = false;
  std::string error;
  const std::optional<Payload> read = ReadPayload(inData, error);
  if (!read) {
    // Nothing made up is shown: the popup closes the way its close button would.
    engine::Log::Error("[LevelCompletePopup] " + error + "; the popup closes.");
    Hide(true);
    return;
  }
  const Payload& p = *read;
  const LevelData& level = *p.level.levelData;
  const PackInfo& pack = *p.level.packInfo;
  const CategoryInfo& category = *p.level.categoryInfo;

  if (backgroundImage && !pack.backgroundPath.empty()) {
    // If the picture cannot be had, the sprite already there stays.
    if (auto picture = engine::Pictures::Get(pack.backgroundPath)) backgroundImage->sprite = picture;
  }
  if (packNameText) packNameText->text = pack.packName;
  if (levelText) levelText->text = MenuTexts::Get(MenuTexts::LevelNumber, {std::to_string(level.GameLevelNumber)});
  // The total before this level's points; AnimateRewards counts up from here.
  if (gamePointsText) gamePointsText->text = std::to_string(p.gamePoints);
  RelayoutPoints(gamePointsText.Get());
  if (nextLevelButtonText) {
    nextLevelButtonText->text = p.isLastLevel ? MenuTexts::Get(MenuTexts::Home)
                                              : MenuTexts::Get(MenuTexts::PlayNextLevel,
                                                                  {std::to_string(level.GameLevelNumber + 1)});
  }
  // An earlier showing may have hidden the marker when its coins flew.
  SetActive(extraWordsCoinMarker.Get(), true);
  SetActive(replayedText.Get(), p.alreadyCompleted);
  if (replayedText) replayedText->text = MenuTexts::Get(MenuTexts::LevelReplayed);

  // A replayed level earns nothing here: the reward parts are hidden and AnimateRewards is not
  // started.
  if (p.alreadyCompleted) {
    SetActive(categoryText.Get(), false);
    SetActive(extraWordsText.Get(), false);
    SetActive(categoryProgressSlider.Get(), false);
    SetActive(categoryCoinPrizeIcon.Get(), false);
    return;
  }
  SetActive(categoryText.Get(), true);
  SetActive(extraWordsText.Get(), p.extraWords > 0);
  SetActive(categoryProgressSlider.Get(), true);
  // The category's prize waits at the bar's end until its coins fly.
  SetActive(categoryCoinPrizeIcon.Get(), true);
  const int levels = static_cast<int>(category.LevelDatas.size());
  if (categoryText) {
    categoryText->text = MenuTexts::Get(MenuTexts::CategoryProgress,
                                           {category.displayName, std::to_string(level.CategoryLevelNumber),
                                            std::to_string(levels)});
  }
  if (extraWordsText) extraWordsText->text = MenuTexts::Get(MenuTexts::ExtraWords, {std::to_string(p.extraWords)});

  // At least 1, so an empty category does not divide by zero.
  const float n = static_cast<float>(std::max(levels, 1));
  // The bar runs from the levels before this one to this one included. For level 3 of 10 that is
  // ProgressValue(0.2) = 0.276 to ProgressValue(0.3) = 0.3665.
  const float start = ProgressValue(static_cast<float>(level.CategoryLevelNumber - 1) / n);
  const float end = ProgressValue(static_cast<float>(level.CategoryLevelNumber) / n);
  if (categoryProgressSlider) categoryProgressSlider->SetValueWithoutNotify(start);
  // The handle is kept so that StopRewards, or the next showing, can end the routine midway.
  run.animationEnumerator = StartRoutine(AnimateRewards(p, start, end));
}

// Plays the rewards one after another: points, bar, category coins, extra-word coins. The payload
// is taken by value because the routine runs on after OnShowing and its local payload are gone.
engine::Routine LevelCompletePopup::AnimateRewards(Payload payload, float progressStart, float progressEnd) {
  co_await engine::WaitForSeconds(animDuration + kPause);

  // The points: from one more than before up to everything added, on the clock.
  double end = Utilities::SystemTimeInMilliseconds() + kStepMilliseconds;
  for (;;) {
    const double t = StepProgress(end);
    // For 10 points added this shows 1 at the start, 5 halfway (5.5 cut down) and 10 at the end.
    const int shown = static_cast<int>(1 + (payload.pointsAdded - 1) * t);
    // A total near the int limit stops at the limit instead of overflowing.
    if (gamePointsText) gamePointsText->text = std::to_string(engine::SaturatingAdd(payload.gamePoints, shown));
    RelayoutPoints(gamePointsText.Get());
    // Tested after the write, so the final value is on display before the loop ends.
    if (t >= 1) break;
    co_await engine::NextFrame();
  }

  // A fresh deadline: the bar starts to move only once the points have finished.
  end = Utilities::SystemTimeInMilliseconds() + kStepMilliseconds;
  for (;;) {
    const double t = StepProgress(end);
    if (categoryProgressSlider) {
      categoryProgressSlider->SetValueWithoutNotify(progressStart + (progressEnd - progressStart) * static_cast<float>(t));
    }
    if (t >= 1) break;
    co_await engine::NextFrame();
  }

  if (payload.categoryCoins > 0) {
    // The coins take off from the prize icon, so it is hidden only after they have been launched.
    FlyCoins(payload.categoryCoins, payload.coinsBeforeCategory, payload.coinsAfterCategory, categoryCoinPrizeIcon.Get());
    SetActive(categoryCoinPrizeIcon.Get(), false);
  }
  // Half a second between the two flights, waited even when the category paid nothing.
  co_await engine::WaitForSeconds(2 * kPause);
  if (payload.extraWords > 0) {
    // The number of extra words is also the number of coins sent flying.
    FlyCoins(payload.extraWords, payload.coinsBeforeExtraWords, payload.coinsAfterExtraWords, extraWordsCoinMarker.Get());
    SetActive(extraWordsCoinMarker.Get(), false);
  }
}

// Takes the counter from one balance to another. The count decides only how many coins are drawn,
// all from the same spot, and does not affect the balances.
void LevelCompletePopup::FlyCoins(int count, int from, int to, engine::RectTransform* fromRect) {
  CoinController* counter = CoinController::Instance();
  if (!counter) return;
  if (!fromRect) {
    // With nowhere to fly from, the counter goes straight to the new balance.
    counter->SetCoinsText(to);
    return;
  }
  // The lower bound matters too: a negative count cast to size_t would ask for an enormous vector.
  const int flying = std::clamp(count, 0, CoinController::MaxFlyingCoins);
  counter->AnimateCoins(from, to, std::vector<engine::RectTransform*>(static_cast<size_t>(flying), fromRect));
}

// ---------------------------------------------------------------- ways out

void LevelCompletePopup::StopRewards() {
  StopRoutine(run.animationEnumerator);
  // Coins still in the air write nothing from here on: the counter shows the balance.
  if (GameController* game = GameController::Instance()) {
    if (CoinController* counter = CoinController::Instance()) counter->SetCoinsText(game->Coins());
  }
}

void LevelCompletePopup::OnHiding() {
  // Also the back key's way out, which no button sees.
  StopRewards();
  Tamsk::Popup::OnHiding();
}

void LevelCompletePopup::NextLevelHandler() {
  // Ignores further presses while an interstitial is on its way, and presses once the popup is no
  // longer showing.
  if (run.leaving_ || !IsShowing()) return;
  const int openings = Utility::Constants::CompleteLevel - 1;
  const bool due = IsNextLevelInterstitialDue(openings, Utility::UserDataStorage::WhenShowFirstNextLevelInterstitial(),
                                              Utility::UserDataStorage::ShowAdsOnNextLevelFreqTimes());
  if (due) {
    if (AdsShower* ads = AdsShower::Instance()) {
      if (ads->IsInterstitialAvailable(AdsPlacement::LevelNext)) {
        // Set before ShowAd: OnPlayNextClicked clears the flag, and if it were called back at
        // once, setting it afterwards would leave both buttons dead.
        run.leaving_ = true;
        ads->ShowAd(AdType::Interstitial, AdsPlacement::LevelNext, engine::WeakCall(this, &LevelCompletePopup::OnPlayNextClicked));
        return;
      }
      // None is ready, so one is requested for a later time and the next level starts without
      // waiting.
      ads->LoadAd(AdType::Interstitial);
    }
  }
  OnPlayNextClicked();
}

// Reached directly or as the interstitial's callback, so it clears the leaving flag in both cases.
void LevelCompletePopup::OnPlayNextClicked() {
  run.leaving_ = false;
  StopRewards();
  HideWithAction(PlayNextAction);
  // By now the next level has started (or, after the last one, the completed level is still the
  // current one).
  GameController* game = GameController::Instance();
  if (game && game->CurrentActiveLevel() && game->CurrentActiveLevel()->levelData) {
    CoreModule::Analytics::MonitoringActions::LevelStart(game->CurrentActiveLevel()->levelData->GameLevelNumber);
  }
}

// Unlike the next-level button this has no cadence: an interstitial is shown whenever one is
// available for this placement.
void LevelCompletePopup::CloseHandler() {
  if (run.leaving_ || !IsShowing()) return;
  AdsShower* ads = AdsShower::Instance();
  if (ads && ads->IsInterstitialAvailable(AdsPlacement::WinPageClose)) {
    run.leaving_ = true;
    ads->ShowAd(AdType::Interstitial, AdsPlacement::WinPageClose, engine::WeakCall(this, &LevelCompletePopup::BackToMainMenu));
    return;
  }
  // Requests an interstitial for later; this close does not wait for it.
  if (ads) ads->LoadAd(AdType::Interstitial);
  BackToMainMenu();
}

void LevelCompletePopup::BackToMainMenu() {
  run.leaving_ = false;
  StopRewards();
  // The popup is hidden first, then the menu is refreshed, and only then is the main screen shown.
  Hide(true);
  if (UIController* menu = UIController::Instance()) menu->UpdateUI();
  Tamsk::ScreenManager* screens = run.screenManager.Get();
  // Falls back to a new lookup when the manager found in Awake was missing or is gone.
  if (!screens) screens = Tamsk::ScreenManager::TryInstance();
  if (screens) screens->Show(MainScreenId);
}

// Shows no interstitial and switches no screen itself; what follows is left to whoever handles
// BackAction.
void LevelCompletePopup::OnBackClicked() {
  StopRewards();
  HideWithAction(BackAction);
}

}  // namespace Vellum
