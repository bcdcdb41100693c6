// The largest levels the level loader admits, on the game screen as the game lays it out: every
// cell stays inside its board and at least 36 reference units wide, which is what the loader's
// limits were chosen for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/GameScreenLayout.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "game/Board/WordBoardCell.h"
#include "game/Board/WordBoardGrid.h"
#include "game/Board/WordBoardList.h"
#include "game/Data/ActiveLevel.h"
#include "game/Data/LevelSaveData.h"
#include "support/EngineFixture.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using Vellum::LevelData;

// Builds the fullest list and grid levels that the loader's limits allow, as JSON text, and
// measures them on a real game screen. The fixture sets up one canvas holding both boards; each
// test hands its level to ExpectEveryCellShown, which picks the board by the level's type, runs
// two frames and then compares the world boxes of the cells with that of the board.
struct Box {
  Vector2 min, max;
};

// Takes the extremes over the corners, so their order does not matter. Starting from a corner
// rather than from zero keeps the origin from stretching the box.
Box WorldBox(const RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  Box box{corners[0], corners[0]};
  for (const Vector2& c : corners) {
    box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
    box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
  }
  return box;
}

class BoardCapacityTest : public testing_support::EngineTest {
 protected:
  BoardCapacityTest() {
    // One screen pixel per reference unit, so world sizes read in reference units.
    engine::Canvas::SetScreenPixels(1080, 1920);
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::UiSystem::Install(engine);
    engine::GameObject* canvas = engine::CreateCanvas("Canvas");
    engine::GameObject* screen = engine::CreateUIObject("game", canvas);
    static_cast<RectTransform*>(screen->transform())->Stretch();
    parts = app::BuildGameScreenContent(screen, 210);
  }
  // The assets root is set through a static call, so it would otherwise carry over into later
  // tests of the same process.
  ~BoardCapacityTest() override { engine::TextAssets::SetRoot(""); }

  // Sets the level up on its board, lays the frame out and checks every cell.
  void ExpectEveryCellShown(const std::string& text, size_t expectedCells) {
    level.packInfo = &pack;
    level.levelData = std::make_shared<LevelData>(text, "largest.json");
    // A refused level ends the check here, with the loader's reason as the message, before its
    // words are used.
    ASSERT_FALSE(level.levelData->IsRefused()) << level.levelData->RefusalReason();
    level.levelSaveData = std::make_shared<Vellum::LevelSaveData>(*level.levelData);
    const bool grid = level.levelData->LevelType() == LevelData::Type::Grid;
    Vellum::WordBoard* board = grid ? static_cast<Vellum::WordBoard*>(parts.wordBoardGrid)
                                    : static_cast<Vellum::WordBoard*>(parts.wordBoardList);
    parts.wordBoardGrid->gameObject()->SetActive(grid);
    parts.wordBoardList->gameObject()->SetActive(!grid);
    board->Initialize();
    board->Setup(level);
    Frames(2);

    const Box area = WorldBox(*board->RectT());
    size_t cells = 0;
    // Starts far above a real cell's size so that the first cell replaces it. With no cells it
    // would stay there and pass the size check, which is why the cells are counted too.
    float smallest = 1e9f;
    for (const Vellum::WordData& word : level.levelData->Words()) {
      for (Vellum::WordBoardCell* cell : board->GetWordGridCells(word)) {
        const Box box = WorldBox(*cell->RectT());
        // The shorter side decides: a cell of 40 by 34 gives 34 and fails the limit of 36.
        smallest = std::min({smallest, box.max.x - box.min.x, box.max.y - box.min.y});
        EXPECT_GE(box.min.x, area.min.x - 0.5f);
        EXPECT_GE(box.min.y, area.min.y - 0.5f);
        EXPECT_LE(box.max.x, area.max.x + 0.5f);
        EXPECT_LE(box.max.y, area.max.y + 0.5f);
        ++cells;
      }
    }
    EXPECT_EQ(cells, expectedCells);
    EXPECT_GE(smallest, 36.0f);
  }

  app::GameScreenParts parts;
  // Must outlive the level, which points to it; members are destroyed in reverse order, so keep it
  // declared first.
  Vellum::PackInfo pack;
  Vellum::ActiveLevel level;
};

// n distinct eight-letter words, in permutation order of ABCDEFGH.
std::vector<std::string> EightLetterWords(int n) {
  std::vector<std::string> words;
  std::string word = "ABCDEFGH";
  for (int i = 0; i < n; ++i) {
    words.push_back(word);
    // Steps to the next larger ordering: ABCDEFGH, ABCDEFHG, ABCDEGFH. From the sorted start,
    // words repeat only after 8! = 40320.
    std::next_permutation(word.begin(), word.end());
  }
  return words;
}

TEST_F(BoardCapacityTest, TheLargestListFitsWithLegibleCells) {
  // The level below is written for these numbers; a changed limit stops the build here instead of
  // leaving a level that is no longer the largest.
  static_assert(LevelData::MaxWords == 48 && LevelData::MaxLetters == 8);
  std::string words;
  for (const std::string& word : EightLetterWords(48))
    words += std::string(words.empty() ? "" : ",") + R"({"word":")" + word + R"("})";
  ExpectEveryCellShown(R"({"id":"big","type":1,"letters":"ABCDEFGH","words":[)" + words + "]}", 48 * 8);
}

TEST_F(BoardCapacityTest, TheLargestGridFitsWithLegibleCells) {
  static_assert(LevelData::MaxBoardRows == 15 && LevelData::MaxBoardCols == 20);
  // Two words across every row fill the first 16 columns; four more down reach column 19.
  std::string words;
  const std::vector<std::string> pool = EightLetterWords(34);
  size_t next = 0;
  // Each call uses up one word of the pool, so the calls below must add up to no more than its 34.
  auto add = [&](bool vertical, int row, int col) {
    words += std::string(words.empty() ? "" : ",") + R"({"word":")" + pool[next++] + R"(","vertical":)" +
             (vertical ? "true" : "false") + R"(,"rowIndex":)" + std::to_string(row) + R"(,"colIndex":)" +
             std::to_string(col) + "}";
  };
  for (int row = 0; row < 15; ++row) {
    add(false, row, 0);
    add(false, row, 8);
  }
  // Eight letters down from row 7 end on row 14, the last. With the 30 words across, that makes 34
  // words that never cross, so 34 * 8 = 272 separate cells.
  for (int col = 16; col < 20; ++col) add(true, 7, col);
  ExpectEveryCellShown(R"({"id":"big","type":0,"letters":"ABCDEFGH","rowCount":15,"colCount":20,"words":[)" +
                           words + "]}",
                       34 * 8);
}

}  // namespace
