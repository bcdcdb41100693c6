// End to end: remote values that bring the start-of-play interstitial forward to the first
// session. Play shows the advertisement instead of the level; once its countdown is out and its
// close button is clicked, level 1 starts, and both analytics back ends heard of the show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/io/TempFolder.h"
#include "support/RunWordgame.h"

namespace app {
namespace {

using testing::HasSubstr;
using testing::Not;

class StartInterstitialRunTest : public ::testing::Test {
 protected:
  testing_support::RunResult Play(const std::string& replay) {
    engine::iotest::WriteFile(folder / "replay.txt", replay);
    return testing_support::RunWordgame(
        "--headless --fixed-fps 60 --seconds 9 --wall-time 2024-03-31T10:00:00Z --assets " +
        std::string(WORDGAME_ASSETS) + " --data-dir " + data + " --input " + folder / "replay.txt");
  }
  engine::iotest::TempFolder folder;
  std::string data = folder / "data";
};

TEST_F(StartInterstitialRunTest, InTheFirstSessionPlayShowsTheInterstitialAndLevelOneStartsWhenItCloses) {
  engine::iotest::WriteFile(data + "/remote_config.json", R"({"when_show_first_start_interstitial": 1})");
  // A second press lands on the advertisement and changes nothing; the close button shows only
  // after the 5 s countdown.
  const testing_support::RunResult run =
      Play("1.0 click playButton\n1.2 click playButton\n7.0 click adCloseButton\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("[error]"))) << run.output;

  for (const char* file : {"/analytics_app_services.jsonl", "/analytics_product.jsonl"}) {
    const std::string events = engine::Files::ReadAll(data + file).ValueOr("");
    EXPECT_THAT(events, HasSubstr("\"action_is_inter_show\"")) << file;
    // Level 1 starts at the close (7 s after 2024-03-31T10:00:00Z), not at the press, and once.
    const size_t start = events.find(R"({"time":1711879207000,"event":"action_level_1_start")");
    ASSERT_NE(start, std::string::npos) << file << "\n" << events;
    const size_t again = events.find("action_level_1_start", events.find("action_level_1_start", start) + 1);
    EXPECT_EQ(again, std::string::npos) << file;
    EXPECT_THAT(events, Not(HasSubstr("\"action_level_2_start\""))) << file;
  }
}

}  // namespace
}  // namespace app
