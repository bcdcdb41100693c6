// The ordered catalogue: pack order, numbering across packs, locking and completion, and the
// searches for the next level to play, which step over levels that cannot be played.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Data/LevelCatalogue.h"
#include "game/Rules/RulesTestLevels.h"

namespace Vellum {
namespace {

using namespace test_levels;

std::vector<std::string> Names(const LevelCatalogue& catalogue) {
  std::vector<std::string> names;
  for (const PackInfo& pack : catalogue.PackInfos()) names.push_back(pack.packName);
  return names;
}

std::vector<PackInfo> ForestCityDesert() {
  return {Pack("FOREST", {ListCategory("f1", 3), ListCategory("f2", 4)}), Pack("CITY", {ListCategory("c1", 2)}),
          Pack("DESERT", {ListCategory("d1", 2)})};
}

TEST(CatalogueProgressionTest, PackOrderPicksAndOrdersPacksByExactName) {
  struct Case {
    const char* order;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"CITY,FOREST", {"CITY", "FOREST"}},
      {"CITY,forest, FOREST,DESERT", {"CITY", "DESERT"}},  // case and blanks matter
      {"CITY,,DESERT,", {"CITY", "DESERT"}},               // empty pieces name nothing
      {"DESERT,CITY,DESERT,CITY", {"DESERT", "CITY"}},     // a repeated name counts once
  };
  for (const Case& c : cases) {
    LevelCatalogue catalogue;
    catalogue.Build(ForestCityDesert(), c.order);
    EXPECT_EQ(Names(catalogue), c.expected) << c.order;
  }

