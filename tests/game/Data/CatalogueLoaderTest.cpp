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
  std::vector<PackInfo> packs = CatalogueLoader::Load(kFixtures + "/catalogue", &problems).Value();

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

// The failure names the file for the caller's one log line; the loader logs nothing of its own.
TEST(CatalogueLoaderTest, ABrokenMissingOrPacklessCatalogueFailsNamingTheFile) {
  struct Case {
    std::string dir;
    const char* reason;
  };
  const Case cases[] = {
      {kFixtures + "/catalogue_broken", ": not valid JSON: "},
      {kFixtures + "/no_such_folder", ": cannot be read (No such file or directory)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    engine::LogCapture log;
    std::vector<CatalogueLoader::Problem> problems;
    engine::Result<std::vector<PackInfo>> packs = CatalogueLoader::Load(c.dir, &problems);
    ASSERT_FALSE(packs.Ok());
    EXPECT_EQ(packs.Error().rfind(c.dir + "/catalogue.json" + c.reason, 0), 0u) << packs.Error();
    ASSERT_EQ(problems.size(), 1u);  // also a problem, for the asset checker
    EXPECT_EQ(problems[0].path, "catalogue.json");
    EXPECT_EQ(log.Lines().size(), 0u);
  }
  engine::Result<std::vector<PackInfo>> packless =
      CatalogueLoader::Parse(R"({"pack":[]})", "catalogue.json", kFixtures);
  EXPECT_EQ(packless.Error(), kFixtures + "/catalogue.json: has no \"packs\" array");
}

}  // namespace
}  // namespace Vellum
