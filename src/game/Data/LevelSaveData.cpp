// Making, saving, reading and repairing a level's progress record.
#include "game/Data/LevelSaveData.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/LogLimit.h"
#include "engine/io/Text.h"

namespace Vellum {
namespace {

using Grid = std::vector<std::vector<char16_t>>;

std::u16string Letters16(const std::string& word) {
  std::u16string letters;
  // Levels with characters outside 16 bits are refused, so every code point fits.
  for (char32_t c : engine::Text::CodePoints(word)) letters.push_back(static_cast<char16_t>(c));
  return letters;
}

// Indexes cells without a bounds check, relying on the parse having refused any word that leaves
// the grid. Cells under no word stay NoCell, and a crossing cell is simply marked twice. A refused
// level has no rows and no words, so the result is empty.
Grid FreshGrid(const LevelData& level) {
  Grid grid(static_cast<size_t>(level.BoardRows()),
            std::vector<char16_t>(static_cast<size_t>(level.BoardCols()), LevelSaveData::NoCell));
  for (const WordData& word : level.Words()) {
    const int length = word.Length();
    for (int i = 0; i < length; ++i) grid[word.CellRow(i)][word.CellCol(i)] = LevelSaveData::HiddenCell;
  }
  return grid;
}

bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}


}  // namespace

// Asking for the words parses the level file if that has not happened yet. Entries follow the
// level's word order, and a list level leaves characterGrid empty.
LevelSaveData::LevelSaveData(const LevelData& levelData) {
  for (const WordData& word : levelData.Words())
    hintIndicesUsed.emplace_back(word.Word, HintFlags(static_cast<size_t>(word.Length()), false));
  if (levelData.LevelType() == LevelData::Type::Grid) characterGrid = FreshGrid(levelData);
}

LevelSaveData::LevelSaveData(const engine::JsonNode& savedRecord) {
  for (const engine::JsonNode& word : savedRecord["found_words"].Items()) foundWords.push_back(word.AsString());
  for (const engine::JsonNode& entry : savedRecord["hint_indices"].Items()) {
    HintEntry hint{entry["key"].AsString(), {}};
    for (const engine::JsonNode& flag : entry["value"].Items()) hint.second.push_back(flag.AsBool());
    hintIndicesUsed.push_back(std::move(hint));
  }
  for (const engine::JsonNode& row : savedRecord["character_grid"].Items()) {
    std::vector<char16_t> cells;
    // The cast keeps the low 16 bits, so a saved 65537 becomes 1. Reconcile later compares each
    // cell with the level and corrects those that do not belong.
    for (const engine::JsonNode& cell : row.Items()) cells.push_back(static_cast<char16_t>(cell.AsInt()));
    characterGrid.push_back(std::move(cells));
  }
  extraWords = savedRecord["extra_words"].AsInt();
}

// The key names and nesting must stay in step with the constructor that reads a saved record. Hint
// flags go out as a list of key and value records, not as one record keyed by word, which keeps
// their order and any repeated word.
Tamsk::SaveRecord LevelSaveData::Save() const {
  Tamsk::SaveList found;
  for (const std::string& word : foundWords) found.emplace_back(word);

  Tamsk::SaveList hints;
  for (const auto& [word, flags] : hintIndicesUsed) {
    Tamsk::SaveList values;
    for (bool flag : flags) values.emplace_back(flag);
    Tamsk::SaveRecord entry;
    entry.Set("key", word);
    entry.Set("value", std::move(values));
    hints.emplace_back(std::move(entry));
  }

  Tamsk::SaveList grid;
  for (const auto& row : characterGrid) {
    Tamsk::SaveList cells;
    // Cells are saved as numeric codes, so a hidden cell is written as 32 and a cell outside the
    // words as 0.
    for (char16_t cell : row) cells.emplace_back(static_cast<int32_t>(cell));
    grid.emplace_back(std::move(cells));
  }

  Tamsk::SaveRecord record;
  record.Set("found_words", std::move(found));
  record.Set("hint_indices", std::move(hints));
  record.Set("character_grid", std::move(grid));
  record.Set("extra_words", static_cast<int32_t>(extraWords));
  return record;
}

