// Level completion: points, category and bonus-word coins, and the popup payload.
#include "game/Rules/LevelCompletion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/io/Text.h"
#include "game/Data/GameRecord.h"
#include "game/Data/LevelCatalogue.h"

namespace Vellum {

int LevelCompletion::PointsForLevel(int letterCount, int gameLevelNumber) {
  // For level 6 the root 2.45 rounds to 2, for level 7 the root 2.65 rounds to 3, so 5 letters pay
  // 10 and 15 points.
  if (gameLevelNumber < 1 || letterCount < 1) return 0;
  // nearbyint rounds halves to even in the default rounding mode.
  const float factor = std::nearbyint(std::sqrt(static_cast<float>(gameLevelNumber)));
  // The product is formed in 64 bits; the saturating add to zero brings it back into int without
  // wrapping.
  return engine::SaturatingAdd(0, static_cast<int64_t>(letterCount) * static_cast<int64_t>(factor));
}

LevelCompletion::Result LevelCompletion::CompleteLevel(const ActiveLevel& level, const LevelCatalogue& catalogue,
                                                       GameRecord& state, int coinsMultiplier) {
  // The level data must be present; the save data and the category may be null and are checked
  // before use.
  const LevelData& data = *level.levelData;
  const int n = data.GameLevelNumber;
  engine::Log::Info("[GameController] Level " + std::to_string(n) + " complete");

  Result result;
  // Compared before the highest level is raised below, otherwise each completion would look like a
  // repeat and pay nothing.
  result.alreadyCompleted = n <= state.lastCompletedLevelNumber;
  // Taken before Remove drops the progress record.
  const int bonusCount = level.levelSaveData ? level.levelSaveData->extraWords : 0;
  state.lastCompletedLevelNumber = std::max(state.lastCompletedLevelNumber, n);
  state.Remove(data.Id());
  result.pointsBefore = state.gamePoints;

  if (!result.alreadyCompleted) {
    const int letters = static_cast<int>(engine::Text::CodePointLength(data.Letters()));
    result.pointsAwarded = PointsForLevel(letters, n);
    state.gamePoints = engine::SaturatingAdd(state.gamePoints, result.pointsAwarded);

    // Uses the number raised above, so the level just finished counts towards its category.
    if (level.categoryInfo && catalogue.IsCategoryCompleted(*level.categoryInfo, state.lastCompletedLevelNumber)) {
      result.categoryCoins = level.categoryInfo->coinsAwarded;
      result.coinsBeforeCategory = state.coins;
      // With 25 category coins and a multiplier of 2, the state gains 50 while the result still
      // reports 25.
      state.AddCoins(static_cast<int64_t>(coinsMultiplier) * result.categoryCoins);
      result.coinsAfterCategory = state.coins;
    }
    if (bonusCount > 0) {
      result.extraWords = bonusCount;
      // Paid after the category, so this balance already includes the category's coins.
      result.coinsBeforeExtraWords = state.coins;
      state.AddCoins(static_cast<int64_t>(bonusCount) * coinsMultiplier);
      result.coinsAfterExtraWords = state.coins;
    }
  }
  // Set on a repeat as well, unlike the payments.
  result.isLastLevel = catalogue.IsLastLevel(data);
  return result;
}

engine::BoxedArray LevelCompletion::Payload(const ActiveLevel& level, const Result& result) {
  // The popup reads these by position, so a new value belongs at the end.
  return {engine::Boxed(level),
          engine::Boxed(result.alreadyCompleted),
          engine::Boxed(result.pointsBefore),
          engine::Boxed(result.pointsAwarded),
          engine::Boxed(result.categoryCoins),
          engine::Boxed(result.coinsBeforeCategory),
          engine::Boxed(result.coinsAfterCategory),
          engine::Boxed(result.extraWords),
          engine::Boxed(result.coinsBeforeExtraWords),
          engine::Boxed(result.coinsAfterExtraWords),
          engine::Boxed(result.isLastLevel)};
}

}  // namespace Vellum
