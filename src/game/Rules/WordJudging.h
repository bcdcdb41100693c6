// The road of one selected word through the active level's progress record: the verdict, the
// recording of answer and bonus words, crossing words completed in the character grid, and
// whether the board is complete. No scene: the controller shows the results.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Data/LevelData.h"
#include "game/Data/LevelSaveData.h"
#include "game/Data/WordData.h"
#include "game/Rules/WordSet.h"

namespace Vellum {

class WordJudging {
 public:
  enum class Verdict { AlreadyFound, Correct, Extra, Wrong };

  struct Result {
    Verdict verdict = Verdict::Wrong;
    // The answer word the selection names (Correct, and AlreadyFound of an answer word).
    const WordData* answer = nullptr;
    // Crossing words the answer completed, in the order found (grid levels).
    std::vector<const WordData*> crossings;
    bool boardComplete = false;
  };

  using Dictionary = WordSet;

  // Judges selected and records what it found. dictionary is null until the bonus words are
  // loaded; until then no selection is a bonus word.
  static Result Judge(const LevelData& level, LevelSaveData& record, std::string_view selected,
                      const Dictionary* dictionary);

  // Whether the found-words list holds text, ignoring case: the wheel may show its letters in
  // another case than the level file spells the words.
  static bool IsFound(const LevelSaveData& record, std::string_view text);

  // Records an answer word as the level file spells it; on a grid also writes its letters and
  // returns the crossing words this completes (already appended to the found words).
  static std::vector<const WordData*> FoundWord(const LevelData& level, LevelSaveData& record, const WordData& word);
  static void FoundExtraWord(LevelSaveData& record, std::string_view selected);

  static void PlaceWordOnCharacterGrid(LevelSaveData& record, const WordData& word);
  // Crossing words of the other direction over word's cells that are not found yet and have no
  // hidden cell left; each is appended to the found words.
  static std::vector<const WordData*> CheckForFoundWords(const LevelData& level, LevelSaveData& record,
                                                         const WordData& word);
  // True while the cell belongs to a word and its letter is not shown. Cells outside the grid
  // are never hidden.
  static bool IsCellHidden(const LevelSaveData& record, int row, int col);
  static bool HasHiddenCell(const LevelSaveData& record, const WordData& word);

  // Every answer word, as the level file spells it, is in the found-words list.
  static bool IsBoardComplete(const LevelData& level, const LevelSaveData& record);

 private:
  static bool Contains(const std::vector<std::string>& list, std::string_view text);
};

}  // namespace Vellum
