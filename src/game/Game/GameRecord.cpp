// Writing and reading the game record.
#include "game/Game/GameRecord.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "engine/core/Log.h"
#include "game/Game/LevelCatalogue.h"

namespace Vellum {
namespace {

// Why a "levels" element cannot be read as a progress record, or "" when it can. The record
// reader itself is lenient; an element with members of the wrong kind is damage, not progress.
std::string EntryProblem(const engine::JsonNode& entry) {
  if (!entry.IsObject()) return "is not an object";
  // The id is the key for Put and Find, so an entry without one could not be matched to a level.
  if (!entry["id"].IsString() || entry["id"].AsString().empty()) return "has no level id";
  const engine::JsonNode data = entry["data"];
  if (!data.IsObject()) return "has no \"data\" object";
  // A missing member passes; only one that is present with the wrong kind counts as damage.
  auto arrayOrAbsent = [&](const char* key) { return !data.HasMember(key) || data[key].IsArray(); };
  if (!arrayOrAbsent("found_words")) return "has a \"found_words\" that is not an array";
  if (!arrayOrAbsent("hint_indices")) return "has a \"hint_indices\" that is not an array";
  if (!arrayOrAbsent("character_grid")) return "has a \"character_grid\" that is not an array";
  if (data.HasMember("extra_words") && !data["extra_words"].IsNumber())
    return "has an \"extra_words\" that is not a number";
  for (const engine::JsonNode& row : data["character_grid"].Items()) {
    if (!row.IsArray()) return "has a \"character_grid\" row that is not an array";
  }
  for (const engine::JsonNode& hint : data["hint_indices"].Items()) {
    // "value" may be left out, but if present it must be an array: a hint with only a string "key"
    // passes, one whose "value" is 1 does not.
    if (!hint.IsObject() || !hint["key"].IsString() || !(hint["value"].IsArray() || !hint.HasMember("value")))
      return "has a \"hint_indices\" entry that is not a key and a list of flags";
  }
  return {};
}

}  // namespace

// Null comes back both for an unknown id and for an entry stored with null data, so callers cannot
// tell the two apart.
std::shared_ptr<LevelSaveData> GameRecord::Find(std::string_view id) const {
  for (const LevelEntry& entry : levelSaveDatas) {
    if (entry.id == id) return entry.data;
  }
  return nullptr;
}

// Keeps one entry per id: a known id has its data replaced in place and keeps its position, a new
// id goes to the end.
void GameRecord::Put(const std::string& id, std::shared_ptr<LevelSaveData> data) {
  for (LevelEntry& entry : levelSaveDatas) {
    if (entry.id == id) {
      entry.data = std::move(data);
      return;
    }
  }
  levelSaveDatas.push_back({id, std::move(data)});
}

bool GameRecord::Remove(std::string_view id) {
  auto it = std::find_if(levelSaveDatas.begin(), levelSaveDatas.end(),
                         [&](const LevelEntry& entry) { return entry.id == id; });
  if (it == levelSaveDatas.end()) return false;
  // One erase is enough, since Put does not add a second entry for an id.
  levelSaveDatas.erase(it);
  return true;
}

// The sum is formed in 64 bits and then limited to the range of int, so 2147483000 coins plus 1000
// stops at 2147483647 instead of wrapping. A negative amount subtracts, and nothing here stops the
// total at zero.
void GameRecord::AddCoins(int64_t amount) {
  const int64_t sum = static_cast<int64_t>(coins) + amount;
  coins = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The keys written here are the ones Apply and EntryProblem look up, so a renamed key has to
// change on both sides.
Tamsk::SaveRecord GameRecord::Save() const {
  Tamsk::SaveList levels;
  levels.reserve(levelSaveDatas.size());
  for (const LevelEntry& entry : levelSaveDatas) {
    // An entry without data has nothing to write, and the next line but two would dereference
    // null.
    if (!entry.data) continue;
    Tamsk::SaveRecord level;
    level.Set("id", entry.id);
    level.Set("data", entry.data->Save());
    levels.emplace_back(std::move(level));
  }
  Tamsk::SaveRecord record;
  // Written as the current version whatever was loaded, so Apply reads the record back without the
  // conversion for other versions.
  record.Set("version", static_cast<int32_t>(SaveVersion));
  record.Set("levels", std::move(levels));
  record.Set("coins", static_cast<int32_t>(coins));
  record.Set("game_points", static_cast<int32_t>(gamePoints));
  record.Set("num_levels_till_ad_shown", static_cast<int32_t>(numLevelsTillAdShown));
  record.Set("last_completed_level_number", static_cast<int32_t>(lastCompletedLevelNumber));
  return record;
}

bool GameRecord::Apply(const engine::JsonNode& record, const LevelCatalogue& catalogue, const std::string& sourceName) {
  // Nothing has been touched yet, so a failed read leaves this object as it was.
  if (!record.IsObject()) return false;
  // Everything is gathered in a fresh record that replaces this one only at the end, so no old
  // level entry or number survives a successful read.
  GameRecord read;
  read.gamePoints = record["game_points"].AsInt();
  read.numLevelsTillAdShown = record["num_levels_till_ad_shown"].AsInt();
  read.coins = record["coins"].AsInt();
  read.lastCompletedLevelNumber = record["last_completed_level_number"].AsInt();
  const int version = record["version"].AsInt();
  const bool current = version == SaveVersion;

  // A record with no "levels" member at all passes without a warning.
  if (record.HasMember("levels") && !record["levels"].IsArray()) {
    engine::Log::Warning("[GameController] " + sourceName + ": the game record's \"levels\" is not an array; "
                         "no level progress was read.");
  }
  std::unordered_set<std::string> completedIds;
  const std::vector<engine::JsonNode> entries = record["levels"].Items();
  for (size_t i = 0; i < entries.size(); ++i) {
    const engine::JsonNode& entry = entries[i];
    const std::string problem = EntryProblem(entry);
    if (!problem.empty()) {
      // Entries are numbered from 1 in the log. One damaged entry costs only its own progress; the
      // loop goes on with the rest.
      engine::Log::Warning("[GameController] " + sourceName + ": level entry " + std::to_string(i + 1) + " " + problem +
                           "; skipped.");
      continue;
    }
    const std::string id = entry["id"].AsString();
    auto data = std::make_shared<LevelSaveData>(entry["data"]);
    // A record of the current version is taken as it stands, and if an id occurs twice the later
    // entry wins.
    if (current) {
      read.Put(id, std::move(data));
      continue;
    }
    // With any other version, completion is read from the entries' own "completed" flags and
    // turned into a single level number after the loop.
    if (entry["data"]["completed"].AsBool()) completedIds.insert(id);
    // Progress is kept from such a record only if something in it has changed; an untouched level
    // needs no entry.
    if (data->HasChanged()) read.Put(id, std::move(data));
  }

  if (!current && !completedIds.empty()) {
    int converted = 0;
    for (const LevelCatalogue::Position& at : catalogue.Levels()) {
      // The last match in catalogue order decides. If levels 3 and 7 are flagged and listed in
      // that order, converted is 7; with a stored number of 5 the result is 7, and level 6 then
      // counts as completed too.
      if (LevelCatalogue::HasFile(at) && completedIds.count(at.levelData->Id()) > 0) converted = at.levelData->GameLevelNumber;
    }
    // The record's own number is the floor: a catalogue that no longer holds an id, or holds it
    // earlier, must not take completed levels away.
    read.lastCompletedLevelNumber = std::max(read.lastCompletedLevelNumber, converted);
  }
  *this = std::move(read);
  return true;
}

}  // namespace Vellum
