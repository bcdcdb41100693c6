// Building the word-list board: the column split, rows of cells under containers, coin words.
#include "game/Board/WordBoardList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Text.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "game/UI/UiKit.h"
#include "game/Utilities/ScaleToFit.h"

namespace Vellum {

// Builds the word-list board as columns of rows, each row holding one container per letter with a
// cell inside, all taken from four pools. Setup empties the previous board, has ColumnWordCounts
// split the words over the columns, fills those in level order and then shows the saved progress.
// The cells are kept in a map keyed by the word's text, and GetWordGridCells answers from that
// map. Setup runs Initialize first, which makes the templates, pools and board container a single
// time.
void WordBoardList::Initialize() {
  if (run_.initialized) return;
  run_.initialized = true;
  run_.wordBoardCells.clear();

  // Templates stay switched off; the pools hand out active copies.
  engine::GameObject* column = engine::CreateUIObject("column_container_template", gameObject());
  UiKit::Arrange(column->AddComponent<engine::VerticalLayoutGroup>(), static_cast<float>(spaceBetweenRows), true,
                 false);
  column->SetActive(false);

  engine::GameObject* row = engine::CreateUIObject("row_container_template", gameObject());
  UiKit::Arrange(row->AddComponent<engine::HorizontalLayoutGroup>(), static_cast<float>(spaceBetweenLetters), false,
                 false);
  row->SetActive(false);

  // A bare rect without a size of its own; CreateWordBoardCell sizes each copy to the cell it
  // holds.
  engine::GameObject* cell = engine::CreateUIObject("cell_template", gameObject());
  cell->SetActive(false);

  engine::Transform* container = ObjectPool::CreatePoolContainer(transform(), "pool_container");
  // Without a template the cell pool stays null: rows are still made, but CreateWordBoardCell
  // returns null and they hold no letters.
  if (wordBoardCellPrefab) {
    run_.wordBoardCellPool = std::make_unique<ObjectPool>(wordBoardCellPrefab->gameObject(), 10, container);
  } else {
    engine::Log::Error("[WordBoardList] No cell template is set on \"" + name() + "\"; the list will stay empty");
  }
  run_.columnContainerPool = std::make_unique<ObjectPool>(column, 10, container);
  run_.rowContainerPool = std::make_unique<ObjectPool>(row, 10, container);
  run_.cellContainerPool = std::make_unique<ObjectPool>(cell, 10, container);

  engine::GameObject* board = engine::CreateUIObject("board_container", gameObject());
  board->AddComponent<ScaleToFit>();
  UiKit::Arrange(board->AddComponent<engine::HorizontalLayoutGroup>(), static_cast<float>(spaceBetweenColumns), true,
                 true);
  auto* fitter = board->AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  run_.boardContainer = engine::AsRectTransform(board->transform());
}

std::vector<int> WordBoardList::ColumnWordCounts(int words, int maxColumns, int preferredPerColumn) {
  // No words would make no columns and a division by zero columns below.
  if (words <= 0) return {};
  // Raising both settings to at least 1 avoids a division by zero and keeps the upper bound of the
  // clamp from falling below its lower bound.
  const int preferred = std::max(preferredPerColumn, 1);
  // Adding preferred - 1 rounds the division up. With 5 preferred and at most 3 columns, 11 words
  // give 15 / 5 = 3 columns, while 17 words give 21 / 5 = 4, which is cut to 3.
  const int columns = std::clamp((words + preferred - 1) / preferred, 1, std::max(maxColumns, 1));
  const int perColumn = words / columns;
  const int extra = words - perColumn * columns;
  std::vector<int> counts(static_cast<size_t>(columns), perColumn);
  // The remainder is smaller than the number of columns, so the first ones take one more each: 11
  // words in 3 columns become 4, 4, 3 and 17 become 6, 6, 5.
  for (int k = 0; k < extra; ++k) ++counts[static_cast<size_t>(k)];
  return counts;
}

void WordBoardList::Setup(const ActiveLevel& level) {
  Initialize();
  // Runs before the level is checked, so a Setup without a level still removes the previous one.
  Clear();
  if (!level.levelData) {
    engine::Log::Warning("[WordBoardList] Setup without a level; the board stays empty");
    return;
  }
  CreateWordList(level);
  ShowFoundWords(level);
}

void WordBoardList::CreateWordList(const ActiveLevel& level) {
  const std::vector<WordData>& words = level.levelData->Words();
  const std::vector<int> counts =
      ColumnWordCounts(static_cast<int>(words.size()), maxNumberOfColumns, preferredWordsPerColumn);
  // Runs on across the columns, so the second column continues with the word after the last one of
  // the first.
  int w = 0;
  const int n = static_cast<int>(words.size());
  for (int count : counts) {
    engine::GameObject* column = run_.columnContainerPool->GetObject(run_.boardContainer.Get());
    for (int k = 0; k < count && w < n; ++k, ++w) {
      // A skipped repeat still uses up its place in the column, because continue advances both k
      // and w; that column ends one row shorter.
      if (run_.wordBoardCells.count(words[static_cast<size_t>(w)].Word)) {
        // The word's text keys its cells, so a second row of it could never be reached.
        engine::Log::Warning("[WordBoardList] Level \"" + level.levelData->Id() + "\" repeats the word \"" +
                             words[static_cast<size_t>(w)].Word + "\"; it is shown once");
        continue;
      }
      // Taken after the repeat test, so a skipped word leaves no empty row behind.
      engine::GameObject* row = run_.rowContainerPool->GetObject(column->transform());
      CreateWordBoardCells(level, w, row->transform());
    }
  }
}

void WordBoardList::CreateWordBoardCells(const ActiveLevel& level, int wordIndex, engine::Transform* rowContainer) {
  const WordData& word = level.levelData->Words()[static_cast<size_t>(wordIndex)];
  const engine::Color color = level.packInfo ? level.packInfo->color : engine::Color::White();
  // This creates the map entry even if no cell can be made, and the entry is what the repeat test
  // in CreateWordList looks for.
  std::vector<engine::Ref<WordBoardCell>>& cells = run_.wordBoardCells[word.Word];
  const std::u32string letters = engine::Text::CodePoints(word.Word);
  for (size_t i = 0; i < letters.size(); ++i) {
    WordBoardCell* cell =
        CreateWordBoardCell(rowContainer, engine::Text::FromCodePoint(letters[i]), word.AwardCoins, color);
    if (!cell) continue;
    // The word's index in the level, not its place in a column: with columns of 4, 4 and 3 words,
    // the top row of the second column reports 4.
    cell->Row = wordIndex;
    cell->Col = static_cast<int>(i);
    cells.emplace_back(cell);
  }
}

WordBoardCell* WordBoardList::CreateWordBoardCell(engine::Transform* rowContainer, const std::string& letter,
                                                  bool hasCoin, const engine::Color& color) {
  if (!run_.wordBoardCellPool) return nullptr;
  engine::GameObject* container = run_.cellContainerPool->GetObject(rowContainer);
  WordBoardCell* cell = run_.wordBoardCellPool->GetObject<WordBoardCell>(container->transform());
  if (!cell) return nullptr;
  auto* containerRect = engine::AsRectTransform(container->transform());
  // The row's layout arranges the containers and not the cells, so a container has to take over
  // its cell's size to reserve the right room.
  if (containerRect && cell->RectT()) containerRect->SetSizeDelta(cell->RectT()->sizeDelta());
  PrepareCell(cell);
  if (cell->letterText) cell->letterText->text = letter;
  if (cell->letterBackground) cell->letterBackground->SetColor(color);
  cell->SetState(WordBoardCell::State::Blank);
  // Every letter of a coin word carries a coin, also on a replay of a completed level.
  cell->HasCoin = hasCoin;
  // Written for both values, so a cell last used in a coin word loses its coin in a plain one.
  if (cell->coinObject) cell->coinObject->SetActive(hasCoin);
  return cell;
}

std::vector<WordBoardCell*> WordBoardList::GetWordGridCells(const WordData& word) {
  // Looked up with find because operator[] would insert an empty entry and make an unknown word
  // look present from then on.
  auto it = run_.wordBoardCells.find(word.Word);
  if (it == run_.wordBoardCells.end()) {
    engine::Log::Warning("[WordBoardList] The board does not hold the word \"" + word.Word + "\"");
    return {};
  }
  std::vector<WordBoardCell*> cells;
  cells.reserve(it->second.size());
  for (const engine::Ref<WordBoardCell>& cell : it->second) {
    if (!cell) return {};  // destroyed by other code; a partial list would shift the letters
    cells.push_back(cell.Get());
  }
  return cells;
}

void WordBoardList::Clear() {
  StopShakes();
  // Works from the innermost objects outwards: cells, their containers, rows, then columns, so a
  // parent is returned after what it holds. A pool is null before Initialize or when its template
  // is not set.
  for (ObjectPool* pool : {run_.wordBoardCellPool.get(), run_.cellContainerPool.get(), run_.rowContainerPool.get(),
                           run_.columnContainerPool.get()}) {
    if (pool) pool->ReturnAllObjectsToPool();
  }
  // Entries left here would make CreateWordList take a word shared with the next level for a
  // repeat and skip it.
  run_.wordBoardCells.clear();
}

}  // namespace Vellum
