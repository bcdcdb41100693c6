// Word verdicts on a level's progress record, crossing words completed in the grid, and the board
// completion test.
#include <gtest/gtest.h>

#include "game/Rules/RulesTestLevels.h"
#include "game/Rules/WordJudging.h"

namespace Vellum {
namespace {

using namespace test_levels;
using Verdict = WordJudging::Verdict;

TEST(JudgingTest, VerdictTable) {
  const LevelData level(ListLevel("l", "TEAS", {"TEA", "EAT", "SEAT"}));
  const WordJudging::Dictionary dictionary{"tea", "sat", "eta"};
  struct Step {
    const char* selected;
    bool dictionaryLoaded;
    Verdict verdict;
    std::vector<std::string> foundAfter;
    int extraWordsAfter;
  };
  const Step steps[] = {
      {"SAT", false, Verdict::Wrong, {}, 0},                   // a dictionary word before the hand-over
      {"TEA", true, Verdict::Correct, {"TEA"}, 0},             // an answer that is also a dictionary word
      {"TEA", true, Verdict::AlreadyFound, {"TEA"}, 0},        // repeated answer
      {"tea", true, Verdict::AlreadyFound, {"TEA"}, 0},        // whatever the case of the selection
      {"SAT", true, Verdict::Extra, {"TEA", "SAT"}, 1},        // new bonus word, kept as selected
      {"sat", true, Verdict::AlreadyFound, {"TEA", "SAT"}, 1}, // repeated bonus word
      {"TSA", true, Verdict::Wrong, {"TEA", "SAT"}, 1},        // junk
      {"eat", true, Verdict::Correct, {"TEA", "SAT", "EAT"}, 1},  // recorded as the file spells it
  };
  LevelSaveData record(level);
  for (const Step& step : steps) {
    const auto result = WordJudging::Judge(level, record, step.selected, step.dictionaryLoaded ? &dictionary : nullptr);
    EXPECT_EQ(result.verdict, step.verdict) << step.selected;
    EXPECT_EQ(record.foundWords, step.foundAfter) << step.selected;
    EXPECT_EQ(record.extraWords, step.extraWordsAfter) << step.selected;
    EXPECT_FALSE(result.boardComplete) << step.selected;
  }
  // The answer a repeated selection names is given back, so its board word can shake; a bonus word has none.
  EXPECT_EQ(WordJudging::Judge(level, record, "EAT", &dictionary).answer->Word, "EAT");
  EXPECT_EQ(WordJudging::Judge(level, record, "SAT", &dictionary).answer, nullptr);

  const auto last = WordJudging::Judge(level, record, "SEAT", &dictionary);
  EXPECT_EQ(last.verdict, Verdict::Correct);
  EXPECT_TRUE(last.boardComplete);
}

TEST(JudgingTest, FindingCatAlsoFindsTeaWhenItsOtherLettersAreShown) {
  const LevelData level(CatTea());
  LevelSaveData record(level);
  // Hints showed E and A of TEA; its T is CAT's last letter.
  record.characterGrid[1][2] = u'E';
  record.characterGrid[2][2] = u'A';

  const auto result = WordJudging::Judge(level, record, "CAT", nullptr);
  EXPECT_EQ(result.verdict, Verdict::Correct);
  ASSERT_EQ(result.crossings.size(), 1u);
  EXPECT_EQ(result.crossings[0]->Word, "TEA");
  EXPECT_EQ(record.foundWords, (std::vector<std::string>{"CAT", "TEA"}));
  EXPECT_EQ(record.characterGrid[0], (std::vector<char16_t>{u'C', u'A', u'T'}));
  EXPECT_TRUE(result.boardComplete);
}

TEST(JudgingTest, CrossingWordWithAHiddenCellIsNotFound) {
  const LevelData level(CatTea());
  LevelSaveData record(level);
  record.characterGrid[1][2] = u'E';
  const auto result = WordJudging::Judge(level, record, "CAT", nullptr);
  EXPECT_TRUE(result.crossings.empty());
  EXPECT_EQ(record.foundWords, (std::vector<std::string>{"CAT"}));
  EXPECT_FALSE(result.boardComplete);
  EXPECT_EQ(record.characterGrid[1][2], u'E');
  EXPECT_EQ(record.characterGrid[2][2], LevelSaveData::HiddenCell);
}

TEST(JudgingTest, GridWritesStayInsideADamagedRecordsGrid) {
  const LevelData level(CatTea());
  LevelSaveData record(level);
  record.characterGrid = {{u' '}};  // cut short: only the C's cell is left
  const auto result = WordJudging::Judge(level, record, "CAT", nullptr);
  EXPECT_EQ(result.verdict, Verdict::Correct);
  EXPECT_EQ(record.characterGrid, (std::vector<std::vector<char16_t>>{{u'C'}}));
}

}  // namespace
}  // namespace Vellum
