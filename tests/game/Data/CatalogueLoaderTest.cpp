// Reading the catalogue: packs, colours and level file texts in file order, and what happens to
// files that cannot be read.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/Data/CatalogueLoader.h"

namespace Vellum {
namespace {

const std::string kFixtures = std::string(WORDGAME_TEST_FIXTURES) + "/game/fixtures";

TEST(CatalogueLoaderTest, ReadsPacksCategoriesAndLevelTextsInFileOrder) {
  engine::LogCapture log;
  std::vector<CatalogueLoader::Problem> problems;
  std::vector<PackInfo> packs = CatalogueLoader::Load(kFixtures + "/catalogue", &problems);

  ASSERT_EQ(packs.size(), 2u);
  const PackInfo& first = packs[0];
  EXPECT_EQ(first.packName, "FIRST");
  EXPECT_EQ(first.categoryColor, engine::Color::FromBytes(0x10, 0x20, 0x30));
  EXPECT_EQ(first.backgroundColor, engine::Color::FromBytes(0x10, 0x20, 0x30, 0x80));
  EXPECT_EQ(first.color, engine::Color::White());  // "teal" is no colour: default, with a warning
  EXPECT_EQ(first.backgroundPath, "backgrounds/first.png");
  ASSERT_EQ(first.categoryInfos.size(), 2u);

  const CategoryInfo& alpha = first.categoryInfos[0];
  EXPECT_EQ(alpha.displayName, "Alpha");
  EXPECT_EQ(alpha.coinsAwarded, 25);
  ASSERT_EQ(alpha.levelFiles.size(), 3u);
  EXPECT_EQ(alpha.levelFiles[0].path, "levels/one.json");
  ASSERT_FALSE(alpha.levelFiles[0].IsNull());
  EXPECT_NE(alpha.levelFiles[0].contents->find("\"good_grid\""), std::string::npos);
  // A missing file keeps its place, so the levels after it keep their numbers.
  EXPECT_EQ(alpha.levelFiles[1].path, "levels/missing.json");
  EXPECT_TRUE(alpha.levelFiles[1].IsNull());
  EXPECT_FALSE(alpha.levelFiles[2].IsNull());
  EXPECT_TRUE(alpha.LevelDatas.empty());  // numbering the levels is the catalogue owner's step
  EXPECT_TRUE(first.categoryInfos[1].levelFiles.empty());

  const PackInfo& second = packs[1];
  EXPECT_EQ(second.color, engine::Color::White());  // absent: default, no warning
  ASSERT_EQ(second.categoryInfos.at(0).levelFiles.size(), 2u);
  EXPECT_TRUE(second.categoryInfos[0].levelFiles[1].IsNull());  // "../outside.json" is never read

  EXPECT_EQ(log.Count(engine::LogLevel::Error, "levels/missing.json"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "../outside.json"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"teal\""), 1);
  EXPECT_EQ(problems.size(), 3u);
}

TEST(CatalogueLoaderTest, BrokenOrMissingCatalogueGivesNoPacksAndOneError) {
  for (const std::string& dir : {kFixtures + "/catalogue_broken", kFixtures + "/no_such_folder"}) {
    engine::LogCapture log;
    EXPECT_TRUE(CatalogueLoader::Load(dir).empty()) << dir;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << dir;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "catalogue.json"), 1) << dir;
  }
}

TEST(CatalogueLoaderTest, CatalogueWithoutPacksArrayIsAnError) {
  engine::LogCapture log;
  EXPECT_TRUE(CatalogueLoader::Parse(R"({"pack":[]})", "catalogue.json", kFixtures).empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"packs\""), 1);
}

}  // namespace
}  // namespace Vellum
