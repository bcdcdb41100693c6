// One replay, one result: the program's own run (headless, simulated clock) plays a replay that
// spells a bonus word just after the start, again and again while every background job is held
// back as on a loaded machine, and each run leaves the same save file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/GameApp.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/TempFolder.h"

namespace app {
namespace {

// Level 4 (letters PTA, answers APT and TAP) is next; PAT is in the bonus-word dictionary.
constexpr const char* kSave =
    R"({"save":{"version":2,"levels":[],"coins":500,"game_points":0,"num_levels_till_ad_shown":1,)"
    R"("last_completed_level_number":3}})";
// Play once the splash has given way to the home screen.
constexpr const char* kReplay = "1 click playButton\n2.0 word PAT\n2.8 word APT\n";

class RepeatableReplayTest : public ::testing::Test {
 protected:
  ~RepeatableReplayTest() override { engine::BackgroundWork::SetSlowdownForTests(std::chrono::milliseconds(0)); }

  std::string PlayOnce(int run) {
    const std::string data = folder / ("data" + std::to_string(run));
    engine::iotest::WriteFile(data + "/save.json", kSave);
    Options options;
    options.headless = true;
    options.fixedFps = 60;
    options.seconds = 4;
    options.assetsDir = WORDGAME_ASSETS;
    options.dataDir = data;
    options.inputFile = folder / "replay.txt";
    options.seed = 1;
    EXPECT_EQ(GameApp(options).Run(), 0);
    return engine::Files::ReadAll(data + "/save.json").ValueOr("");
  }

  engine::iotest::TempFolder folder;
};

TEST_F(RepeatableReplayTest, ABonusWordSpeltEarlyCountsInEveryRunHoweverSlowTheWorker) {
  engine::iotest::WriteFile(folder / "replay.txt", kReplay);
  engine::LogCapture log;
  const std::string expected =
      R"({"save":{"version":2,"levels":[{"id":"forest_1_4","data":{"found_words":["PAT","APT"],)"
      R"("hint_indices":[{"key":"APT","value":[false,false,false]},{"key":"TAP","value":[false,false,false]}],)"
      R"("character_grid":[],"extra_words":1}}],"coins":500,"game_points":0,"num_levels_till_ad_shown":2,)"
      R"("last_completed_level_number":3},"sound_manager":{"is_music_on":true,"is_sound_effects_on":true}})";
  for (int run = 0; run < 20; ++run) {
    // The dictionary takes up to 0.2 s more than the whole 4 s replay needs on this clock.
    engine::BackgroundWork::SetSlowdownForTests(std::chrono::milliseconds(run % 5 * 50));
    EXPECT_EQ(PlayOnce(run), expected) << "run " << run;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace app
