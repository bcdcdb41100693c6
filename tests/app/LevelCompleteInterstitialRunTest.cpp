// End to end: the interstitials of the level-complete popup's two ways out. Level 1 is played
// through; the next-level button shows one when the remote configuration's cadence makes it due,
// and level 2 starts when it closes; the close button shows one whenever one is ready, and the
// home screen follows its close, reported as the only screen in view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "engine/io/TempFolder.h"
#include "support/RunWordgame.h"

namespace app {
namespace {

using testing::ElementsAre;

// Level 1's two words; the popup is open from about 3 s, the interstitial's close button from 5 s
// after it shows.
constexpr const char* kLevelOne = "1 click playButton\n2 word BAG\n2.8 word GAB\n";

class LevelCompleteInterstitialRunTest : public ::testing::Test {
 protected:
  void Play(const std::string& remoteConfig, const std::string& replay) {
    engine::iotest::WriteFile(data + "/remote_config.json", remoteConfig);
    engine::iotest::WriteFile(folder / "replay.txt", std::string(kLevelOne) + replay);
    const testing_support::RunResult run = testing_support::RunWordgame(
        "--headless --fixed-fps 60 --seconds 13 --wall-time 2024-03-31T10:00:00Z --assets " +
        std::string(WORDGAME_ASSETS) + " --data-dir " + data + " --input " + folder / "replay.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");
  }
  // The product-analytics events from the popup's opening on, as "seconds into the run: name".
  std::vector<std::string> EventsFromThePopup() {
    std::vector<std::string> events;
    std::istringstream lines(engine::Files::ReadAll(data + "/analytics_product.jsonl").ValueOr(""));
    for (std::string line; std::getline(lines, line);) {
      const engine::JsonNode event = engine::JsonNode::Parse(line, "analytics_product.jsonl").ValueOr({});
      const std::string name = event["event"].AsString();
      if (name == "scr_level_complete") events.clear();
      const int64_t millis = event["time"].AsLong() - 1711879200000;
      events.push_back(std::to_string(millis / 1000) + "." + std::to_string(millis % 1000 / 100) + ": " + name);
    }
    return events;
  }

  engine::iotest::TempFolder folder;
  std::string data = folder / "data";
};

TEST_F(LevelCompleteInterstitialRunTest, TheNextLevelButtonShowsTheInterstitialTheCadenceMakesDue) {
  // From the first level-complete popup on, every time: the advertisement first, level 2 at its close.
  Play(R"({"is_spinner_enabled": false, "when_show_first_next_level_interstitial": 1, "show_ads_on_next_level_freq": 1})",
       "6 click nextLevelButton\n11.5 click adCloseButton\n");
  EXPECT_THAT(EventsFromThePopup(), ElementsAre("3.3: scr_level_complete", "11.5: action_level_2_start",
                                                "11.5: action_level_start", "11.5: action_is_inter_show",
                                                "11.7: scr_game"));
  EXPECT_NE(engine::Files::ReadAll(data + "/analytics_app_services.jsonl").ValueOr("").find("\"action_is_inter_show\""),
            std::string::npos);

  // The built-in cadence starts later: level 2 at the press, and nothing for the close to close.
  engine::iotest::TempFolder fresh;
  data = fresh / "data";
  Play(R"({"is_spinner_enabled": false})", "6 click nextLevelButton\n");
  EXPECT_THAT(EventsFromThePopup(),
              ElementsAre("3.3: scr_level_complete", "6.0: action_level_2_start", "6.0: action_level_start", "6.2: scr_game"));
}

TEST_F(LevelCompleteInterstitialRunTest, TheCloseButtonShowsTheInterstitialThenTheHomeScreenAlone) {
  Play(R"({"is_spinner_enabled": false})", "6 click level_complete/closeButton\n11.5 click adCloseButton\n");
  // The home screen is reported as it shows, and again as the screen the closed popup leaves on
  // top: the game screen fading out behind it is not the screen in view.
  EXPECT_THAT(EventsFromThePopup(), ElementsAre("3.3: scr_level_complete", "11.5: action_is_inter_show",
                                                "11.5: scr_main_menu", "11.7: scr_main_menu"));
}

}  // namespace
}  // namespace app
