// End to end: the real program, headless on the simulated clock, played from the home screen's
// play button by replays that trace words on the wheel. What the next start finds in the save
// file is what counts: coins, points and the highest level after level 1, and level 2's progress
// carried from one run into the next.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "engine/io/TempFolder.h"
#include "engine/io/Text.h"
#include "game/Controller/GameController.h"
#include "game/Data/CatalogueLoader.h"
#include "game/Rules/LevelCatalogue.h"
#include "game/Rules/LevelCompletion.h"
#include "game/Services/IRemoteConfig.h"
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
// The game screen has swiped in by then.
constexpr double kFirstWord = 1.0;

// Coins a first solve of the level pays from its board: one per coin cell (a grid's crossing
// counts once), each worth the multiplier.
int CoinCellCoins(const Vellum::LevelData& level, int multiplier) {
  if (level.LevelType() == Vellum::LevelData::Type::List) {
    int cells = 0;
    for (const Vellum::WordData& word : level.Words()) cells += word.AwardCoins ? word.Length() : 0;
    return cells * multiplier;
  }
  std::set<std::pair<int, int>> cells;
  for (const Vellum::WordData& word : level.Words()) {
    for (int index : word.CoinIndices) cells.insert({word.CellRow(index), word.CellCol(index)});
  }
  return static_cast<int>(cells.size()) * multiplier;
}

class PlayThroughTest : public ::testing::Test {
 protected:
  PlayThroughTest() {
    catalogue.Build(Vellum::CatalogueLoader::Load(WORDGAME_ASSETS),
                    Vellum::IRemoteConfig::Instance().GetStringValue(Vellum::IRemoteConfig::PackOrderKey));
  }

  // A replay that presses play and then traces the words one after another; returns the time the
  // last word is traced.
  double WriteReplay(const std::string& name, const std::vector<std::string>& words) {
    std::string text = "0 click playButton\n";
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
    saveText = engine::Files::ReadAll(folder / "save.json").value_or("");
    std::string error;
    engine::JsonNode document = engine::JsonNode::Parse(saveText, "save.json", &error);
    EXPECT_EQ(error, "");
    return document["save"];
  }

  static std::vector<std::string> Words(const Vellum::LevelData& level) {
    std::vector<std::string> words;
    for (const Vellum::WordData& word : level.Words()) words.push_back(word.Word);
    return words;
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
  Vellum::LevelCatalogue catalogue;
  std::string saveText;
};

TEST_F(PlayThroughTest, LevelOneIsPlayedThroughAndLevelTwoKeepsItsProgressAcrossRestarts) {
  const Vellum::LevelCatalogue::Position first = catalogue.LevelByNumber(1);
  const Vellum::LevelCatalogue::Position second = catalogue.LevelByNumber(2);
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(catalogue.IsPlayable(*first.levelData) && catalogue.IsPlayable(*second.levelData));
  const std::vector<std::string> firstWords = Words(*first.levelData);
  const std::vector<std::string> secondWords = Words(*second.levelData);
  ASSERT_GE(secondWords.size(), 2u);

  // Run 1: every answer word of level 1, with a look at the screen after the first word and at the
  // level-complete popup once its rewards have counted up.
  const double last = WriteReplay("level1.txt", firstWords);
  const std::string afterWord = "/tmp/play-after-word.png", complete = "/tmp/play-level-complete.png";
  Play("level1.txt", last + 2.4,
       " --screenshot " + std::to_string(kFirstWord + 0.7) + ":" + afterWord + " --screenshot " +
           std::to_string(last + 2.2) + ":" + complete);
  EXPECT_TRUE(std::filesystem::exists(afterWord));
  EXPECT_TRUE(std::filesystem::exists(complete));

  // What the rules pay for a first solve of level 1: its coin cells, the category's prize when the
  // level finishes its category, nothing for bonus words (none were spelt).
  const Vellum::GameController rules;
  int coins = rules.coinsToStart + CoinCellCoins(*first.levelData, rules.coinsMultiplier);
  if (catalogue.IsCategoryCompleted(*first.categoryInfo, 1)) coins += first.categoryInfo->coinsAwarded * rules.coinsMultiplier;
  const int points = Vellum::LevelCompletion::PointsForLevel(
      static_cast<int>(engine::Text::CodePointLength(first.levelData->Letters())), 1);

  engine::JsonNode record = GameRecord();
  EXPECT_EQ(record["last_completed_level_number"].AsInt(), 1) << saveText;
  EXPECT_EQ(record["coins"].AsInt(), coins) << saveText;
  EXPECT_EQ(record["game_points"].AsInt(), points) << saveText;
  EXPECT_EQ(record["levels"].Count(), 0u) << saveText;  // a solved level keeps no progress record

  // Run 2: play now offers level 2; one word found, then the run ends.
  Play("level2-first.txt", WriteReplay("level2-first.txt", {secondWords[0]}) + 1.0);
  record = GameRecord();
  EXPECT_EQ(record["last_completed_level_number"].AsInt(), 1) << saveText;
  EXPECT_THAT(FoundWords(record, second.levelData->Id()), testing::Optional(ElementsAre(secondWords[0]))) << saveText;

  // Run 3: only the second word is traced. The first counts only if the restart restored it into
  // the level being played (a record merely kept in the file would not join the new find).
  Play("level2-second.txt", WriteReplay("level2-second.txt", {secondWords[1]}) + 1.0);
  record = GameRecord();
  if (secondWords.size() > 2) {
    EXPECT_THAT(FoundWords(record, second.levelData->Id()),
                testing::Optional(ElementsAre(secondWords[0], secondWords[1])))
        << saveText;
    EXPECT_EQ(record["last_completed_level_number"].AsInt(), 1) << saveText;
  } else {
    // They were its only words: level 2 is solved, and its record gone with it.
    EXPECT_EQ(record["last_completed_level_number"].AsInt(), 2) << saveText;
    EXPECT_EQ(FoundWords(record, second.levelData->Id()), std::nullopt) << saveText;
  }
}

}  // namespace
}  // namespace app
