// End to end: numbers at the limits of what the files may hold, in the real program on the
// simulated clock (and under the sanitizers in CI). Level 1 (BAG down, GAB across, a coin on two of
// its cells) is played through; what counts is the save file and what the next start says of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "engine/io/TempFolder.h"
#include "support/RunWordgame.h"

namespace app {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::RunResult;
using testing_support::RunWordgame;

// Both words of level 1, then long enough for the popup's points to count up and its coins to fly.
constexpr const char* kLevelOne = "1 click playButton\n2 word BAG\n2.8 word GAB\n";
constexpr double kLevelOneSeconds = 7;

class LimitsRunTest : public ::testing::Test {
 protected:
  LimitsRunTest() {
    // The prize wheel and the start-of-play interstitial stay out of the way.
    engine::iotest::WriteFile(data + "/remote_config.json",
                              R"({"is_spinner_enabled": false, "when_show_first_start_interstitial": 99})");
    engine::iotest::WriteFile(folder / "level1.txt", kLevelOne);
  }

  RunResult Play(double seconds, const std::string& assets = WORDGAME_ASSETS) {
    RunResult run = RunWordgame("--headless --fixed-fps 60 --assets " + assets + " --data-dir " + data +
                                " --input " + folder / "level1.txt" + " --seconds " + std::to_string(seconds));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return run;
  }
  engine::JsonNode GameRecord() {
    const std::string text = engine::Files::ReadAll(data + "/save.json").ValueOr("");
    return engine::JsonNode::Parse(text, "save.json").ValueOr({})["save"];
  }
  // The shipped assets with a catalogue of one category holding level 1 alone, paying prize.
  std::string AssetsWithPrize(const std::string& prize) {
    const std::string assets = folder / "assets";
    std::filesystem::create_directories(assets);
    for (const char* part : {"backgrounds", "levels", "sounds", "spinner", "strings", "words"}) {
      std::filesystem::create_directory_symlink(std::string(WORDGAME_ASSETS) + "/" + part, assets + "/" + part);
    }
    engine::iotest::WriteFile(assets + "/catalogue.json",
                              R"({"packs":[{"packName":"FOREST","background":"backgrounds/forest.png","categoryInfos":[)"
                              R"({"displayName":"Seedling","coinsAwarded":)" +
                                  prize + R"(,"levelFiles":["levels/forest/forest_1_1.json"]}]}]})");
    return assets;
  }

  engine::iotest::TempFolder folder;
  std::string data = folder / "data";
};

// Points, balance and the ad counter at the int limit stay there through a completed level (the
// level-complete popup counts the points up from the limit), and the next start reads its own save
// as sound.
TEST_F(LimitsRunTest, CountsAtTheIntLimitStayThereThroughACompletedLevel) {
  engine::iotest::WriteFile(data + "/save.json",
                            R"({"save":{"version":2,"levels":[],"coins":2147483647,"game_points":2147483647,)"
                            R"("num_levels_till_ad_shown":2147483647,"last_completed_level_number":0}})");
  const RunResult run = Play(kLevelOneSeconds);
  EXPECT_THAT(run.output, Not(HasSubstr("[error]"))) << run.output;
  const engine::JsonNode record = GameRecord();
  EXPECT_EQ(record["last_completed_level_number"].AsInt(), 1);
  EXPECT_EQ(record["coins"].AsInt(), 2147483647);
  EXPECT_EQ(record["game_points"].AsInt(), 2147483647);
  EXPECT_EQ(record["num_levels_till_ad_shown"].AsInt(), 2147483647);

  const RunResult next = Play(1);
  EXPECT_THAT(next.output, Not(HasSubstr("[error]"))) << next.output;
  EXPECT_FALSE(std::filesystem::exists(data + "/save.json.bad"));
}

// A bonus-word count no int can hold is damage: the entry is skipped, the file kept aside, and
// the level pays its two coin cells, not the largest balance there is.
TEST_F(LimitsRunTest, ABonusWordCountPastTheIntRangeIsDamageAndPaysNothing) {
  const std::string save =
      R"({"save":{"version":2,"levels":[{"id":"forest_1_1","data":{"found_words":[],"hint_indices":[],)"
      R"("character_grid":[],"extra_words":1e300}}],"coins":500,"game_points":0,"num_levels_till_ad_shown":0,)"
      R"("last_completed_level_number":0}})";
  engine::iotest::WriteFile(data + "/save.json", save);
  const RunResult run = Play(kLevelOneSeconds);
  EXPECT_EQ(run.output, "[error] [GameRecordStore] " + data + "/save.json: the game record \"save\" is damaged: level "
                        "entry 1 (\"forest_1_1\") has an \"extra_words\" that is not a whole number in the int range; "
                        "skipped; kept a copy as " + data + "/save.json.bad.\n");
  EXPECT_EQ(engine::Files::ReadAll(data + "/save.json.bad").ValueOr(""), save);
  EXPECT_EQ(GameRecord()["coins"].AsInt(), 502);
}

// The largest bonus-word count an int holds pays up to the largest balance, and the popup flies a
// few coins for it rather than one for each.
TEST_F(LimitsRunTest, ABonusWordCountAtTheIntLimitPaysUpToTheLimit) {
  engine::iotest::WriteFile(
      data + "/save.json",
      R"({"save":{"version":2,"levels":[{"id":"forest_1_1","data":{"found_words":[],"hint_indices":[],)"
      R"("character_grid":[],"extra_words":2147483647}}],"coins":500,"game_points":0,"num_levels_till_ad_shown":0,)"
      R"("last_completed_level_number":0}})");
  const RunResult run = Play(kLevelOneSeconds);
  EXPECT_THAT(run.output, Not(HasSubstr("[error]"))) << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("[exception]"))) << run.output;
  EXPECT_EQ(GameRecord()["coins"].AsInt(), 2147483647);
}

// A category prize below 0 is refused where the catalogue is read: completing the category leaves
// the balance as it was, and the checker fails the catalogue naming the category.
TEST_F(LimitsRunTest, ANegativeCategoryPrizeIsRefusedAndTakesNoCoins) {
  const std::string assets = AssetsWithPrize("-600");
  const std::string refusal = assets + "/catalogue.json: category \"Seedling\" of pack \"FOREST\": coinsAwarded -600 "
                                       "is not a whole number of coins from 0 to 10000; the category pays no coins";
  const RunResult check = RunWordgame("--check-assets " + assets);
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_EQ(check.output, refusal + "\n");

  const RunResult run = Play(kLevelOneSeconds, assets);
  EXPECT_THAT(run.output, HasSubstr("[error] [CatalogueLoader] " + refusal + "\n")) << run.output;
  const engine::JsonNode record = GameRecord();
  EXPECT_EQ(record["last_completed_level_number"].AsInt(), 1);
  EXPECT_EQ(record["coins"].AsInt(), 502);
  const RunResult next = Play(1, assets);
  EXPECT_THAT(next.output, Not(HasSubstr("[GameRecordStore]"))) << next.output;
}

}  // namespace
}  // namespace app
