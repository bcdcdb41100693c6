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

// A prize outside 0 to the cap would take coins away or pay without end: refused with one line
// naming the file and the category, and the category pays nothing.
TEST(CatalogueLoaderTest, ACategoryPrizeOutsideZeroToTheCapIsRefusedNamingTheCategory) {
  struct Case {
    const char* member;  // the category's "coinsAwarded" as the file writes it; "" when absent
    int coins;
    bool refused;
  };
  const Case cases[] = {
      {"", 0, false},          {"0", 0, false},           {"25", 25, false},     {"10000", 10000, false},
      {"-600", 0, true},       {"-1", 0, true},           {"10001", 0, true},    {"1e23", 0, true},
      {"2147483648", 0, true}, {"2.5", 0, true},          {"\"50\"", 0, true},  {"null", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    const std::string prize = *c.member ? std::string(R"(,"coinsAwarded":)") + c.member : "";
    engine::LogCapture log;
    std::vector<CatalogueLoader::Problem> problems;
    const std::vector<PackInfo> packs =
        CatalogueLoader::Parse(R"({"packs":[{"packName":"DUNES","categoryInfos":[{"displayName":"Ridge")" + prize +
                                   R"(,"levelFiles":[]}]}]})",
                               "catalogue.json", "/assets", &problems)
            .Value();
    EXPECT_EQ(packs.at(0).categoryInfos.at(0).coinsAwarded, c.coins);
    ASSERT_EQ(problems.size(), c.refused ? 1u : 0u);
    ASSERT_EQ(log.Lines().size(), c.refused ? 1u : 0u);
    if (!c.refused) continue;
    EXPECT_EQ(problems[0].path, "catalogue.json");
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, std::string("[CatalogueLoader] /assets/catalogue.json: category \"Ridge\" of pack "
                                               "\"DUNES\": coinsAwarded ") +
                                       (std::string(c.member) == "1e23" ? "1e+23" : c.member) +
                                       " is not a whole number of coins from 0 to 10000; the category pays no coins");
  }
}

// A fault in every entry logs its first five lines and one line with the count of the rest; the
// problems list, which the asset checker prints, keeps them all.
TEST(CatalogueLoaderTest, AFaultInEveryEntryLogsFiveLinesAndTheCountOfTheRest) {
  std::string files;
  for (int i = 0; i < 12; ++i) files += std::string(i ? "," : "") + "\"../outside" + std::to_string(i) + ".json\"";
  engine::LogCapture log;
  std::vector<CatalogueLoader::Problem> problems;
  const std::vector<PackInfo> packs =
      CatalogueLoader::Parse(R"({"packs":[{"packName":"P","categoryInfos":[{"displayName":"C","levelFiles":[)" + files +
                                 "]}]}]}",
                             "catalogue.json", "/assets", &problems)
          .Value();
  EXPECT_EQ(packs.at(0).categoryInfos.at(0).levelFiles.size(), 12u);
  EXPECT_EQ(problems.size(), 12u);
  ASSERT_EQ(log.Lines().size(), 6u);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(log.Lines()[i].text.find("\"../outside" + std::to_string(i) + ".json\"") != std::string::npos);
  EXPECT_EQ(log.Lines()[5].level, engine::LogLevel::Error);
  EXPECT_EQ(log.Lines()[5].text, "[CatalogueLoader] /assets/catalogue.json: 7 more problems with it and its level files "
                                 "are not logged; wordgame --check-assets lists them all");
}

}  // namespace
}  // namespace Vellum
