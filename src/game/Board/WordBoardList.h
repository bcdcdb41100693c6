// The word-list board of list levels: each answer word is a row of letter cells, the rows stacked
// in up to three columns that read down the first column, then down the next.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Board/WordBoard.h"
#include "game/Utilities/ObjectPool.h"

namespace Vellum {

class WordBoardList : public WordBoard {
  ENGINE_COMPONENT(WordBoardList)
 public:
  WordBoardList() = default;

  int maxNumberOfColumns = 3;
  int preferredWordsPerColumn = 5;
  int spaceBetweenLetters = 5;
  int spaceBetweenRows = 10;
  int spaceBetweenColumns = 20;
  engine::Ref<WordBoardCell> wordBoardCellPrefab;

  void Initialize() override;
  void Setup(const ActiveLevel& level) override;
  void Clear() override;
  std::vector<WordBoardCell*> GetWordGridCells(const WordData& word) override;

  // How many words each column takes, left to right: as few columns as keep each at the
  // preferred count, at most maxColumns, the first columns taking one more when they do not
  // divide evenly. No words, no columns.
  static std::vector<int> ColumnWordCounts(int words, int maxColumns, int preferredPerColumn);

  engine::RectTransform* BoardContainer() const { return run_.boardContainer.Get(); }

 private:
  void CreateWordList(const ActiveLevel& level);
  void CreateWordBoardCells(const ActiveLevel& level, int wordIndex, engine::Transform* rowContainer);
  WordBoardCell* CreateWordBoardCell(engine::Transform* rowContainer, const std::string& letter, bool hasCoin,
                                     const engine::Color& color);

  struct RunState {
    std::unique_ptr<ObjectPool> wordBoardCellPool;
    std::unique_ptr<ObjectPool> columnContainerPool;
    std::unique_ptr<ObjectPool> rowContainerPool;
    std::unique_ptr<ObjectPool> cellContainerPool;
    engine::Ref<engine::RectTransform> boardContainer;
    // A word's text as the level file spells it -> its cells in letter order.
    std::map<std::string, std::vector<engine::Ref<WordBoardCell>>> wordBoardCells;
    bool initialized = false;
  };
  // A copy makes its own pools and board when initialised.
  engine::Transient<RunState> run_;
};

}  // namespace Vellum
