// What completing a level pays: points on a first completion, the category's coins when this
// completion finishes the category, coins for the level's bonus words; and the eleven values the
// level-complete popup is opened with.
#pragma once

#include "engine/core/Boxed.h"
#include "game/Data/ActiveLevel.h"

namespace Vellum {

class GameRecord;
class LevelCatalogue;

class LevelCompletion {
 public:
  // Popup payload, in index order.
  struct Result {
    bool alreadyCompleted = false;
    int pointsBefore = 0;
    int pointsAwarded = 0;
    int categoryCoins = 0;  // the category's coinsAwarded, before the multiplier
    int coinsBeforeCategory = 0;
    int coinsAfterCategory = 0;
    int extraWords = 0;
    int coinsBeforeExtraWords = 0;
    int coinsAfterExtraWords = 0;
    bool isLastLevel = false;
  };

  // Wheel letters times the square root of the level number rounded to the nearest integer:
  // the factor is k for k*k - k < n <= k*k + k.
  static int PointsForLevel(int letterCount, int gameLevelNumber);

  // Raises the highest completed level, drops the level's progress record and pays what a first
  // completion earns into state.
  static Result CompleteLevel(const ActiveLevel& level, const LevelCatalogue& catalogue, GameRecord& state,
                              int coinsMultiplier);

  // [0] the level, [1] already completed, [2] points before, [3] points awarded, [4] category
  // coins, [5]/[6] coins before/after them, [7] bonus words, [8]/[9] coins before/after them,
  // [10] last level of the game.
  static engine::BoxedArray Payload(const ActiveLevel& level, const Result& result);
};

}  // namespace Vellum
