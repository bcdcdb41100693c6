// What completing a level pays: the points table, the category and bonus-word coins, the popup
// payload, and a replay of a completed level.
#include <gtest/gtest.h>

#include "game/Data/GameRecord.h"
#include "game/Data/LevelCatalogue.h"
#include "game/Rules/LevelCompletion.h"
#include "game/Rules/RulesTestLevels.h"

namespace Vellum {
namespace {

using namespace test_levels;

// Points are the number of letters times a factor that grows with the level number: 1 up to level
// 2, 2 from level 3, 3 from level 7, 4 from level 13 and 5 from level 21. The rows sit on both
// sides of each step: with 5 letters, level 12 pays 15 and level 13 pays 20.
TEST(GameRulesCompletionTest, PointsTable) {
  struct Case {
    int level, letters, points;
  };
  const Case cases[] = {{1, 5, 5}, {2, 5, 5}, {3, 5, 10}, {6, 5, 10}, {7, 5, 15},
                        {7, 6, 18}, {12, 5, 15}, {13, 5, 20}, {20, 4, 16}, {21, 4, 20}};
  // The arguments run letters first, then level, the reverse of the order in the table. Both are
  // int, so a swap would compile.
  for (const Case& c : cases) EXPECT_EQ(LevelCompletion::PointsForLevel(c.letters, c.level), c.points) << c.level;
}

class GameRulesLevelCompletionTest : public ::testing::Test {
 protected:
  // Category "a" of two levels (50 coins when finished), then category "b" of one.
  GameRulesLevelCompletionTest() { catalogue.Build({Pack("P", {ListCategory("a", 2, 50), ListCategory("b", 1, 70)})}, "P"); }

  // Numbers run on across categories: 1 and 2 are in "a", 3 is in "b". The record is shared
  // between the game state and the returned level, so a test can still edit it through the level,
  // and it outlives its removal from the state on completion.
  ActiveLevel Start(int n) {
    LevelCatalogue::Position at = catalogue.LevelByNumber(n);
    auto record = std::make_shared<LevelSaveData>(*at.levelData);
    state.Put(at.levelData->Id(), record);
    return ActiveLevel{at.packInfo, at.categoryInfo, at.levelData, record};
  }

