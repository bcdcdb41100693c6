// Which letter each hint reveals and what it costs, and the reveal itself on the progress record
// (hint flag, character grid, words completed). No scene: the controller charges, shows and plays.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/Data/LevelData.h"
#include "game/Data/LevelSaveData.h"
#include "game/Data/WordData.h"

namespace Vellum {

class HintRules {
 public:
  struct Letter {
    const WordData* word = nullptr;
    int index = 0;  // letter position in the word
  };

  struct Reveal {
    // The hinted word has every letter shown now and was added to the found words.
    bool wordFound = false;
    // Crossing words the revealed letter completed (grid levels), added to the found words.
    std::vector<const WordData*> crossings;
    bool boardComplete = false;
  };

  // A uniform integer in [0, count); the game uses engine::Random.
  using PickIndex = std::function<int(int count)>;

  // The base price, halved (remainder dropped) while the discount runs.
  static int PriceInEffect(int basePrice, bool hasDiscount) { return hasDiscount ? basePrice / 2 : basePrice; }

  // The letter a hint would reveal in word: the first letter not hinted yet, and on a grid the
  // first such letter whose cell is still hidden; -1 when the word is found or has none left.
  static int GetHintIndex(const LevelData& level, const LevelSaveData& record, const WordData& word);

  // The single hint's letter: the smallest hint index over all words, the earlier word on a tie.
  static std::optional<Letter> ChooseSingleHint(const LevelData& level, const LevelSaveData& record);

  // Up to count letters picked at random: on a grid among the hidden cells (each revealed in the
  // first word covering it), on a list among the unhinted letters of words not found.
  static std::vector<Letter> ChooseMultiHint(const LevelData& level, const LevelSaveData& record, int count,
                                             const PickIndex& pick);

  // The letter a targeted tap on (row, col) reveals, or none when the tap is to be ignored. On a
  // list board the row is the word's position and the column the letter's.
  static std::optional<Letter> TargetHintLetter(const LevelData& level, const LevelSaveData& record, int row, int col);

  // Marks the letter hinted, writes it into the grid, and records the words this completes.
  static Reveal ShowLetterForHint(const LevelData& level, LevelSaveData& record, const WordData& word, int index);
};

}  // namespace Vellum
