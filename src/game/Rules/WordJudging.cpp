// Word verdicts and recording on the progress record.
#include "game/Rules/WordJudging.h"

#include <algorithm>

#include "engine/core/Saturating.h"
#include "engine/io/Text.h"

namespace Vellum {

// Turns a selected word into a verdict and updates the progress record to match. Judge tests for a
// repeat, then an answer, then a bonus word, and the first match decides. An answer goes through
// FoundWord, which on a grid writes the letters before looking for crossing words they completed;
// the board check runs last so that it counts those too. The state that changes is in the record
// passed in, chiefly foundWords, which holds answers and bonus words in one list.
bool WordJudging::Contains(const std::vector<std::string>& list, std::string_view text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// The exact comparison goes first, so lowercase copies are made only when it fails.
bool WordJudging::IsFound(const LevelSaveData& record, std::string_view text) {
  if (Contains(record.foundWords, text)) return true;
  const std::string lower = engine::Text::ToLower(text);
  return std::any_of(record.foundWords.begin(), record.foundWords.end(),
                     [&](const std::string& found) { return engine::Text::ToLower(found) == lower; });
}

WordJudging::Result WordJudging::Judge(const LevelData& level, LevelSaveData& record, std::string_view selected,
                                       const Dictionary* dictionary) {
  Result result;
  result.answer = level.GetLevelWordData(selected);
  // This has to come before any recording: FoundWord and FoundExtraWord append without looking for
  // duplicates, and a repeated bonus word would raise extraWords again.
  if (IsFound(record, selected)) {
    result.verdict = Verdict::AlreadyFound;
    return result;
  }
  if (result.answer) {
    result.verdict = Verdict::Correct;
    result.crossings = FoundWord(level, record, *result.answer);
    result.boardComplete = IsBoardComplete(level, record);
    return result;
  }
  // The lookup uses the lowercase form, so an entry with capitals in the dictionary would not
  // match. Answers have returned by now and do not count as bonus words.
  if (dictionary && dictionary->count(engine::Text::ToLower(selected)) > 0) {
    result.verdict = Verdict::Extra;
    FoundExtraWord(record, selected);
    return result;
  }
  result.verdict = Verdict::Wrong;
  return result;
}

std::vector<const WordData*> WordJudging::FoundWord(const LevelData& level, LevelSaveData& record,
                                                    const WordData& word) {
  record.foundWords.push_back(word.Word);
  if (level.LevelType() != LevelData::Type::Grid) return {};
  PlaceWordOnCharacterGrid(record, word);
  return CheckForFoundWords(level, record, word);
}

void WordJudging::FoundExtraWord(LevelSaveData& record, std::string_view selected) {
  record.extraWords = engine::SaturatingIncrement(record.extraWords);
  record.foundWords.emplace_back(selected);
}

void WordJudging::PlaceWordOnCharacterGrid(LevelSaveData& record, const WordData& word) {
  const std::u32string letters = engine::Text::CodePoints(word.Word);
  for (size_t i = 0; i < letters.size(); ++i) {
    const int row = word.CellRow(static_cast<int>(i));
    const int col = word.CellCol(static_cast<int>(i));
    // Rows may differ in length, so the column is checked against its own row below. A letter
    // outside the grid is skipped and the rest are still written.
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= record.characterGrid.size()) continue;
    auto& cells = record.characterGrid[static_cast<size_t>(row)];
    if (static_cast<size_t>(col) >= cells.size()) continue;
    // Levels with letters beyond 16 bits are refused, so the cast keeps every letter.
    cells[static_cast<size_t>(col)] = static_cast<char16_t>(letters[i]);
  }
}

bool WordJudging::IsCellHidden(const LevelSaveData& record, int row, int col) {
  if (row < 0 || col < 0 || static_cast<size_t>(row) >= record.characterGrid.size()) return false;
  const auto& cells = record.characterGrid[static_cast<size_t>(row)];
  return static_cast<size_t>(col) < cells.size() && cells[static_cast<size_t>(col)] == LevelSaveData::HiddenCell;
}

bool WordJudging::HasHiddenCell(const LevelSaveData& record, const WordData& word) {
  const int length = word.Length();
  for (int i = 0; i < length; ++i) {
    if (IsCellHidden(record, word.CellRow(i), word.CellCol(i))) return true;
  }
  return false;
}

std::vector<const WordData*> WordJudging::CheckForFoundWords(const LevelData& level, LevelSaveData& record,
                                                             const WordData& word) {
  std::vector<const WordData*> found;
  const int length = word.Length();
  for (int i = 0; i < length; ++i) {
    const WordData* crossing = level.GetLevelWordData(!word.IsVerticalOnBoard, word.CellRow(i), word.CellCol(i));
    // Each crossing word is appended as soon as it is accepted, so this test also stops it from
    // being listed twice.
    if (!crossing || Contains(record.foundWords, crossing->Word) || HasHiddenCell(record, *crossing)) continue;
    record.foundWords.push_back(crossing->Word);
    found.push_back(crossing);
  }
  return found;
}

// The comparison is exact, which works because answers and crossing words are recorded with the
// level's own spelling. A level without words counts as complete.
bool WordJudging::IsBoardComplete(const LevelData& level, const LevelSaveData& record) {
  return std::all_of(level.Words().begin(), level.Words().end(),
                     [&](const WordData& word) { return Contains(record.foundWords, word.Word); });
}

}  // namespace Vellum