  LevelCatalogue catalogue;
  GameRecord state;
};

// The payload is a positional list of mixed types, so the caller must name the right one: slot 0
// is the level, slots 1 and 10 are bool, and slots 2 to 9 are int.
template <class T>
T At(const engine::BoxedArray& payload, size_t i) {
  return payload.at(i).Get<T>(T{}, "payload");
}

TEST_F(GameRulesLevelCompletionTest, LastLevelOfACategoryPaysCategoryAndBonusCoins) {
  state.coins = 120;
  state.gamePoints = 7;
  // Makes level 2 the next one to complete; a number of 2 or more would turn this into a replay.
  state.lastCompletedLevelNumber = 1;
  ActiveLevel level = Start(2);
  level.levelSaveData->extraWords = 2;

  const auto result = LevelCompletion::CompleteLevel(level, catalogue, state, 1);
  const engine::BoxedArray payload = LevelCompletion::Payload(level, result);
  // Stops the test if the size is wrong, because the slots are read by index below.
  ASSERT_EQ(payload.size(), 11u);
  EXPECT_EQ(At<ActiveLevel>(payload, 0).levelData, level.levelData);
  EXPECT_FALSE(At<bool>(payload, 1));
  EXPECT_EQ(At<int>(payload, 2), 7);
  EXPECT_EQ(At<int>(payload, 3), 3);  // "TEA", level 2: 3 x 1
  EXPECT_EQ(At<int>(payload, 4), 50);
  // Coins run 120, then 170 with the category's 50, then 172 with one coin for each of the 2 bonus
  // words. Slots 6 and 8 both hold 170, the end of the first step and the start of the second.
  EXPECT_EQ(At<int>(payload, 5), 120);
  EXPECT_EQ(At<int>(payload, 6), 170);
  EXPECT_EQ(At<int>(payload, 7), 2);
  EXPECT_EQ(At<int>(payload, 8), 170);
  EXPECT_EQ(At<int>(payload, 9), 172);
  EXPECT_FALSE(At<bool>(payload, 10));
  EXPECT_EQ(state.coins, 172);
  EXPECT_EQ(state.gamePoints, 10);
  EXPECT_EQ(state.lastCompletedLevelNumber, 2);
  EXPECT_EQ(state.Find("a_2"), nullptr);  // no longer saved
}

TEST_F(GameRulesLevelCompletionTest, MultiplierAppliesToCategoryAndBonusCoinsButNotToTheShownCategoryAmount) {
  state.coins = 0;
  state.lastCompletedLevelNumber = 1;
  ActiveLevel level = Start(2);
  level.levelSaveData->extraWords = 3;
  const auto result = LevelCompletion::CompleteLevel(level, catalogue, state, 2);
  EXPECT_EQ(result.categoryCoins, 50);
  // 50 x 2 = 100, then 3 bonus words x 2 add 6 to make 106. The category amount itself stays at
  // 50.
  EXPECT_EQ(result.coinsAfterCategory, 100);
  EXPECT_EQ(result.coinsAfterExtraWords, 106);
}

TEST_F(GameRulesLevelCompletionTest, ReplayOfACompletedLevelPaysNothing) {
  state.coins = 40;
  state.gamePoints = 9;
  // Level 2 is not above 3, so completing it is a replay.
  state.lastCompletedLevelNumber = 3;
  ActiveLevel level = Start(2);
  level.levelSaveData->extraWords = 4;
  const auto payload = LevelCompletion::Payload(level, LevelCompletion::CompleteLevel(level, catalogue, state, 1));
  EXPECT_TRUE(At<bool>(payload, 1));
  EXPECT_EQ(At<int>(payload, 2), 9);
  // The coin totals are 0 as well, not the balance of 40; slot 2 alone still carries the player's
  // current points.
  for (size_t i = 3; i <= 9; ++i) EXPECT_EQ(At<int>(payload, i), 0) << i;
  EXPECT_EQ(state.lastCompletedLevelNumber, 3);
  EXPECT_EQ(state.coins, 40);
  EXPECT_EQ(state.gamePoints, 9);
}

TEST_F(GameRulesLevelCompletionTest, FirstLevelOfACategoryPaysPointsOnlyAndTheLastLevelOfTheGameSaysSo) {
  state.coins = 10;
  ActiveLevel first = Start(1);
  const auto result = LevelCompletion::CompleteLevel(first, catalogue, state, 1);
  EXPECT_EQ(result.pointsAwarded, 3);
  EXPECT_EQ(result.categoryCoins, 0);
  // Zero although the player has 10 coins: these totals are filled in when a category is finished,
  // and level 1 does not finish "a".
  EXPECT_EQ(result.coinsBeforeCategory, 0);
  EXPECT_EQ(result.coinsAfterCategory, 0);
  EXPECT_EQ(result.extraWords, 0);
  EXPECT_FALSE(result.isLastLevel);

  // Skips level 2, so that level 3, the last in the catalogue, counts as a first completion.
  state.lastCompletedLevelNumber = 2;
  EXPECT_TRUE(LevelCompletion::CompleteLevel(Start(3), catalogue, state, 1).isLastLevel);
}

TEST_F(GameRulesLevelCompletionTest, CoinsSaturateInsteadOfWrapping) {
  // This is 47 below the largest int. The category pays 50 x 1000 = 50000, so the sum must stop at
  // 2147483647.
  state.coins = 2147483600;
  state.lastCompletedLevelNumber = 1;
  ActiveLevel level = Start(2);
  LevelCompletion::CompleteLevel(level, catalogue, state, 1000);
  EXPECT_EQ(state.coins, 2147483647);
}

}  // namespace
}  // namespace Vellum
