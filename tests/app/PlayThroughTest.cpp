// End to end: the real program, headless on the simulated clock, played from the home screen's
// play button by replays that trace words on the wheel. What the next start finds in the save
// file is what counts: coins, points and the highest level after level 1, and level 2's progress
// carried from one run into the next.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "engine/io/TempFolder.h"
#include "engine/render/PixelCheck.h"
#include "support/RunWordgame.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing_support::RunResult;
using testing_support::RunWordgame;

// Enough for the wheel to settle and the strip's verdict to clear between two words.
constexpr double kWordGap = 0.8;
// The splash has given way to the home screen by then.
constexpr double kPlay = 1.0;
// The game screen has swiped in by then.
constexpr double kFirstWord = 2.0;

class PlayThroughTest : public ::testing::Test {
 protected:
  // A replay that presses play and then traces the words one after another; returns the time the
  // last word is traced.
  double WriteReplay(const std::string& name, const std::vector<std::string>& words) {
    std::string text = std::to_string(kPlay) + " click playButton\n";
    double t = kFirstWord;
    for (const std::string& word : words) {
      text += std::to_string(t) + " word " + word + "\n";
      t += kWordGap;
    }
    engine::iotest::WriteFile(folder / name, text);
    return t - kWordGap;
  }

  RunResult Play(const std::string& replay, double seconds, const std::string& extra = "") {
    RunResult run = RunWordgame("--headless --fixed-fps 60 --assets " + std::string(WORDGAME_ASSETS) +
                                " --data-dir " + folder.Path() + " --input " + folder / replay +
                                " --seconds " + std::to_string(seconds) + extra);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Every word traced and judged: no replay line missed its tiles, nothing failed to load.
    EXPECT_THAT(run.output, Not(HasSubstr("[error]"))) << run.output;
    return run;
  }

  engine::JsonNode GameRecord() {
    saveText = engine::Files::ReadAll(folder / "save.json").ValueOr("");
    engine::Result<engine::JsonNode> document = engine::JsonNode::Parse(saveText, "save.json");
    EXPECT_EQ(document.Error(), "");
    return document.ValueOr({})["save"];
  }

  // The found words of the level's progress record in the game record, or nothing when it has none.
  static std::optional<std::vector<std::string>> FoundWords(const engine::JsonNode& record, const std::string& id) {
    for (const engine::JsonNode& entry : record["levels"].Items()) {
      if (entry["id"].AsString() != id) continue;
      std::vector<std::string> words;
      for (const engine::JsonNode& word : entry["data"]["found_words"].Items()) words.push_back(word.AsString());
      return words;
    }
    return std::nullopt;
  }

  engine::iotest::TempFolder folder;
  std::string saveText;
};

// The shipped first levels: level 1 (GBA) is a grid of BAG down and GAB across, sharing the G,
// with coins on the B and the G; level 2 (UHG) is HUG and UGH, without coins. Both are in the
// forest's first category of eight.
TEST_F(PlayThroughTest, LevelOneIsPlayedThroughAndLevelTwoKeepsItsProgressAcrossRestarts) {
  // Run 1: both words of level 1, with a look at the screen after the first word and at the
  // level-complete popup once its rewards have counted up.
  const double last = WriteReplay("level1.txt", {"BAG", "GAB"});
  const std::string afterWord = folder / "after-word.png", complete = folder / "level-complete.png";
  Play("level1.txt", last + 2.4,
       " --screenshot " + std::to_string(kFirstWord + 0.7) + ":" + afterWord + " --screenshot " +
           std::to_string(last + 2.2) + ":" + complete);

  // Window pixels, top-left origin: BAG's column shows found in the forest's colour, GAB's other
  // two cells are still blank; then the popup's cream panel and its amber next-level button.
  const engine::Color32 forest{62, 142, 65}, tile{250, 249, 244};
  const rendertest::SavedPicture shotAfterWord(afterWord);
  EXPECT_TRUE(shotAfterWord.PixelIs(145, 240, forest));  // B
  EXPECT_TRUE(shotAfterWord.PixelIs(145, 460, forest));  // G
  EXPECT_TRUE(shotAfterWord.PixelIs(300, 450, tile));    // A of GAB
  EXPECT_TRUE(shotAfterWord.PixelIs(400, 450, tile));    // B of GAB
  const rendertest::SavedPicture shotComplete(complete);
  EXPECT_TRUE(shotComplete.PixelIs(60, 600, {255, 249, 236}));
  EXPECT_TRUE(shotComplete.PixelIs(140, 655, {255, 167, 38}));

  // 500 to start and the two coin cells; 3 points (three letters on level 1); the category is
  // not finished, and no bonus word was spelt.
  engine::JsonNode record = GameRecord();
  EXPECT_EQ(record["last_completed_level_number"].AsInt(), 1) << saveText;
  EXPECT_EQ(record["coins"].AsInt(), 502) << saveText;
  EXPECT_EQ(record["game_points"].AsInt(), 3) << saveText;
  EXPECT_EQ(record["levels"].Count(), 0u) << saveText;  // a solved level keeps no progress record

  // Run 2: play now offers level 2; one word found, then the run ends.
  Play("level2-first.txt", WriteReplay("level2-first.txt", {"HUG"}) + 1.0);
  record = GameRecord();
  EXPECT_EQ(record["last_completed_level_number"].AsInt(), 1) << saveText;
  EXPECT_THAT(FoundWords(record, "forest_1_2"), testing::Optional(ElementsAre("HUG"))) << saveText;

  // Run 3: only UGH is traced. Level 2 is solved only if the restart restored HUG into the level
  // being played (a record merely kept in the file would not join the new find); its record goes
  // with it, and it pays its 3 points (three letters, the square root of 2 rounding to 1).
  Play("level2-second.txt", WriteReplay("level2-second.txt", {"UGH"}) + 1.0);
  record = GameRecord();
  EXPECT_EQ(record["last_completed_level_number"].AsInt(), 2) << saveText;
  EXPECT_EQ(FoundWords(record, "forest_1_2"), std::nullopt) << saveText;
  EXPECT_EQ(record["coins"].AsInt(), 502) << saveText;
  EXPECT_EQ(record["game_points"].AsInt(), 6) << saveText;
}

}  // namespace
}  // namespace app
