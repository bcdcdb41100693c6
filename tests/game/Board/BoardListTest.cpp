// The list board: the column split table, words reading down the columns, what a tapped cell
// reports, the board shrinking to fit, and a level without words laying out nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/Board/BoardFixture.h"

namespace board_test {
namespace {

// Rows per column as the board laid them out.
std::vector<int> RowsPerColumn(WordBoardList* list) {
  std::vector<int> rows;
  GameObject* container = list->BoardContainer()->gameObject();
  // The container's children are the columns and a column's children are its rows, one per word,
  // so the result can be compared directly with what ColumnWordCounts returns.
  for (size_t i = 0; i < container->ChildCount(); ++i) rows.push_back(static_cast<int>(container->Child(i)->ChildCount()));
  return rows;
}

class BoardListTest : public BoardTest {};

TEST_F(BoardListTest, WordsSplitIntoAtMostThreeColumns) {
  // Each pair is a word count and the expected split. Five words still share one column and six
  // open a second; the remainder goes to the leftmost columns, so 11 gives 4, 4, 3. With 16 the
  // limit of three columns wins over the limit of five words: 16 = 3 x 5 + 1, hence 6, 5, 5.
  const std::pair<int, std::vector<int>> table[] = {
      {0, {}},        {4, {4}},          {5, {5}},          {6, {3, 3}},
      {7, {4, 3}},    {11, {4, 4, 3}},   {15, {5, 5, 5}},   {16, {6, 5, 5}},
  };
  // One board serves every count, so each Setup also has to replace the columns left by the count
  // before it.
  WordBoardList* list = MakeList();
  for (const auto& [words, columns] : table) {
    SCOPED_TRACE(words);
    EXPECT_EQ(WordBoardList::ColumnWordCounts(words, 3, 5), columns);
    ActiveLevel level = Level(ListLevelJson(words));
    list->Setup(level);
    EXPECT_EQ(RowsPerColumn(list), columns);
    Frames(1);
    // A fit ratio taken over an empty board could come out infinite or NaN, so the scale is
    // checked for each count, zero included.
    EXPECT_TRUE(std::isfinite(list->BoardContainer()->localScale().x));
  }
  // Scene values that make no sense still give whole columns and no division by zero.
  EXPECT_EQ(WordBoardList::ColumnWordCounts(7, 0, 0), std::vector<int>{7});
  // Seven words over five columns give each column one and the first two an extra one, despite the
  // negative column height.
  EXPECT_EQ(WordBoardList::ColumnWordCounts(7, 5, -3), (std::vector<int>{2, 2, 1, 1, 1}));
}

TEST_F(BoardListTest, WordsReadDownTheColumnsAndCellsReportWordAndLetter) {
  WordBoardList* list = MakeList();
  std::vector<std::pair<int, int>> taps;
  engine::Subscription listening = list->OnWordBoardCellClicked.Subscribe([&](int r, int c) { taps.emplace_back(r, c); });
  ActiveLevel level = Level(ListLevelJson(7));  // AA, AB, ... AG
  list->Setup(level);
  GameObject* container = list->BoardContainer()->gameObject();
  // Seven words split 4 and 3, so AA to AD fill the first column and AE to AG the second.
  ASSERT_EQ(container->ChildCount(), 2u);
  auto rowText = [&](size_t column, size_t row) {
    GameObject* r = container->Child(column)->Child(row);
    std::string text;
    // The cell is not the row's direct child: each letter has a holder object in the row, and the
    // cell is that holder's first child.
    for (size_t i = 0; i < r->ChildCount(); ++i) text += r->Child(i)->Child(0)->GetComponent<WordBoardCell>()->letterText->text;
    return text;
  };
  EXPECT_EQ(rowText(0, 0), "AA");
  EXPECT_EQ(rowText(0, 3), "AD");
  EXPECT_EQ(rowText(1, 0), "AE");
  EXPECT_EQ(rowText(1, 2), "AG");

  // Cells come back in letter order, so index 1 is the G.
  std::vector<WordBoardCell*> ag = list->GetWordGridCells(Word(level, "AG"));
  ASSERT_EQ(ag.size(), 2u);
  ag[1]->OnClick();
  list->GetWordGridCells(Word(level, "AA"))[0]->OnClick();
  // The first number is the word's index in the level, not its row on screen: AG is the seventh
  // word and reports 6, although it stands third in its column.
  EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{6, 1}, {0, 0}}));
}

TEST_F(BoardListTest, TheBoardShrinksToFitAndKeepsTheCellSize) {
  WordBoardList* list = MakeList(400, 800);
  ActiveLevel level = Level(ListLevelJson(16));
  list->Setup(level);
  Frames(2);
  // Three columns of two 100-unit cells: 3 x (2 x 100 + 5) + 2 x 20 = 655 wide, 6 x 100 + 5 x 10
  // = 650 high; the board is 400 wide.
  EXPECT_EQ(list->BoardContainer()->rect().size(), engine::Vector2(655, 650));
  // The tighter side decides: 400 / 655 is about 0.61, while the height alone would allow 800 /
  // 650, about 1.23.
  EXPECT_NEAR(list->BoardContainer()->localScale().x, 400.0f / 655.0f, 1e-5);
  // Shrinking is done by the container's scale alone, so a cell's own rect stays at 100 x 100.
  EXPECT_EQ(list->GetWordGridCells(Word(level, "AA"))[0]->RectT()->rect().size(), engine::Vector2(100, 100));
}

TEST_F(BoardListTest, ABoardWithoutWordsIsEmpty) {
  WordBoardList* list = MakeList();
  // Five words are laid out first, so the empty level must also remove an existing column.
  list->Setup(Level(ListLevelJson(5)));
  ActiveLevel empty = Level(ListLevelJson(0));
  list->Setup(empty);
  Frames(2);
  EXPECT_EQ(list->BoardContainer()->gameObject()->ChildCount(), 0u);
  EXPECT_TRUE(std::isfinite(list->BoardContainer()->localScale().x));
}

TEST_F(BoardListTest, OutOfRangeHintsAndShortRecordsAreLoggedAndIgnored) {
  WordBoardList* list = MakeList();
  ActiveLevel level = Level(R"({"id":"l","type":1,"letters":"TEA","words":[{"word":"TEA"},{"word":"EAT"}]})");
  *level.levelSaveData->FindHintIndices("TEA") = {false, true};
  // The capture has to exist before Setup, which is where the short record is reported.
  engine::LogCapture log;
  list->Setup(level);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "2 hint flags for the 3 letters of \"TEA\""), 1);
  std::vector<WordBoardCell*> tea = list->GetWordGridCells(Word(level, "TEA"));
  // The two flags cover T and E: E is shown as a hint, and A, which has no flag, stays blank.
  EXPECT_EQ(tea[1]->CurrentState, State::Hint);
  EXPECT_EQ(tea[2]->CurrentState, State::Blank);
  // The letters of EAT have the indices 0 to 2, so 3 is the first one past the end.
  list->ShowLetterForHint(Word(level, "EAT"), 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Hint letter 3 is outside the word \"EAT\""), 1);
  for (WordBoardCell* cell : list->GetWordGridCells(Word(level, "EAT"))) EXPECT_EQ(cell->CurrentState, State::Blank);
}

}  // namespace
}  // namespace board_test
