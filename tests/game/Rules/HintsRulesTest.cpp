// Hint letter choice, prices with and without the discount, multi-hint and targeted-hint letters,
// and what a reveal records.
#include <gtest/gtest.h>

#include <set>

#include "game/Rules/HintRules.h"
#include "game/Rules/RulesTestLevels.h"
#include "game/Rules/WordJudging.h"

namespace Vellum {
namespace {

using namespace test_levels;

// Turns a chosen letter into text such as "CAT[2]", word and zero-based letter index, so that a
// choice, or the lack of one, can be compared and printed as a string.
std::string Describe(const std::optional<HintRules::Letter>& letter) {
  return letter ? letter->word->Word + "[" + std::to_string(letter->index) + "]" : "none";
}

// The discount halves the price in whole coins and rounds down: 25 becomes 12.
TEST(HintsRulesTest, PriceInEffect) {
  EXPECT_EQ(HintRules::PriceInEffect(10, false), 10);
  EXPECT_EQ(HintRules::PriceInEffect(10, true), 5);
  EXPECT_EQ(HintRules::PriceInEffect(25, true), 12);
  EXPECT_EQ(HintRules::PriceInEffect(50, true), 25);
}

// Word order is alphabetical, ATE, EAT, TEA, not the order in which the level is declared. Each
// word gets its first letter before any word gets its second, so the fourth hint returns to ATE.
TEST(HintsRulesTest, SingleHintsGoToFirstLettersInWordOrderThenSecondLetters) {
  const LevelData level(ListLevel("l", "TEA", {"TEA", "EAT", "ATE"}));
  LevelSaveData record(level);
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) {
    auto letter = HintRules::ChooseSingleHint(level, record);
    order.push_back(Describe(letter));
    // Choosing a hint records nothing. Without this call the next turn would choose the same
    // letter again.
    HintRules::ShowLetterForHint(level, record, *letter->word, letter->index);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"ATE[0]", "EAT[0]", "TEA[0]", "ATE[1]"}));
}

TEST(HintsRulesTest, GridHintSkipsLettersACrossingWordRevealed) {
  // CAT across row 0, TEA down from its T: once CAT is found, TEA's first letter shows.
  const LevelData level(CatTea());
  LevelSaveData record(level);
  WordJudging::Judge(level, record, "CAT", nullptr);
  EXPECT_EQ(HintRules::GetHintIndex(level, record, *level.GetLevelWordData("TEA")), 1);
  EXPECT_EQ(HintRules::GetHintIndex(level, record, *level.GetLevelWordData("CAT")), -1);  // found

  // ACE comes first in word order, but its A is shown: CAT's hidden first letter is served first.
  const LevelData two(GridLevel("g", "CATE", 3, 4, {{"CAT", false, 0, 0}, {"TEA", true, 0, 2}, {"ACE", true, 0, 1}}));
  // CAT lies across row 0, with ACE going down from its A and TEA from its T. With the A shown,
  // the next hidden letters are ACE[1], CAT[0] and TEA[0]. The lowest index wins, and word order
  // settles the tie between CAT and TEA.
  LevelSaveData record2(two);
  record2.characterGrid[0][1] = u'A';
  EXPECT_EQ(HintRules::GetHintIndex(two, record2, *two.GetLevelWordData("ACE")), 1);
  EXPECT_EQ(Describe(HintRules::ChooseSingleHint(two, record2)), "CAT[0]");
}

TEST(HintsRulesTest, NothingLeftToHintGivesNoLetter) {
  const LevelData level(ListLevel("l", "TEA", {"TEA"}));
  LevelSaveData record(level);
  // The word is marked found without setting its hint flags, so being found is enough to rule out
  // its letters.
  record.foundWords = {"TEA"};
  EXPECT_FALSE(HintRules::ChooseSingleHint(level, record));
  EXPECT_TRUE(HintRules::ChooseMultiHint(level, record, 5, [](int) { return 0; }).empty());
}

// The letters are shown in the order 0, 2, 1: the word is found when all its flags are set, not
// when its last letter is reached. The board stays open because TEA is still missing.
TEST(HintsRulesTest, HintingEveryLetterOfAListWordFindsIt) {
  const LevelData level(ListLevel("l", "TEA", {"TEA", "EAT"}));
  LevelSaveData record(level);
  const WordData& eat = *level.GetLevelWordData("EAT");
  EXPECT_FALSE(HintRules::ShowLetterForHint(level, record, eat, 0).wordFound);
  EXPECT_FALSE(HintRules::ShowLetterForHint(level, record, eat, 2).wordFound);
  const auto reveal = HintRules::ShowLetterForHint(level, record, eat, 1);
  EXPECT_TRUE(reveal.wordFound);
  EXPECT_FALSE(reveal.boardComplete);
  EXPECT_EQ(record.foundWords, (std::vector<std::string>{"EAT"}));
  EXPECT_EQ(*record.FindHintIndices("EAT"), (LevelSaveData::HintFlags{true, true, true}));
}