// The character grid is not consulted: a fresh grid already holds hidden cells, so its content
// alone does not mean progress.
bool LevelSaveData::HasChanged() const {
  if (!foundWords.empty() || extraWords > 0) return true;
  for (const auto& entry : hintIndicesUsed) {
    if (std::find(entry.second.begin(), entry.second.end(), true) != entry.second.end()) return true;
  }
  return false;
}

// Matches the spelling exactly, case included, and gives the first entry if a word is repeated.
// The pointer leads into hintIndicesUsed, so adding entries or replacing the vector can leave it
// dangling.
LevelSaveData::HintFlags* LevelSaveData::FindHintIndices(std::string_view word) {
  for (auto& entry : hintIndicesUsed) {
    if (entry.first == word) return &entry.second;
  }
  return nullptr;
}

const LevelSaveData::HintFlags* LevelSaveData::FindHintIndices(std::string_view word) const {
  for (const auto& entry : hintIndicesUsed) {
    if (entry.first == word) return &entry.second;
  }
  return nullptr;
}

// Repairs hint flags first, then the grid, then the bonus count. The grid step indexes the flags
// by letter and so depends on their lengths already being right. Each repair adds a line to fixes,
// which decides both the warning and the return value.
bool LevelSaveData::Reconcile(const LevelData& levelData) {
  // A refused level is never started; its record is kept exactly as it was read.
  if (!levelData.Check()) return false;
  const std::vector<WordData>& words = levelData.Words();
  std::vector<std::string> fixes;

  // Hint flags: exactly one list per answer word, as long as the word.
  bool flagsFit = hintIndicesUsed.size() == words.size();
  // Equal counts plus exactly one match per word also rule out unknown entries, because the
  // level's words are distinct. Order is not compared, so a record that differs only in order is
  // left as it is.
  for (size_t i = 0; flagsFit && i < words.size(); ++i) {
    const std::string& text = words[i].Word;
    auto matches = std::count_if(hintIndicesUsed.begin(), hintIndicesUsed.end(),
                                 [&](const HintEntry& entry) { return entry.first == text; });
    const HintFlags* flags = FindHintIndices(text);
    // The count is tested first, so flags is not null when its size is read.
    flagsFit = matches == 1 && flags->size() == static_cast<size_t>(words[i].Length());
  }
  if (!flagsFit) {
    std::vector<HintEntry> fitted;
    for (const WordData& word : words) {
      HintFlags merged;
      int entries = 0;
      for (const auto& [key, flags] : hintIndicesUsed) {
        if (key != word.Word) continue;
        ++entries;
        // Merging keeps a letter revealed if any entry had it revealed: flags 1,0 and 0,0,1 give
        // 1,0,1. For a word of 4 letters the resize further down then pads this to 1,0,1,0.
        if (merged.size() < flags.size()) merged.resize(flags.size(), false);
        for (size_t i = 0; i < flags.size(); ++i) merged[i] = merged[i] || flags[i];
      }
      const size_t length = static_cast<size_t>(word.Length());
      if (entries == 0) {
        fixes.push_back("hint flags of " + engine::Text::Quote(word.Word) + " added");
      } else {
        if (entries > 1) fixes.push_back("repeated hint flags of " + engine::Text::Quote(word.Word) + " merged");
        if (merged.size() < length) fixes.push_back("hint flags of " + engine::Text::Quote(word.Word) + " padded");
        if (merged.size() > length) fixes.push_back("hint flags of " + engine::Text::Quote(word.Word) + " cut");
      }
      merged.resize(length, false);
      fitted.emplace_back(word.Word, std::move(merged));
    }
    std::vector<std::string> dropped;
    // Has to read the old entries before they are replaced below. An unknown word that occurs
    // several times is reported once.
    for (const auto& entry : hintIndicesUsed) {
      const bool known = std::any_of(words.begin(), words.end(),
                                     [&](const WordData& word) { return word.Word == entry.first; });
      if (!known && !Contains(dropped, entry.first)) dropped.push_back(entry.first);
    }
    for (const std::string& key : dropped) fixes.push_back("hint flags of unknown word " + engine::Text::Quote(key) + " dropped");
    hintIndicesUsed = std::move(fitted);
  }

  if (levelData.LevelType() == LevelData::Type::List) {
    if (!characterGrid.empty()) {
      fixes.push_back("character grid of a list level dropped");
      characterGrid.clear();
    }
  } else {
    // What the grid must show: every word cell hidden, then the letters of found words and of
    // hinted letters revealed. A cell may also already show its own letter.
    Grid expected = FreshGrid(levelData);
    // Starts as a copy while all word cells are still hidden. letterAt then receives the letters
    // of all words, expected only those that should be showing.
    Grid letterAt = expected;
    for (const WordData& word : words) {
      const std::u16string letters = Letters16(word.Word);
      // A found word that the level does not have matches nothing here, so it stays in foundWords
      // without affecting the grid.
      const bool found = Contains(foundWords, word.Word);
      const HintFlags* flags = FindHintIndices(word.Word);
      for (size_t i = 0; i < letters.size(); ++i) {
        const int row = word.CellRow(static_cast<int>(i));
        const int col = word.CellCol(static_cast<int>(i));
        // Only a cell that is still hidden is filled, so at a crossing the earlier word's letter
        // stands and both words use it.
        if (letterAt[row][col] == HiddenCell) letterAt[row][col] = letters[i];
        // With only the second letter of an unfound "cat" hinted, just "a" is revealed. Nothing
        // turns a cell back to hidden, so a crossing letter shows once either of its words reveals
        // it.
        if (found || (flags && (*flags)[i])) expected[row][col] = letterAt[row][col];
      }
    }
    // Row counts are compared first, and the loop stops at the first row that differs, so neither
    // grid is indexed past its end.
    bool sizeFits = characterGrid.size() == expected.size();
    for (size_t r = 0; sizeFits && r < characterGrid.size(); ++r) sizeFits = characterGrid[r].size() == expected[r].size();
    if (!sizeFits) {
      fixes.push_back("character grid of the wrong size rebuilt as " + std::to_string(levelData.BoardRows()) + "x" +
                      std::to_string(levelData.BoardCols()));
      characterGrid = std::move(expected);
    } else {
      int corrected = 0;
      for (size_t r = 0; r < expected.size(); ++r) {
        for (size_t c = 0; c < expected[r].size(); ++c) {
          char16_t& cell = characterGrid[r][c];
          // A letter shown without a found word or hint behind it may stay if it is the right one.
          // Where "a" belongs and hidden is expected, "a" is kept and "b" is set back to hidden. A
          // hidden cell whose letter should show is filled in, and cells outside the words must be
          // NoCell.
          const bool fits = cell == expected[r][c] || (expected[r][c] == HiddenCell && cell == letterAt[r][c]);
          if (!fits) {
            cell = expected[r][c];
            ++corrected;
          }
        }
      }
      if (corrected > 0) fixes.push_back(std::to_string(corrected) + " character grid cells corrected");
    }
  }

  if (extraWords < 0) {
    fixes.push_back("negative bonus-word count set to 0");
    extraWords = 0;
  }

  // Without a fix nothing in the record has been altered, so there is neither a warning nor a
  // reported change.
  if (fixes.empty()) return false;
  std::string line = "[LevelSaveData] Progress of level " + engine::Text::Quote(levelData.Id());
  if (!levelData.SourceName().empty()) line += " (" + levelData.SourceName() + ")";
  engine::Log::Warning(line + " did not fit its level file, repaired: " + engine::LogLimit::Join(fixes));
  return true;
}

}  // namespace Vellum
