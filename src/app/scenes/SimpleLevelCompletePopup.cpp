// The simple level-complete popup: reads the completion payload, counts the points up and flies
// the booked coins into the counter.
#include "app/scenes/SimpleLevelCompletePopup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Slot.h"
#include "engine/core/Time.h"
#include "game/Controller/IGameController.h"
#include "game/Counters/CoinController.h"
#include "game/Data/ActiveLevel.h"

namespace app {
namespace {

// A beat after the zoom settles before the rewards move, so the player sees them arrive.
constexpr double kRewardPause = 0.25;
// At most this many coins fly for one reward: a big category prize still lands quickly.
constexpr int kMaxFlyingCoins = 12;

// Appended rather than concatenated: GCC 12 warns falsely (-Wrestrict) on const char* + string here.
std::string Signed(int value) {
  std::string out = value >= 0 ? "+" : "";
  out += std::to_string(value);
  return out;
}

}  // namespace

void SimpleLevelCompletePopup::OnShowing(const engine::BoxedArray& inData) {
  Tamsk::Popup::OnShowing(inData);
  const Vellum::ActiveLevel level = ReadValue<Vellum::ActiveLevel>(inData, 0, {});
  const bool alreadyCompleted = ReadValue<bool>(inData, 1, false);
  Reward reward;
  reward.pointsAwarded = ReadValue<int>(inData, 3, 0);
  reward.categoryCoins = ReadValue<int>(inData, 4, 0);
  reward.coinsBeforeCategory = ReadValue<int>(inData, 5, 0);
  reward.coinsAfterCategory = ReadValue<int>(inData, 6, 0);
  reward.extraWords = ReadValue<int>(inData, 7, 0);
  reward.coinsBeforeExtraWords = ReadValue<int>(inData, 8, 0);
  reward.coinsAfterExtraWords = ReadValue<int>(inData, 9, 0);
  const bool isLastLevel = ReadValue<bool>(inData, 10, false);

  if (levelText) {
    levelText->text = level.levelData ? "LEVEL " + std::to_string(level.levelData->GameLevelNumber) : std::string();
  }
  if (categoryText) {
    std::string line;
    if (level.categoryInfo && level.levelData) {
      line = level.categoryInfo->displayName + "  " + std::to_string(level.levelData->CategoryLevelNumber) + " / " +
             std::to_string(level.categoryInfo->LevelDatas.size());
    }
    categoryText->text = line;
  }
  if (nextLevelButtonText) nextLevelButtonText->text = isLastLevel ? "HOME" : "NEXT LEVEL";
  if (rewards) rewards->SetActive(!alreadyCompleted);
  if (replayNote) replayNote->SetActive(alreadyCompleted);
  if (extraWordsText) {
    extraWordsText->gameObject()->SetActive(!alreadyCompleted && reward.extraWords > 0);
    extraWordsText->text = "+ " + std::to_string(reward.extraWords) + " Extra Words";
  }

  StopRoutine(rewardRoutine_);
  coinsPending_ = false;
  if (alreadyCompleted) return;
  const int coinsEarned = (reward.coinsAfterCategory - reward.coinsBeforeCategory) +
                          (reward.coinsAfterExtraWords - reward.coinsBeforeExtraWords);
  if (pointsText) pointsText->text = "+0";
  if (coinsText) coinsText->text = Signed(coinsEarned);
  coinsPending_ = reward.categoryCoins > 0 || reward.extraWords > 0;
  rewardRoutine_ = StartRoutine(PlayReward(reward));
}

engine::Routine SimpleLevelCompletePopup::PlayReward(Reward reward) {
  co_await engine::WaitForSeconds(animDuration + kRewardPause);
  // Points: 0 up to the award, linear over the count-up.
  const double start = engine::Time::Elapsed();
  for (;;) {
    const double t = countUpDuration > 0 ? std::clamp((engine::Time::Elapsed() - start) / countUpDuration, 0.0, 1.0) : 1;
    if (pointsText) pointsText->text = Signed(static_cast<int>(std::lround(reward.pointsAwarded * t)));
    if (t >= 1) break;
    co_await engine::NextFrame();
  }
  if (reward.categoryCoins > 0) {
    FlyCoins(reward.categoryCoins, reward.coinsBeforeCategory, reward.coinsAfterCategory);
    co_await engine::WaitForSeconds(2 * kRewardPause);
  }
  if (reward.extraWords > 0) FlyCoins(reward.extraWords, reward.coinsBeforeExtraWords, reward.coinsAfterExtraWords);
  coinsPending_ = false;
}

void SimpleLevelCompletePopup::FlyCoins(int count, int from, int to) {
  Vellum::CoinController* counter = Vellum::CoinController::Instance();
  if (!counter) return;
  engine::RectTransform* icon = coinIcon.Get();
  if (!icon) {
    counter->SetCoinsText(to);
    return;
  }
  std::vector<engine::RectTransform*> rects(static_cast<size_t>(std::clamp(count, 1, kMaxFlyingCoins)), icon);
  counter->AnimateCoins(from, to, rects);
}

void SimpleLevelCompletePopup::OnHiding() {
  StopRoutine(rewardRoutine_);
  // Closed before the coins flew: the counter still shows the balance from before the reward.
  if (coinsPending_) {
    coinsPending_ = false;
    Vellum::CoinController* counter = Vellum::CoinController::Instance();
    Vellum::IGameController* game = engine::Slot<Vellum::IGameController>::Find();
    if (counter && game) counter->SetCoinsText(game->Coins());
  }
  Tamsk::Popup::OnHiding();
}

void SimpleLevelCompletePopup::NextLevelHandler() { HideWithAction(PlayNextAction); }

void SimpleLevelCompletePopup::CloseHandler() { Hide(true); }

}  // namespace app