  LevelCatalogue catalogue;
  catalogue.Build(ForestCityDesert(), "CITY,FOREST");
  EXPECT_EQ(catalogue.LevelCount(), 9);  // DESERT is not part of the game
  EXPECT_EQ(catalogue.LevelByNumber(1).packInfo->packName, "CITY");
}

TEST(CatalogueProgressionTest, OrderNamingNoPackFallsBackToTheBuiltInOrder) {
  engine::LogCapture log;
  LevelCatalogue catalogue;
  catalogue.Build(ForestCityDesert(), "MARS,VENUS");
  EXPECT_EQ(Names(catalogue), (std::vector<std::string>{"FOREST", "CITY", "DESERT"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "MARS,VENUS"), 1);

  // Packs the built-in order does not know either are still played, in catalogue order.
  LevelCatalogue other;
  other.Build({Pack("B", {ListCategory("b", 1)}), Pack("A", {ListCategory("a", 1)})}, "");
  EXPECT_EQ(Names(other), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "built-in pack order"), 1);
}

TEST(CatalogueProgressionTest, LevelsAreNumberedAcrossCategoriesAndPacksWithoutParsing) {
  LevelCatalogue catalogue;
  catalogue.Build(ForestCityDesert(), "FOREST,CITY");
  const auto& forest = catalogue.PackInfos()[0];
  ASSERT_EQ(forest.categoryInfos[0].LevelDatas.size(), 3u);
  EXPECT_EQ(forest.categoryInfos[0].LevelDatas[2]->GameLevelNumber, 3);
  EXPECT_EQ(forest.categoryInfos[1].LevelDatas[0]->GameLevelNumber, 4);
  EXPECT_EQ(forest.categoryInfos[1].LevelDatas[3]->GameLevelNumber, 7);
  const auto& city = catalogue.PackInfos()[1].categoryInfos[0].LevelDatas[0];
  EXPECT_EQ(city->GameLevelNumber, 8);
  EXPECT_EQ(city->PackIndex, 1);
  EXPECT_EQ(city->CategoryIndex, 0);
  EXPECT_EQ(city->LevelIndex, 0);
  EXPECT_EQ(city->CategoryLevelNumber, 1);
  for (const auto& at : catalogue.Levels()) EXPECT_FALSE(at.levelData->IsLoaded());
}

TEST(CatalogueProgressionTest, LockingAndCompletionFollowTheHighestCompletedLevel) {
  LevelCatalogue catalogue;
  catalogue.Build(ForestCityDesert(), "FOREST,CITY");
  const LevelData& one = *catalogue.LevelByNumber(1).levelData;
  const LevelData& two = *catalogue.LevelByNumber(2).levelData;
  EXPECT_FALSE(catalogue.IsLevelLocked(one, 0));
  EXPECT_TRUE(catalogue.IsLevelLocked(two, 0));
  EXPECT_FALSE(catalogue.IsLevelCompleted(one, 0));
  EXPECT_FALSE(catalogue.IsLevelLocked(two, 1));
  EXPECT_TRUE(catalogue.IsLevelCompleted(one, 1));

  const PackInfo& forest = catalogue.PackInfos()[0];
  const PackInfo& city = catalogue.PackInfos()[1];
  EXPECT_FALSE(catalogue.IsCategoryLocked(forest.categoryInfos[1], 3));
  EXPECT_TRUE(catalogue.IsCategoryLocked(forest.categoryInfos[1], 2));
  EXPECT_TRUE(catalogue.IsCategoryCompleted(forest.categoryInfos[0], 3));
  EXPECT_FALSE(catalogue.IsPackCompleted(forest, 6));
  EXPECT_TRUE(catalogue.IsPackCompleted(forest, 7));
  EXPECT_TRUE(catalogue.IsPackLocked(city, 6));
  EXPECT_FALSE(catalogue.IsPackLocked(city, 7));
  EXPECT_FALSE(catalogue.IsLastLevelInGameCompleted(8));
  EXPECT_TRUE(catalogue.IsLastLevelInGameCompleted(9));
}

TEST(CatalogueProgressionTest, AnyHighestCompletedNumberFromASaveIsAnsweredWithoutWrapping) {
  LevelCatalogue catalogue;
  catalogue.Build(ForestCityDesert(), "FOREST,CITY");  // levels 1..9
  const LevelData& last = *catalogue.LevelByNumber(9).levelData;
  struct Case {
    int lastCompleted;
    int next;
    bool lastLocked;
  };
  const Case cases[] = {
      {2147483647, 2147483647, false},  // the largest int: nothing after it, and it stays positive
      {2147483646, 2147483647, false},
      {9, 10, false},
      {-2147483647 - 1, 1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(catalogue.NextUnplayedLevelNumber(c.lastCompleted), c.next) << c.lastCompleted;
    EXPECT_EQ(catalogue.IsLevelLocked(last, c.lastCompleted), c.lastLocked) << c.lastCompleted;
  }
}

TEST(CatalogueProgressionTest, EmptyCategoriesAreNeitherLockedNorCompleted) {
  LevelCatalogue catalogue;
  catalogue.Build({Pack("A", {ListCategory("a", 1), Category("empty", 0, {})})}, "A");
  const CategoryInfo& empty = catalogue.PackInfos()[0].categoryInfos[1];
  EXPECT_FALSE(catalogue.IsCategoryLocked(empty, 0));
  EXPECT_FALSE(catalogue.IsCategoryCompleted(empty, 100));
  // The pack ends with an empty category, so the game never counts as finished.
  EXPECT_FALSE(catalogue.IsLastLevelInGameCompleted(100));
}

TEST(CatalogueProgressionTest, NextLevelCrossesCategoryAndPackEndsAndSkipsEmptyCategories) {
  LevelCatalogue catalogue;
  catalogue.Build({Pack("A", {ListCategory("a1", 2), Category("empty", 0, {}), ListCategory("a2", 1)}),
                   Pack("B", {Category("none", 0, {}), ListCategory("b1", 1)})},
                  "A,B");
  auto next = [&](int n) {
    auto at = catalogue.NextPlayableAfter(*catalogue.LevelByNumber(n).levelData);
    return at ? at.levelData->Id() : std::string("home");
  };
  EXPECT_EQ(next(1), "a1_2");
  EXPECT_EQ(next(2), "a2_1");  // past the category end and over the empty category
  EXPECT_EQ(next(3), "b1_1");  // past the pack end and over the pack's empty first category
  EXPECT_EQ(next(4), "home");
  EXPECT_TRUE(catalogue.IsLastLevel(*catalogue.LevelByNumber(4).levelData));
  EXPECT_FALSE(catalogue.IsLastLevel(*catalogue.LevelByNumber(3).levelData));
}

TEST(CatalogueProgressionTest, UnplayableLevelsKeepTheirNumbersAndAreSteppedOver) {
  engine::LogCapture log;
  LevelCatalogue catalogue;
  catalogue.Build({Pack("A", {Category("c", 30,
                                        {ListLevel("l1", "TEA", {"TEA"}), std::nullopt, std::string("{not json"),
                                         ListLevel("l4", "TEA", {"TEA"}), ListLevel("l5", "TEA", {})})})},
                  "A");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Null level file in category: c"), 1);
  ASSERT_EQ(catalogue.LevelCount(), 5);
  EXPECT_EQ(catalogue.LevelByNumber(4).levelData->Id(), "l4");

  EXPECT_EQ(catalogue.FirstPlayableFrom(2).levelData->Id(), "l4");
  EXPECT_EQ(catalogue.NextPlayableAfter(*catalogue.LevelByNumber(1).levelData).levelData->Id(), "l4");
  EXPECT_EQ(catalogue.NextUnplayedLevelNumber(1), 4);
  // Level 4's only unplayed predecessors cannot be played, so it is open after level 1.
  EXPECT_FALSE(catalogue.IsLevelLocked(*catalogue.LevelByNumber(4).levelData, 1));
  EXPECT_TRUE(catalogue.IsLevelLocked(*catalogue.LevelByNumber(4).levelData, 0));
  // Level 5 has no answer words: nothing follows level 4, and finishing 4 finishes the category.
  EXPECT_FALSE(catalogue.FirstPlayableFrom(5));
  EXPECT_TRUE(catalogue.IsLastLevel(*catalogue.LevelByNumber(4).levelData));
  EXPECT_FALSE(catalogue.IsCategoryCompleted(catalogue.PackInfos()[0].categoryInfos[0], 3));
  EXPECT_TRUE(catalogue.IsCategoryCompleted(catalogue.PackInfos()[0].categoryInfos[0], 4));
  EXPECT_TRUE(catalogue.IsLastLevelInGameCompleted(4));
  EXPECT_EQ(catalogue.NextUnplayedLevelNumber(4), 5);
  // The missing file is known without parsing its empty text.
  EXPECT_FALSE(catalogue.LevelByNumber(2).levelData->IsLoaded());
}

// The levels parse when first asked about; a file set with a fault in every file logs the first
// five refusals, and the count of the rest once the catalogue is asked to finish its reports.
TEST(CatalogueProgressionTest, AFaultInEveryLevelFileLogsFiveLinesAndTheCountOfTheRest) {
  std::vector<std::optional<std::string>> files(12, std::string(R"({"id":5,"letters":7})"));
  files.push_back(std::nullopt);
  files.push_back(std::nullopt);
  LevelCatalogue catalogue;
  engine::LogCapture log;
  catalogue.Build({Pack("P", {Category("broken", 0, files)})}, "P");
  EXPECT_EQ(catalogue.FirstPlayableFrom(1).levelData, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "[LevelData] Level file levels/broken_"), 5);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Null level file in category: broken"), 2);
  EXPECT_EQ(log.Lines().size(), 7u);
  catalogue.FinishReports();
  ASSERT_EQ(log.Lines().size(), 8u);
  EXPECT_EQ(log.Lines()[7].level, engine::LogLevel::Error);
  EXPECT_EQ(log.Lines()[7].text, "[LevelData] 7 more problems with the catalogue's level files are not logged; "
                                 "wordgame --check-assets lists them all");
  // Nothing new was held back since.
  catalogue.FinishReports();
  EXPECT_EQ(log.Lines().size(), 8u);
}

}  // namespace
}  // namespace Vellum
