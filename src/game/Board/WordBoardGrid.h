// The crossword board of grid levels: one slot per grid position laid out rows x columns to fit
// the board, a cell in every position a word passes through, coins where the level puts them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Board/WordBoard.h"
#include "game/Utilities/ObjectPool.h"

namespace Vellum {

class WordBoardGrid : public WordBoard {
  ENGINE_COMPONENT(WordBoardGrid)
 public:
  WordBoardGrid() = default;

  float maxCellSize = 200;  // the largest cell side
  float cellSpacing = 10;   // gap between neighbouring slots, across and down
  engine::Ref<WordBoardCell> wordBoardCellPrefab;

  void Initialize() override;
  void Setup(const ActiveLevel& level) override;
  void Clear() override;
  std::vector<WordBoardCell*> GetWordGridCells(const WordData& word) override;

  // The slot side for the current level; 0 when the level gives an empty board.
  float GridCellSize() const { return run_.gridCellSize; }
  // The slot side that fits rows x cols slots in width x height with the spacing, capped at
  // maxCellSize; 0 when nothing fits (no rows or columns, or less room than the spacing).
  static float FitCellSize(float width, float height, int rows, int cols, float spacing, float maxCellSize);

  engine::RectTransform* BoardContainer() const { return run_.boardContainer.Get(); }
  // Slots [row][col], and cells [row][col] (null where no word passes).
  const std::vector<std::vector<engine::Ref<engine::RectTransform>>>& CellPlacements() const {
    return run_.cellPlacements;
  }
  WordBoardCell* CellAt(int row, int col) const;
  int Rows() const { return static_cast<int>(run_.wordBoardCells.size()); }
  int Cols() const { return run_.wordBoardCells.empty() ? 0 : static_cast<int>(run_.wordBoardCells.front().size()); }

 private:
  void SetupGridGameObject(int rows, int cols);
  void CreateCellPlacements(int rows, int cols);
  void CreateWordGridCells(const ActiveLevel& level, int rows, int cols);
  WordBoardCell* CreateWordGridCell(int row, int col);
  bool InGrid(int row, int col) const;

  struct RunState {
    std::unique_ptr<ObjectPool> cellPlacementPool;
    std::unique_ptr<ObjectPool> wordBoardCellPool;
    engine::Ref<engine::RectTransform> boardContainer;
    float gridCellSize = 0;
    std::vector<std::vector<engine::Ref<engine::RectTransform>>> cellPlacements;
    std::vector<std::vector<engine::Ref<WordBoardCell>>> wordBoardCells;
    bool initialized = false;
  };
  // A copy makes its own pools and board when initialised.
  engine::Transient<RunState> run_;
};

}  // namespace Vellum
