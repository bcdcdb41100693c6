// Progress of one started, unfinished level: found words, hint flags per letter, the character grid
// of a grid level and the number of bonus words found; with its save-file form.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/JsonNode.h"
#include "framework/Utilities/SaveValue.h"
#include "game/Data/LevelData.h"

namespace Vellum {

class LevelSaveData {
 public:
  using HintFlags = std::vector<bool>;                  // one per letter; true = revealed by a hint
  using HintEntry = std::pair<std::string, HintFlags>;  // answer word as the level file spells it

  // Cell codes of the character grid.
  static constexpr char16_t NoCell = 0;
  static constexpr char16_t HiddenCell = u' ';

  LevelSaveData() = default;
  // A fresh record: no words found, every flag false, every word cell of a grid hidden.
  explicit LevelSaveData(const LevelData& levelData);
  // A record as the save file holds it, taken as it stands (Reconcile fits it to its level).
  explicit LevelSaveData(const engine::JsonNode& savedRecord);

  // "found_words", "hint_indices", "character_grid", "extra_words", in that order.
  Tamsk::SaveRecord Save() const;

  // True once anything was found or hinted.
  bool HasChanged() const;

  // Fits a record to its level: adds missing hint flags, pads or cuts flag lists to their word's
  // length, merges a repeated word's flags, drops flags of words the level does not have, and
  // repairs a character grid that does not match the level from the found words and hinted
  // letters. Found words are never removed. Logs one warning and returns true when anything
  // changed. A refused level leaves the record alone.
  bool Reconcile(const LevelData& levelData);

  // The flags of an answer word, or null when the record has none.
  HintFlags* FindHintIndices(std::string_view word);
  const HintFlags* FindHintIndices(std::string_view word) const;

  std::vector<std::string> foundWords;  // in the order found
  std::vector<HintEntry> hintIndicesUsed;  // in insertion order, which is the order they are saved
  std::vector<std::vector<char16_t>> characterGrid;  // rows of cells; empty for list levels
  int extraWords = 0;
};

}  // namespace Vellum