// The grid is filled by hand up to the shared T at (0, 2), with neither word recorded as found.
// One reveal then has to check the word it was asked for and also the word that crosses it in that
// cell.
TEST(HintsRulesTest, GridRevealCompletesTheWordAndItsCrossings) {
  const LevelData level(CatTea());
  LevelSaveData record(level);
  record.characterGrid[0][0] = u'C';
  record.characterGrid[0][1] = u'A';
  record.characterGrid[1][2] = u'E';
  record.characterGrid[2][2] = u'A';
  // The shared T completes both words.
  const auto reveal = HintRules::ShowLetterForHint(level, record, *level.GetLevelWordData("CAT"), 2);
  EXPECT_TRUE(reveal.wordFound);
  // Crossings hold the other words completed by the reveal, not CAT itself. The size is asserted
  // because the next line reads the first entry.
  ASSERT_EQ(reveal.crossings.size(), 1u);
  EXPECT_EQ(reveal.crossings[0]->Word, "TEA");
  EXPECT_TRUE(reveal.boardComplete);
  EXPECT_EQ(record.foundWords, (std::vector<std::string>{"CAT", "TEA"}));
  EXPECT_EQ(record.characterGrid[0][2], u'T');
}

TEST(HintsRulesTest, MultiHintOnAGridRevealsTheRemainingHiddenCells) {
  const LevelData level(CatTea());
  LevelSaveData record(level);
  record.characterGrid[0][0] = u'C';
  record.characterGrid[0][1] = u'A';
  // Three hidden cells left: (0,2), (1,2), (2,2); always picking the last remaining one.
  const auto letters = HintRules::ChooseMultiHint(level, record, 5, [](int count) { return count - 1; });
  std::vector<std::string> shown;
  for (const auto& letter : letters) shown.push_back(Describe(letter));
  EXPECT_EQ(shown, (std::vector<std::string>{"TEA[2]", "TEA[1]", "CAT[2]"}));  // (0,2) is CAT's first in word order
}

TEST(HintsRulesTest, MultiHintOnAListPicksDistinctUnhintedLetters) {
  const LevelData level(ListLevel("l", "TEAS", {"TEA", "SEAT"}));
  LevelSaveData record(level);
  (*record.FindHintIndices("TEA"))[0] = true;
  // The picker returns 0 every time, so distinct letters prove that each chosen one leaves the
  // pool before the next pick.
  const auto letters = HintRules::ChooseMultiHint(level, record, 10, [](int) { return 0; });
  std::set<std::pair<std::string, int>> distinct;
  for (const auto& letter : letters) distinct.insert({letter.word->Word, letter.index});
  EXPECT_EQ(letters.size(), 6u);  // 2 of TEA + 4 of SEAT, at most 10 asked
  EXPECT_EQ(distinct.size(), 6u);
  EXPECT_EQ(distinct.count({"TEA", 0}), 0u);
}

TEST(HintsRulesTest, TargetedTapLetters) {
  const LevelData grid(CatTea());
  LevelSaveData record(grid);
  record.characterGrid[1][2] = u'E';
  // Cell (0, 2) is both CAT[2] and TEA[0]; the tap goes to CAT, the first in word order.
  EXPECT_EQ(Describe(HintRules::TargetHintLetter(grid, record, 0, 2)), "CAT[2]");
  EXPECT_EQ(Describe(HintRules::TargetHintLetter(grid, record, 2, 2)), "TEA[2]");
  EXPECT_EQ(Describe(HintRules::TargetHintLetter(grid, record, 1, 2)), "none");  // already shown
  EXPECT_EQ(Describe(HintRules::TargetHintLetter(grid, record, 1, 0)), "none");  // no word there
  // A tap outside the grid gives no letter, so callers need not check the range first.
  EXPECT_EQ(Describe(HintRules::TargetHintLetter(grid, record, 9, -1)), "none");

  // On a list level the row picks the word and the column its letter: row 0 is EAT and row 1 is
  // TEA, although TEA is declared first.
  const LevelData list(ListLevel("l", "TEA", {"TEA", "EAT"}));
  LevelSaveData listRecord(list);
  (*listRecord.FindHintIndices("EAT"))[1] = true;
  EXPECT_EQ(Describe(HintRules::TargetHintLetter(list, listRecord, 0, 2)), "EAT[2]");  // row = word order
  EXPECT_EQ(Describe(HintRules::TargetHintLetter(list, listRecord, 0, 1)), "none");    // hinted
  EXPECT_EQ(Describe(HintRules::TargetHintLetter(list, listRecord, 0, 3)), "none");    // outside the word
  EXPECT_EQ(Describe(HintRules::TargetHintLetter(list, listRecord, 2, 0)), "none");    // no such word
  // TEA's first letter was never hinted, so it is the found word that rules it out.
  listRecord.foundWords.push_back("TEA");
  EXPECT_EQ(Describe(HintRules::TargetHintLetter(list, listRecord, 1, 0)), "none");    // found
}

}  // namespace
}  // namespace Vellum
