// End to end: the daily prize wheel in the real program, headless on the simulated clock. The
// second session opens it, as the built-in configuration has it; a spin comes to rest on a prize,
// collecting it pays it, and what the next start finds in the save file and the preferences is
// what counts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "engine/io/TempFolder.h"
#include "support/RunWordgame.h"

namespace app {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::RunWordgame;

class SpinnerPlayTest : public ::testing::Test {
 protected:
  void Play(const std::string& replay, double seconds) {
    engine::iotest::WriteFile(folder / "replay.txt", replay);
    testing_support::RunResult run = RunWordgame(
        "--headless --fixed-fps 60 --wall-time 2024-05-14T12:00:00Z --assets " + std::string(WORDGAME_ASSETS) +
        " --data-dir " + folder.Path() + " --input " + folder / "replay.txt" + " --seconds " + std::to_string(seconds));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("[error]"))) << run.output;
  }
  engine::JsonNode Read(const std::string& name) {
    return engine::JsonNode::Parse(engine::Files::ReadAll(folder / name).ValueOr(""), name).ValueOr({});
  }

  engine::iotest::TempFolder folder;
};

TEST_F(SpinnerPlayTest, ASpinPaysItsPrizeWhenCollected) {
  Play("", 1);
  EXPECT_EQ(Read("prefs.json")["session_count"].AsInt(), 1);  // the wheel is offered from the second
  // The wheel opens 0.3 s after the home screen; it turns for a few seconds; the prize is collected.
  Play("1 click spin/spinButton\n11 click collectButton\n", 12);
  const engine::JsonNode prefs = Read("prefs.json");
  EXPECT_EQ(prefs["spinner_count"].AsInt(), 1);
  EXPECT_EQ(prefs["spinner_date"].AsString(), "1715644800");             // that day's midnight
  EXPECT_EQ(prefs["spinner_skip_time"].AsString(), "1715688601");        // ten minutes after the spin
  const int coins = Read("save.json")["save"]["coins"].AsInt();
  if (prefs.HasMember("discount_end_time")) {
    EXPECT_EQ(coins, 500);
  } else {
    EXPECT_THAT(coins, testing::AnyOf(525, 550, 600, 700));  // the wheel's coin prizes
  }
}

}  // namespace
}  // namespace app
