// Hint letter choice and reveals.
#include "game/Rules/HintRules.h"

#include <algorithm>
#include <string>

#include "engine/io/Text.h"
#include "game/Rules/WordJudging.h"

namespace Vellum {
namespace {

// Exact comparison of the bytes, so words must be spelled in the record just as in the level.
bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

bool IsHinted(const LevelSaveData& record, const WordData& word, int index) {
  const LevelSaveData::HintFlags* flags = record.FindHintIndices(word.Word);
  // No flag list, or one shorter than the word, means the letter is not hinted.
  return flags && index >= 0 && static_cast<size_t>(index) < flags->size() && (*flags)[static_cast<size_t>(index)];
}

}  // namespace

int HintRules::GetHintIndex(const LevelData& level, const LevelSaveData& record, const WordData& word) {
  if (Contains(record.foundWords, word.Word)) return -1;
  const int length = word.Length();
  int index = 0;
  while (index < length && IsHinted(record, word, index)) ++index;
  if (index >= length) return -1;
  // On a grid a crossing word may already show a letter that was never hinted. With letter 0
  // hinted, letter 1 shown by a crossing and letter 2 hidden, the first loop stops at 1 and this
  // one moves on to 2.
  if (level.LevelType() == LevelData::Type::Grid) {
    while (index < length && !WordJudging::IsCellHidden(record, word.CellRow(index), word.CellCol(index))) ++index;
    if (index >= length) return -1;
  }
  return index;
}

std::optional<HintRules::Letter> HintRules::ChooseSingleHint(const LevelData& level, const LevelSaveData& record) {
  std::optional<Letter> best;
  for (const WordData& word : level.Words()) {
    const int index = GetHintIndex(level, record, word);
    if (index < 0) continue;
    // The strict comparison keeps the earlier word on a tie: hint indices 2, 1, 1 choose the
    // second word. The Letter points at the level's own word, so the level must outlive it.
    if (!best || index < best->index) best = Letter{&word, index};
  }
  return best;
}

namespace {

// A word still to be found with its unhinted letter positions; a candidate with no positions left
// is not kept in the list.
struct ListCandidate {
  const WordData* word;
  std::vector<int> positions;
};

std::vector<ListCandidate> ListCandidates(const LevelSaveData& record, const LevelData& level) {
  std::vector<ListCandidate> candidates;
  for (const WordData& word : level.Words()) {
    if (Contains(record.foundWords, word.Word)) continue;
    ListCandidate candidate{&word, {}};
    const int length = word.Length();
    for (int i = 0; i < length; ++i) {
      if (!IsHinted(record, word, i)) candidate.positions.push_back(i);
    }
    if (!candidate.positions.empty()) candidates.push_back(std::move(candidate));
  }
  return candidates;
}

// Cells as (row, column), row by row. Rows may differ in length, since each is walked to its own
// size.
std::vector<std::pair<int, int>> HiddenCells(const LevelSaveData& record) {
  std::vector<std::pair<int, int>> cells;
  for (size_t r = 0; r < record.characterGrid.size(); ++r) {
    for (size_t c = 0; c < record.characterGrid[r].size(); ++c) {
      if (record.characterGrid[r][c] == LevelSaveData::HiddenCell) cells.emplace_back(static_cast<int>(r), static_cast<int>(c));
    }
  }
  return cells;
}

}  // namespace

// The record is not changed here, so picked letters are taken out of a local pool; that is what
// keeps one call from choosing the same letter twice. Fewer than count letters come back when the
// pool runs out, and none for a count of zero or less.
std::vector<HintRules::Letter> HintRules::ChooseMultiHint(const LevelData& level, const LevelSaveData& record,
                                                          int count, const PickIndex& pick) {
  std::vector<Letter> letters;
  auto pickIn = [&](size_t size) {
    const int i = pick(static_cast<int>(size));
    // Keeps a pick outside the range usable: for size 3, a pick of 3 becomes 2 and -1 becomes 0.
    // The size must be at least 1, which the loops ensure by testing for an empty pool first.
    return static_cast<size_t>(std::clamp(i, 0, static_cast<int>(size) - 1));
  };
  if (level.LevelType() == LevelData::Type::Grid) {
    std::vector<std::pair<int, int>> cells = HiddenCells(record);
    while (static_cast<int>(letters.size()) < count && !cells.empty()) {
      const size_t at = pickIn(cells.size());
      const auto [row, col] = cells[at];
      // Removed before the word lookup, so the loop still ends when a cell yields no letter.
      cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(at));
      int index = 0;
      // A hidden cell that no word covers comes only from a damaged record; it is passed over.
      if (const WordData* word = level.GetLevelWordData(row, col, index)) letters.push_back({word, index});
    }
    return letters;
  }
  std::vector<ListCandidate> candidates = ListCandidates(record, level);
  while (static_cast<int>(letters.size()) < count && !candidates.empty()) {
    // The word is drawn first and the letter second, so letters of nearly finished words are
    // likelier. With a uniform pick and two words having 2 and 8 letters left, a letter of the
    // first has a chance of 1/4, one of the second 1/16.
    const size_t w = pickIn(candidates.size());
    ListCandidate& candidate = candidates[w];
    const size_t p = pickIn(candidate.positions.size());
    letters.push_back({candidate.word, candidate.positions[p]});
    candidate.positions.erase(candidate.positions.begin() + static_cast<std::ptrdiff_t>(p));
    // Dropping a used-up word keeps the next position pick from facing an empty list. This comes
    // last because the erase invalidates the candidate reference.
    if (candidate.positions.empty()) candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(w));
  }
  return letters;
}

