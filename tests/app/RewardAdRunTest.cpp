// End to end: the video button in the out-of-coins popup, pressed by name in a replay while the
// game screen's button of the same name sits under the popup, grants the test coins through
// "reward_ad_granted", and the save holds the new balance.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/io/TempFolder.h"
#include "support/RunWordgame.h"

namespace app {
namespace {

using testing::HasSubstr;

TEST(RewardAdRunTest, TheOutOfCoinsPopupsVideoButtonGrantsTheTestCoins) {
  engine::iotest::TempFolder folder;
  engine::iotest::WriteFile(folder / "sdk_settings.json", R"({"reward_ad_test_mode": true})");
  engine::iotest::WriteFile(folder / "save.json",
                            R"({"save":{"version":2,"levels":[],"coins":5,"game_points":0,)"
                            R"("num_levels_till_ad_shown":0,"last_completed_level_number":0}})");
  engine::iotest::WriteFile(folder / "replay.txt",
                            "0.5 click playButton\n"
                            "1.5 click ShowHint\n"          // 10 coins: "not_enough_coins"
                            "2.5 click showRewardAdButton\n"  // the popup's, over the screen's
                            "3.5 click claimButton\n");
  testing_support::RunResult run =
      testing_support::RunWordgame("--headless --fixed-fps 60 --seconds 5 --assets " + std::string(WORDGAME_ASSETS) +
                                   " --data-dir " + folder.Path() + " --input " + folder / "replay.txt");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(engine::iotest::ReadFile(folder / "save.json"), HasSubstr("\"coins\":55"));
}

}  // namespace
}  // namespace app
