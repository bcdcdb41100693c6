// The grid board: the slot size table with its empty-board cases, slots named and ordered row by
// row, the crossword's shape, the cell scale, pooled copies coming back clean, and out-of-range
// requests logged and ignored.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "game/Board/BoardFixture.h"

namespace board_test {
namespace {

using Vellum::UIAnimation;

// A 5 x 5 crossword: FIRST across row 0, FIRES down column 0, STEMS down column 4.
const char* kFive = R"({"id":"five","type":0,"letters":"FIRSTEM","rowCount":5,"colCount":5,
  "words":[{"word":"FIRST","vertical":false,"rowIndex":0,"colIndex":0},
           {"word":"FIRES","vertical":true,"rowIndex":0,"colIndex":0},
           {"word":"TEAMS","vertical":true,"rowIndex":0,"colIndex":4}]})";

TEST(BoardGridSizeTest, SlotSideFitsTheBoardOrIsZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float width, height;
    int rows, cols;
    float spacing, maxCell, expected;
  } cases[] = {
      {1000, 800, 5, 5, 10, 200, 152},  // (800 - 40) / 5 beats (1000 - 40) / 5
      {2000, 2000, 5, 5, 10, 200, 200},  // capped
      {1000, 800, 1, 1, 10, 200, 200},
      {1000, 800, 3, 8, 10, 200, 116.25f},  // (1000 - 70) / 8
      {1000, 800, 0, 5, 10, 200, 0},        // no rows
      {1000, 800, 5, 0, 10, 200, 0},        // no columns
      {1000, 800, -2, 5, 10, 200, 0},
      {40, 40, 5, 5, 10, 200, 0},   // exactly the spacing: no room left
      {30, 800, 5, 5, 10, 200, 0},  // smaller than the spacing
      {nan, 800, 5, 5, 10, 200, 0},
      {1000, 800, 5, 5, 10, nan, 0},
      {1000, 800, 5, 5, 10, -1, 0},
  };
  for (const Case& c : cases) {
    const float size = WordBoardGrid::FitCellSize(c.width, c.height, c.rows, c.cols, c.spacing, c.maxCell);
    EXPECT_FLOAT_EQ(size, c.expected) << c.width << "x" << c.height << " " << c.rows << "x" << c.cols;
    EXPECT_TRUE(std::isfinite(size) && size >= 0);
  }
}

class BoardGridTest : public BoardTest {};

TEST_F(BoardGridTest, SlotsAreNamedRowByRowAndLaidOutAsTheCrossword) {
  WordBoardGrid* grid = MakeGrid(1000, 800);
  ActiveLevel level = Level(kFive);
  grid->Setup(level);
  EXPECT_FLOAT_EQ(grid->GridCellSize(), 152);
  auto* layout = grid->BoardContainer()->GetComponent<engine::GridLayoutGroup>();
  EXPECT_EQ(layout->constraint(), engine::GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(layout->constraintCount(), 5);
  EXPECT_EQ(layout->spacing(), engine::Vector2(10, 10));
  EXPECT_EQ(layout->cellSize(), engine::Vector2(152, 152));

  GameObject* container = grid->BoardContainer()->gameObject();
  ASSERT_EQ(container->ChildCount(), 25u);
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) {
      GameObject* slot = container->Child(static_cast<size_t>(r * 5 + c));
      EXPECT_EQ(slot->name(), "cell_" + std::to_string(r) + "_" + std::to_string(c));
      EXPECT_EQ(grid->CellPlacements()[static_cast<size_t>(r)][static_cast<size_t>(c)].Get(), Rt(slot));
      // Only positions a word passes through hold a cell, so the crossword keeps its shape.
      const bool onWord = r == 0 || c == 0 || c == 4;
      EXPECT_EQ(grid->CellAt(r, c) != nullptr, onWord) << r << "," << c;
      EXPECT_EQ(slot->ChildCount(), onWord ? 1u : 0u);
    }
  }
  EXPECT_EQ(grid->CellAt(0, 4)->letterText->text, "T");
  EXPECT_EQ(grid->CellAt(4, 4)->letterText->text, "S");

  Frames(2);
  EXPECT_EQ(grid->BoardContainer()->rect().size(), engine::Vector2(800, 800));
  const engine::Vector2 first = grid->CellPlacements()[0][0]->position();
  const engine::Vector2 right = grid->CellPlacements()[0][1]->position();
  const engine::Vector2 below = grid->CellPlacements()[1][0]->position();
  EXPECT_FLOAT_EQ(right.x - first.x, 162);
  EXPECT_FLOAT_EQ(first.y - below.y, 162);  // rows run down from the top
}

TEST_F(BoardGridTest, CellsAreScaledToTheSlot) {
  // A template 100 x 120 in a 150-unit slot grows by 1.25; a template without a size keeps 1.
  for (auto [w, h, expected] : {std::tuple{100.0f, 120.0f, 1.25f}, {300.0f, 150.0f, 0.5f}, {0.0f, 0.0f, 1.0f}}) {
    WordBoardGrid* grid = MakeGrid(2000, 2000, w, h);
    grid->maxCellSize = 150;
    ActiveLevel level = Level(kFive);
    grid->Setup(level);
    EXPECT_EQ(grid->CellAt(0, 0)->RectT()->localScale(), engine::Vector2(expected, expected)) << w << "x" << h;
  }
}