std::optional<HintRules::Letter> HintRules::TargetHintLetter(const LevelData& level, const LevelSaveData& record,
                                                             int row, int col) {
  if (level.LevelType() == LevelData::Type::List) {
    const std::vector<WordData>& words = level.Words();
    // Taps outside the list or past the end of a shorter word are ignored.
    if (row < 0 || static_cast<size_t>(row) >= words.size()) return std::nullopt;
    const WordData& word = words[static_cast<size_t>(row)];
    if (col < 0 || col >= word.Length()) return std::nullopt;
    if (Contains(record.foundWords, word.Word) || IsHinted(record, word, col)) return std::nullopt;
    return Letter{&word, col};
  }
  // On a grid only the cell's state matters; hint flags are not consulted.
  if (!WordJudging::IsCellHidden(record, row, col)) return std::nullopt;
  int index = 0;
  const WordData* word = level.GetLevelWordData(row, col, index);
  if (!word) return std::nullopt;
  return Letter{word, index};
}

HintRules::Reveal HintRules::ShowLetterForHint(const LevelData& level, LevelSaveData& record, const WordData& word,
                                               int index) {
  Reveal reveal;
  const int length = word.Length();
  // An index outside the word leaves the record untouched and reports nothing revealed.
  if (index < 0 || index >= length) return reveal;
  LevelSaveData::HintFlags* flags = record.FindHintIndices(word.Word);
  if (!flags) {
    record.hintIndicesUsed.emplace_back(word.Word, LevelSaveData::HintFlags(static_cast<size_t>(length), false));
    // The pointer is taken after the insertion, since growing the list may move its elements.
    flags = &record.hintIndicesUsed.back().second;
  }
  // A shorter saved list is filled up with unhinted letters. A longer one stays as it is, which is
  // why the check below reads only the first length flags.
  if (flags->size() < static_cast<size_t>(length)) flags->resize(static_cast<size_t>(length), false);
  (*flags)[static_cast<size_t>(index)] = true;

  // Read before anything is added, so a word already found is neither listed nor reported a second
  // time.
  const bool alreadyFound = Contains(record.foundWords, word.Word);
  if (level.LevelType() == LevelData::Type::List) {
    // A list word has no cells, so it counts as found once each of its letters has been hinted.
    const bool allHinted = std::all_of(flags->begin(), flags->begin() + length, [](bool f) { return f; });
    if (allHinted && !alreadyFound) {
      record.foundWords.push_back(word.Word);
      reveal.wordFound = true;
    }
  } else {
    const std::u32string letters = engine::Text::CodePoints(word.Word);
    const int row = word.CellRow(index);
    const int col = word.CellCol(index);
    // A saved grid smaller than the level expects is not written past its edge; the hint flag is
    // set all the same.
    if (row >= 0 && static_cast<size_t>(row) < record.characterGrid.size() && col >= 0 &&
        static_cast<size_t>(col) < record.characterGrid[static_cast<size_t>(row)].size()) {
      record.characterGrid[static_cast<size_t>(row)][static_cast<size_t>(col)] =
          static_cast<char16_t>(letters[static_cast<size_t>(index)]);
    }
    // Must follow the write above, because the revealed cell may be the word's last hidden one.
    if (!alreadyFound && !WordJudging::HasHiddenCell(record, word)) {
      record.foundWords.push_back(word.Word);
      reveal.wordFound = true;
    }
    // Looks at crossings only now, with the new letter in the grid and the hinted word recorded.
    reveal.crossings = WordJudging::CheckForFoundWords(level, record, word);
  }
  // Asked last, when the record holds each word this reveal has added.
  reveal.boardComplete = WordJudging::IsBoardComplete(level, record);
  return reveal;
}

}  // namespace Vellum
