// End to end: the daily prize wheel in the real program, headless on the simulated clock. The
// second session opens it, as the built-in configuration has it; a spin comes to rest on a prize,
// collecting it pays it, a video doubles it, local midnight brings the new day's spins while the
// game runs, and what the next start finds in the save file, the preferences and the analytics
// files is what counts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempFolder.h"
#include "support/RunWordgame.h"
#include "support/ZoneScope.h"

namespace app {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::RunWordgame;

class SpinnerPlayTest : public ::testing::Test {
 protected:
  void Play(const std::string& replay, double seconds, const std::string& wallTime = "2024-05-14T12:00:00Z",
            const std::string& extra = "") {
    engine::iotest::WriteFile(folder / "replay.txt", replay);
    testing_support::RunResult run = RunWordgame(
        "--headless --fixed-fps 60 --wall-time " + wallTime + " --assets " + std::string(WORDGAME_ASSETS) +
        " --data-dir " + folder.Path() + " --input " + folder / "replay.txt" + " --seconds " + std::to_string(seconds) +
        extra);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("[error]"))) << run.output;
  }
  engine::JsonNode Read(const std::string& name) {
    return engine::JsonNode::Parse(engine::Files::ReadAll(folder / name).ValueOr(""), name).ValueOr({});
  }

  // Sets a preference between two runs, as the game itself would store it.
  void SetPreference(const std::string& key, int value) {
    engine::DataFolder::SetPath(folder.Path());
    engine::Preferences::Reload();
    engine::Preferences::SetInt(key, value);
    engine::DataFolder::SetPath("");
    engine::Preferences::Reload();
  }
  // The events of the product-analytics file named name, one line each.
  std::vector<engine::JsonNode> Events(const std::string& name) {
    std::vector<engine::JsonNode> events;
    std::istringstream lines(engine::Files::ReadAll(folder / "analytics_product.jsonl").ValueOr(""));
    for (std::string line; std::getline(lines, line);) {
      engine::JsonNode event = engine::JsonNode::Parse(line, "analytics_product.jsonl").ValueOr({});
      if (event["event"].AsString() == name) events.push_back(event);
    }
    return events;
  }

  engine::iotest::TempFolder folder;
};

// The seed decides where the wheel stops: a simulated run keeps the built-in one, and so repeats.
TEST_F(SpinnerPlayTest, ASpinPaysThePrizeItsSeedGivesWhenCollected) {
  struct Case {
    const char* seed;  // the second session's option, "" for the built-in seed
    int coins;
    bool discount;
  };
  const Case cases[] = {{"", 700, false}, {" --seed 1", 525, false}, {" --seed 3", 500, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry, ec);
    Play("", 1);
    EXPECT_EQ(Read("prefs.json")["session_count"].AsInt(), 1);  // the wheel is offered from the second
    // The wheel opens 0.3 s after the home screen; it turns for a few seconds; the prize is collected.
    Play("1 click spin/spinButton\n11 click collectButton\n", 12, "2024-05-14T12:00:00Z", c.seed);
    const engine::JsonNode prefs = Read("prefs.json");
    EXPECT_EQ(prefs["spinner_count"].AsInt(), 1);
    EXPECT_EQ(prefs["spinner_date"].AsString(), "1715644800");       // that day's midnight
    EXPECT_EQ(prefs["spinner_skip_time"].AsString(), "1715688601");  // ten minutes after the spin
    EXPECT_EQ(Read("save.json")["save"]["coins"].AsInt(), c.coins);  // 200, 25 or half-price hints
    EXPECT_EQ(prefs.HasMember("discount_end_time"), c.discount);
  }
}

TEST_F(SpinnerPlayTest, AVideoDoublesThePrize) {
  Play("", 1);
  // The video earns its reward after 15 s; its close button brings the doubled prize, which pays.
  Play("1 click spin/spinButton\n7.6 click claimX2Button\n24 click adCloseButton\n"
       "26 click spin_reward_x2/closeButton\n",
       28);
  ASSERT_EQ(Events("action_start_spinner_1").size(), 1u);
  const std::vector<engine::JsonNode> claims = Events("action_spin_reward_claimed");
  ASSERT_EQ(claims.size(), 1u);
  const engine::JsonNode& claim = claims[0]["properties"];
  EXPECT_EQ(claim["x2"].AsString(), "True");
  // The run's seed stops the wheel on the 200 coins: twice the prize is paid, and only twice.
  EXPECT_EQ(claim["reward_type"].AsString(), "coins");
  EXPECT_EQ(claim["count"].AsString(), "200");
  EXPECT_EQ(Read("save.json")["save"]["coins"].AsInt(), 900);
  EXPECT_FALSE(Read("prefs.json").HasMember("discount_end_time"));
}

// A session that runs across a local midnight: the new day's spins come at midnight, without a
// restart, and a day lasts 23 or 25 hours across a daylight-saving change.
TEST_F(SpinnerPlayTest, LocalMidnightBringsTheNewDaysSpinsWhileTheGameRuns) {
  testing_support::ZoneScope berlin("Europe/Berlin");
  struct Case {
    const char* what;
    const char* firstRun;   // local time of the first session
    const char* secondRun;  // local time of the second: ten seconds before the hour
    int count;              // "spinner_count" after a spin two seconds past the hour
    const char* date;       // "spinner_date" then: the local midnight of the day
    const char* skipTime;   // "spinner_skip_time" then, "" when none is stored
  };
  const Case cases[] = {
      {"a summer midnight", "2024-05-14T23:58:00", "2024-05-14T23:59:50", 1, "1715724000", "1715724602"},
      {"the end of the 25-hour day", "2024-10-27T23:58:00", "2024-10-27T23:59:50", 1, "1730070000", "1730070602"},
      {"the lost hour is no new day", "2024-03-31T01:58:00", "2024-03-31T01:59:50", 2, "1711839600", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry, ec);
    Play("", 1, c.firstRun);
    // One spin used already that day: the wheel opens itself and waits for the second.
    SetPreference("spinner_count", 1);
    Play("12 click spin/spinButton\n", 14, c.secondRun);
    const engine::JsonNode prefs = Read("prefs.json");
    EXPECT_EQ(prefs["spinner_count"].AsInt(), c.count);
    EXPECT_EQ(prefs["spinner_date"].AsString(), c.date);
    EXPECT_EQ(prefs["spinner_skip_time"].AsString(), c.skipTime);
  }
}

}  // namespace
}  // namespace app
