// End to end: the real program, headless on the simulated clock, plays level 1 by replay on a
// fresh data folder; both back ends' files then hold the home and game screens' views and the
// level's start and completion, in order, with the run's own times, and a second run of the same
// replay and start time writes them again byte for byte. "scr_splash" is not among them: the
// services come up on the first frame, before the dispatcher exists, so it is dropped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "engine/io/TempFolder.h"
#include "support/RunWordgame.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Level 1 (GBA) is a grid of BAG and GAB; the level-complete popup opens half a second after GAB.
constexpr const char* kReplay = "1.0 click playButton\n2.0 word BAG\n2.8 word GAB\n";

class AnalyticsRunTest : public ::testing::Test {
 protected:
  std::string Play(const std::string& name) {
    const std::string data = folder / name;
    const testing_support::RunResult run =
        testing_support::RunWordgame("--headless --fixed-fps 60 --seconds 4.5 --wall-time 2024-03-31T10:00:00Z --assets " +
                                     std::string(WORDGAME_ASSETS) + " --data-dir " + data + " --input " + folder / "replay.txt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("[error]"))) << run.output;
    return data;
  }

  // Each event line as "TIME NAME" or "TIME NAME {k=v}", from the member that holds the parameters.
  static std::vector<std::string> Events(const std::string& path, const char* parametersMember) {
    std::vector<std::string> events;
    const std::string text = engine::Files::ReadAll(path).ValueOr("");
    size_t start = 0;
    while (start < text.size()) {
      const size_t end = text.find('\n', start);
      const std::string line = text.substr(start, end - start);
      start = end == std::string::npos ? text.size() : end + 1;
      engine::Result<engine::JsonNode> node = engine::JsonNode::Parse(line, path);
      EXPECT_TRUE(node.Ok()) << node.Error();
      if (!node || !node->HasMember("event")) continue;
      std::string event = std::to_string((*node)["time"].AsLong()) + " " + (*node)["event"].AsString();
      const engine::JsonNode parameters = (*node)[parametersMember];
      for (const std::string& key : parameters.Keys()) event += " {" + key + "=" + parameters[key].AsString() + "}";
      events.push_back(event);
    }
    return events;
  }

  engine::iotest::TempFolder folder;
};

TEST_F(AnalyticsRunTest, PlayingLevelOneReportsItsStartAndCompletionToBothBackEndsTheSameInEveryRun) {
  engine::iotest::WriteFile(folder / "replay.txt", kReplay);
  const std::string first = Play("first");
  // 2024-03-31T10:00:00Z is 1711879200000 ms. The home screen shows at 0.317 s and play is pressed
  // at 1 s; each view is reported one frame (16 ms) after its screen or popup shows, the level's
  // start at once. The popup opens at 3.3 s; the game screen's banner makes an impression, which
  // only the app services hear of.
  EXPECT_THAT(Events(first + "/analytics_product.jsonl", "properties"),
              ElementsAre("1711879200333 scr_main_menu", "1711879201000 action_level_1_start",
                          "1711879201000 action_level_start {level=1}", "1711879201016 scr_game",
                          "1711879203300 action_level_1_complete", "1711879203300 action_level_complete {level=1}",
                          "1711879203316 scr_level_complete"));
  EXPECT_THAT(Events(first + "/analytics_app_services.jsonl", "parameters"),
              ElementsAre("1711879200333 scr_main_menu", "1711879201000 action_level_1_start",
                          "1711879201000 action_level_start {level=1}",
                          "1711879201000 ad_impression {ad_platform=ironSource} {ad_source=Simulated network} "
                          "{ad_unit_name=Pocket Bistro} {ad_format=banner} {currency=USD} {value=6e-04}",
                          "1711879201016 scr_game", "1711879203300 action_level_1_complete",
                          "1711879203300 action_level_complete {level=1}", "1711879203316 scr_level_complete"));

  const std::string second = Play("second");
  for (const char* file : {"/analytics_product.jsonl", "/analytics_app_services.jsonl"}) {
    EXPECT_EQ(engine::Files::ReadAll(second + file).ValueOr("second"), engine::Files::ReadAll(first + file).ValueOr("first"))
        << file;
  }
}

}  // namespace
}  // namespace app
