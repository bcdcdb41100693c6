// The game controller's saved state: coins, points, the ad counter, the highest completed level
// and the progress records of started, unfinished levels; with its save-file form, the reading
// of it and the conversion of earlier releases' records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonNode.h"
#include "framework/Utilities/SaveValue.h"
#include "game/Data/LevelSaveData.h"

namespace Vellum {

class LevelCatalogue;

class GameRecord {
 public:
  static constexpr int SaveVersion = 2;

  struct LevelEntry {
    std::string id;
    // Shared with the active level, which keeps it after completion drops it from the table.
    std::shared_ptr<LevelSaveData> data;
  };

  int coins = 0;
  int gamePoints = 0;
  int numLevelsTillAdShown = 0;
  int lastCompletedLevelNumber = 0;
  // In the order the records were added, which is the order they are saved in.
  std::vector<LevelEntry> levelSaveDatas;

  std::shared_ptr<LevelSaveData> Find(std::string_view id) const;
  // Adds a record, or replaces the one under the same id in its place.
  void Put(const std::string& id, std::shared_ptr<LevelSaveData> data);
  bool Remove(std::string_view id);

  // Adds to the balance without wrapping past the int range.
  void AddCoins(int64_t amount);

  // "version", "levels", "coins", "game_points", "num_levels_till_ad_shown",
  // "last_completed_level_number", in that order.
  Tamsk::SaveRecord Save() const;

  // Replaces this state with a saved record. A record of another version than SaveVersion is
  // converted: only entries with progress are kept, and the highest completed level comes from
  // the entries marked completed (also damaged ones), never below the number the record itself
  // gives. Damage is read as the default and described in *damage, each item naming the member:
  // a count that is not a whole number from 0 (a negative balance reads as 0), "levels" that is
  // not an array, an entry that is not a well-formed level record (skipped). Returns false,
  // changing nothing, when the record is not a JSON object.
  bool Apply(const engine::JsonNode& record, const LevelCatalogue& catalogue,
             std::vector<std::string>* damage = nullptr);
};

}  // namespace Vellum