TEST_F(BoardGridTest, ALevelThatCannotFitGivesAnEmptyBoard) {
  struct Case {
    const char* what;
    float width, height;
    std::string json;
  } cases[] = {
      {"board smaller than its spacing", 30, 30, kFive},
      {"no rows or columns", 1000, 800,
       R"({"id":"flat","type":0,"letters":"AB","rowCount":0,"colCount":5,"words":[]})"},
      {"a list level", 1000, 800, R"({"id":"list","type":1,"letters":"AB","words":[{"word":"AB"}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WordBoardGrid* grid = MakeGrid(c.width, c.height);
    ActiveLevel level = Level(c.json);
    engine::LogCapture log;
    grid->Setup(level);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "gives an empty board"), 1);
    EXPECT_FLOAT_EQ(grid->GridCellSize(), 0);
    EXPECT_EQ(grid->BoardContainer()->gameObject()->ChildCount(), 0u);
    EXPECT_EQ(grid->Rows(), 0);
    for (const WordData& word : level.levelData->Words()) {
      grid->ShowWord(word);  // nothing to show; logged, never a crash
      grid->ShowLetterForHint(word, 0);
    }
    Frames(2);
    EXPECT_TRUE(std::isfinite(grid->BoardContainer()->rect().width));
  }
}

TEST_F(BoardGridTest, OutOfRangeRequestsAreLoggedAndIgnored) {
  WordBoardGrid* grid = MakeGrid();
  ActiveLevel level = Level(kFive);
  grid->Setup(level);
  const WordData& first = Word(level, "FIRST");
  engine::LogCapture log;
  grid->ShowLetterForHint(first, 5);
  grid->ShowLetterForHint(first, -1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "outside the word \"FIRST\""), 2);
  WordData stranger = first;
  stranger.Word = "LOST";
  stranger.BoardRowStartIndex = stranger.BoardRowEndIndex = 7;
  grid->ShowWord(stranger);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "does not hold the word \"LOST\""), 1);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(grid->CellAt(0, c)->CurrentState, State::Blank);
}

TEST_F(BoardGridTest, ARecordWithTooFewFlagsShowsWhatItHasAndSaysSo) {
  WordBoardGrid* grid = MakeGrid();
  ActiveLevel level = Level(kFive);
  *level.levelSaveData->FindHintIndices("FIRST") = {true, false};
  *level.levelSaveData->FindHintIndices("TEAMS") = {false, false, false, false, false, true, true};
  engine::LogCapture log;
  grid->Setup(level);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "2 hint flags for the 5 letters of \"FIRST\""), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "7 hint flags for the 5 letters of \"TEAMS\""), 1);
  EXPECT_EQ(grid->CellAt(0, 0)->CurrentState, State::Hint);
  EXPECT_EQ(grid->CellAt(0, 1)->CurrentState, State::Blank);
  EXPECT_EQ(grid->CellAt(4, 4)->CurrentState, State::Blank);
}

TEST_F(BoardGridTest, ASecondSetupReusesCopiesCleanly) {
  WordBoardGrid* grid = MakeGrid();
  ActiveLevel level = Level(kFive);
  grid->Setup(level);
  const WordData& first = Word(level, "FIRST");
  Frames(1);
  // Interrupt a reveal and a shake, then start the level again with FIRST restored as found.
  grid->ShowWord(first);
  grid->ShakeWord(first);
  Frames(3);
  ASSERT_LT(grid->CellAt(0, 0)->letterText->rectTransform()->localScale().x, 0.9f);
  level.levelSaveData->foundWords = {"FIRST"};
  grid->Setup(level);
  EXPECT_EQ(grid->BoardContainer()->gameObject()->ChildCount(), 25u);
  auto restored = [&] {
    for (int c = 0; c < 5; ++c) {
      WordBoardCell* cell = grid->CellAt(0, c);
      EXPECT_EQ(cell->CurrentState, State::Found);
      EXPECT_EQ(cell->letterText->color(), cell->foundTextColor);
      // Full-size letters at rest, not the half-grown, shaken ones left on the pooled copies.
      EXPECT_EQ(cell->letterText->rectTransform()->localScale(), engine::Vector2(1, 1));
      EXPECT_EQ(cell->RectT()->anchoredPosition(), engine::Vector2(0, 0));
    }
  };
  restored();
  Frames(40);  // the old reveal and shake do not go on
  restored();

  level.levelSaveData->foundWords.clear();
  grid->Setup(level);
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(grid->CellAt(0, c)->CurrentState, State::Blank);
    EXPECT_FALSE(grid->CellAt(0, c)->letterBackground->enabled());
    EXPECT_FLOAT_EQ(grid->CellAt(0, c)->letterText->color().a, 0);
  }
  // Clear hands every copy back.
  grid->Clear();
  EXPECT_EQ(grid->BoardContainer()->gameObject()->ChildCount(), 0u);
  EXPECT_EQ(grid->CellAt(0, 0), nullptr);
}

}  // namespace
}  // namespace board_test
