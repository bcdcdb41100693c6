// Building the crossword board: sizing, slots in grid order, cells where words pass, coins.
#include "game/Board/WordBoardGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/io/Text.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "game/Board/IGameController.h"

namespace Vellum {
namespace {

// Builds the crossword board for one level and finds its cells by row and column. Setup works out
// a square slot side from the board's rectangle, lays the slots out row by row under a grid
// layout, puts a cell in the slots that words pass through and then shows the saved progress.
// Slots and cells come from two pools and are remembered in two tables indexed [row][col], which
// Clear empties once the objects are back in their pools. Setup runs Initialize first, because the
// pools and the container must exist before anything is placed.
std::string Units(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

void WordBoardGrid::Initialize() {
  // Setup calls this for each level, so the flag keeps a later call from making a second set of
  // templates, pools and containers.
  if (run_.initialized) return;
  run_.initialized = true;
  run_.cellPlacements.clear();
  run_.wordBoardCells.clear();

  // Slots are bare rects; the template itself stays switched off.
  engine::GameObject* slotTemplate = engine::CreateUIObject("cell_template", gameObject());
  slotTemplate->SetActive(false);

  engine::Transform* container = ObjectPool::CreatePoolContainer(transform(), "pool_container");
  run_.cellPlacementPool = std::make_unique<ObjectPool>(slotTemplate, 9, container);
  // Without a template the cell pool stays null: the slots are still laid out, but
  // CreateWordGridCell returns null for them.
  if (wordBoardCellPrefab) {
    run_.wordBoardCellPool = std::make_unique<ObjectPool>(wordBoardCellPrefab->gameObject(), 9, container);
  } else {
    engine::Log::Error("[WordBoardGrid] No cell template is set on \"" + name() + "\"; the grid will stay empty");
  }

  engine::GameObject* board = engine::CreateUIObject("board_container", gameObject());
  board->AddComponent<engine::GridLayoutGroup>();
  // The fitter gives the container the grid's preferred size, so its extent follows the slot side
  // and count of the current level.
  auto* fitter = board->AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  run_.boardContainer = engine::AsRectTransform(board->transform());
}

float WordBoardGrid::FitCellSize(float width, float height, int rows, int cols, float spacing, float maxCellSize) {
  if (rows <= 0 || cols <= 0) return 0;
  // A line of n slots has n - 1 gaps, which come off before dividing. For 4 rows and 5 columns in
  // 500 x 400 with spacing 10 and a cap of 200, the height gives (400 - 30) / 4 = 92.5 and the
  // width (500 - 40) / 5 = 92, so the side is 92.
  const float byHeight = (height - spacing * static_cast<float>(rows - 1)) / static_cast<float>(rows);
  const float byWidth = (width - spacing * static_cast<float>(cols - 1)) / static_cast<float>(cols);
  // A NaN compares false with everything and would slip past the two minimum tests below.
  if (!std::isfinite(byHeight) || !std::isfinite(byWidth)) return 0;
  float size = maxCellSize;
  if (byHeight < size) size = byHeight;
  if (byWidth < size) size = byWidth;
  // Less room than the spacing takes (or a broken cap) leaves no room for any cell.
  if (!(size > 0) || !std::isfinite(size)) return 0;
  return size;
}

void WordBoardGrid::Setup(const ActiveLevel& level) {
  Initialize();
  // Cleared before the level is checked, so a Setup that gives up leaves an empty board and not
  // the previous level's cells.
  Clear();
  const LevelData* data = level.levelData.get();
  if (!data) {
    engine::Log::Warning("[WordBoardGrid] Setup without a level; the board stays empty");
    return;
  }
  const int rows = data->BoardRows();
  const int cols = data->BoardCols();
  const engine::Rect area = RectT() ? RectT()->rect() : engine::Rect{};
  run_.gridCellSize = FitCellSize(area.width, area.height, rows, cols, cellSpacing, maxCellSize);
  if (run_.gridCellSize <= 0) {
    engine::Log::Warning("[WordBoardGrid] Level \"" + data->Id() + "\" gives an empty board: " + std::to_string(rows) +
                         "x" + std::to_string(cols) + " cells do not fit in " + Units(area.width) + "x" + Units(area.height) +
                         " with spacing " + Units(cellSpacing));
    return;
  }
  // The order matters: a cell is parented to its slot, so slots come first, and saved progress can
  // be shown only on cells that exist.
  SetupGridGameObject(rows, cols);
  CreateCellPlacements(rows, cols);
  CreateWordGridCells(level, rows, cols);
  ShowFoundWords(level);
}

void WordBoardGrid::SetupGridGameObject(int /*rows*/, int cols) {
  auto* grid = run_.boardContainer ? run_.boardContainer->GetComponent<engine::GridLayoutGroup>() : nullptr;
  if (!grid) return;
  // Fixing the columns is enough, because the rows follow from the number of slots: 12 slots in 4
  // columns wrap into 3 rows.
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(cols);
  grid->SetSpacing({cellSpacing, cellSpacing});
  grid->SetCellSize({run_.gridCellSize, run_.gridCellSize});
}

void WordBoardGrid::CreateCellPlacements(int rows, int cols) {
  // The slot for [r][c] is taken as number r * cols + c, counted from 0. With 5 columns, slot
  // [2][3] is number 13.
  run_.cellPlacements.assign(static_cast<size_t>(rows), {});
  for (int r = 0; r < rows; ++r) {
    auto& row = run_.cellPlacements[static_cast<size_t>(r)];
    row.reserve(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c) {
      // Each slot becomes the container's last child, so child order is the layout's row order.
      engine::GameObject* slot = run_.cellPlacementPool->GetObject(run_.boardContainer.Get());
      slot->SetName("cell_" + std::to_string(r) + "_" + std::to_string(c));
      row.emplace_back(engine::AsRectTransform(slot->transform()));
    }
  }
}

void WordBoardGrid::CreateWordGridCells(const ActiveLevel& level, int rows, int cols) {
  // Positions start as null and stay so where no word passes; CellAt reports them that way.
  run_.wordBoardCells.assign(static_cast<size_t>(rows),
                             std::vector<engine::Ref<WordBoardCell>>(static_cast<size_t>(cols)));
  const LevelData& data = *level.levelData;
  IGameController* controller = engine::Slot<IGameController>::Find();
  // A replayed level shows no coins, so it pays none.
  const bool completed = controller && controller->IsLevelCompleted(data);
  for (const WordData& word : data.Words()) {
    const std::u32string letters = engine::Text::CodePoints(word.Word);
    // Counts letters over both loops, so it is the letter index for a word running across or down.
    // It advances even when a position is skipped, which keeps the later letters in their right
    // places.
    size_t i = 0;
    for (int r = word.BoardRowStartIndex; r <= word.BoardRowEndIndex; ++r) {
      for (int c = word.BoardColStartIndex; c <= word.BoardColEndIndex; ++c, ++i) {
        WordBoardCell* cell = InGrid(r, c) ? CreateWordGridCell(r, c) : nullptr;
        if (!cell) continue;
        if (cell->letterText) {
          // A word shorter than its span on the board leaves the surplus cells with empty text.
          cell->letterText->text = i < letters.size() ? engine::Text::FromCodePoint(letters[i]) : std::string();
        }
        if (cell->letterBackground && level.packInfo) cell->letterBackground->SetColor(level.packInfo->color);
        // A crossing keeps a coin that either of its words put there.
        if (!cell->HasCoin) {
          const int index = static_cast<int>(i);
          cell->HasCoin = !completed && std::find(word.CoinIndices.begin(), word.CoinIndices.end(), index) !=
                                            word.CoinIndices.end();
          if (cell->coinObject) cell->coinObject->SetActive(cell->HasCoin);
        }
      }
    }
  }
}

WordBoardCell* WordBoardGrid::CreateWordGridCell(int row, int col) {
  // Indexed without a check: the caller has tested InGrid, and Setup gives both tables the same
  // dimensions.
  engine::Ref<WordBoardCell>& stored = run_.wordBoardCells[static_cast<size_t>(row)][static_cast<size_t>(col)];
  // Where two words cross, the second one finds the first one's cell here, so both share a single
  // state and coin.
  if (stored) return stored.Get();
  if (!run_.wordBoardCellPool) return nullptr;
  engine::RectTransform* placement = run_.cellPlacements[static_cast<size_t>(row)][static_cast<size_t>(col)].Get();
  WordBoardCell* cell = run_.wordBoardCellPool->GetObject<WordBoardCell>(placement);
  if (!cell) return nullptr;
  cell->Col = col;
  // A pooled cell may still carry a coin from an earlier level, and CreateWordGridCells leaves a
  // cell alone when this flag is true.
  cell->HasCoin = false;
  PrepareCell(cell);
  cell->Row = row;
  cell->SetState(WordBoardCell::State::Blank);
  if (engine::RectTransform* rt = cell->RectT()) {
    const engine::Vector2 size = rt->rect().size();
    // Scaling by the longer side keeps the proportions and the cell inside its slot: a 100 x 80
    // cell in a slot of 92 gets 92 / 100 = 0.92 and measures 92 x 73.6.
    const float side = std::max(size.x, size.y);
    // A template without a size cannot be fitted; it keeps its own scale.
    float scale = side > 0 && std::isfinite(side) ? run_.gridCellSize / side : 1.0f;
    if (!std::isfinite(scale)) scale = 1.0f;
    rt->SetLocalScale({scale, scale});
  }
  stored = cell;
  return cell;
}

bool WordBoardGrid::InGrid(int row, int col) const {
  // The row is tested before it is used as an index. After Clear the table is empty, so lookups
  // fail here and CellAt answers null.
  return row >= 0 && col >= 0 && static_cast<size_t>(row) < run_.wordBoardCells.size() &&
         static_cast<size_t>(col) < run_.wordBoardCells[static_cast<size_t>(row)].size();
}

WordBoardCell* WordBoardGrid::CellAt(int row, int col) const {
  return InGrid(row, col) ? run_.wordBoardCells[static_cast<size_t>(row)][static_cast<size_t>(col)].Get() : nullptr;
}

std::vector<WordBoardCell*> WordBoardGrid::GetWordGridCells(const WordData& word) {
  std::vector<WordBoardCell*> cells;
  // Walks the positions in the same order as CreateWordGridCells, so an entry's place in the
  // result is its letter index.
  for (int r = word.BoardRowStartIndex; r <= word.BoardRowEndIndex; ++r) {
    for (int c = word.BoardColStartIndex; c <= word.BoardColEndIndex; ++c) {
      WordBoardCell* cell = CellAt(r, c);
      if (!cell) {
        engine::Log::Warning("[WordBoardGrid] The board does not hold the word \"" + word.Word + "\"");
        return {};
      }
      cells.push_back(cell);
    }
  }
  return cells;
}

void WordBoardGrid::Clear() {
  StopShakes();
  // Cells go back before the slots that hold them. Either pool can be null, before Initialize or
  // without a cell template.
  if (run_.wordBoardCellPool) run_.wordBoardCellPool->ReturnAllObjectsToPool();
  if (run_.cellPlacementPool) run_.cellPlacementPool->ReturnAllObjectsToPool();
  run_.cellPlacements.clear();
  run_.wordBoardCells.clear();
}

}  // namespace Vellum
