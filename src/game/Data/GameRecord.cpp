// Writing and reading the game record.
#include "game/Data/GameRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/core/Saturating.h"
#include "engine/io/Text.h"
#include "game/Data/LevelCatalogue.h"

namespace Vellum {
namespace {

// Whether node is a whole number the int arithmetic of the game can carry, from min up.
bool IsWholeInt(const engine::JsonNode& node, double min) {
  const double value = node.AsDouble();
  return node.IsNumber() && value >= min && value <= std::numeric_limits<int>::max() && std::floor(value) == value;
}

// Why a "levels" element cannot be read as a progress record, or "" when it can. The record
// reader itself is lenient; an element with members of the wrong kind is damage, not progress.
std::string EntryProblem(const engine::JsonNode& entry) {
  if (!entry.IsObject()) return "is not an object";
  if (!entry["id"].IsString() || entry["id"].AsString().empty()) return "has no level id";
  const engine::JsonNode data = entry["data"];
  if (!data.IsObject()) return "has no \"data\" object";
  auto arrayOrAbsent = [&](const char* key) { return !data.HasMember(key) || data[key].IsArray(); };
  if (!arrayOrAbsent("found_words")) return "has a \"found_words\" that is not an array";
  if (!arrayOrAbsent("hint_indices")) return "has a \"hint_indices\" that is not an array";
  if (!arrayOrAbsent("character_grid")) return "has a \"character_grid\" that is not an array";
  // A negative count is repaired when its level starts; one past the int range cannot be carried.
  if (data.HasMember("extra_words") && !IsWholeInt(data["extra_words"], std::numeric_limits<int>::min()))
    return "has an \"extra_words\" that is not a whole number in the int range";
  for (const engine::JsonNode& row : data["character_grid"].Items()) {
    if (!row.IsArray()) return "has a \"character_grid\" row that is not an array";
  }
  for (const engine::JsonNode& hint : data["hint_indices"].Items()) {
    if (!hint.IsObject() || !hint["key"].IsString() || !(hint["value"].IsArray() || !hint.HasMember("value")))
      return "has a \"hint_indices\" entry that is not a key and a list of flags";
  }
  return {};
}

// A count of the record: a whole number from 0 to the int limit, as this program writes it. An
// absent member is 0; any other value is damage and reads as 0 too.
int ReadCount(const engine::JsonNode& record, const char* key, std::vector<std::string>& damage) {
  if (!record.HasMember(key)) return 0;
  const engine::JsonNode node = record[key];
  if (IsWholeInt(node, 0)) return static_cast<int>(node.AsDouble());
  std::string line = "\"";
  line.append(key).append("\" is ").append(node.Described()).append(", not a whole number from 0; read as 0");
  damage.push_back(std::move(line));
  return 0;
}

// The level id of a "levels" element, whatever else is wrong with it; "" when it names none.
std::string EntryId(const engine::JsonNode& entry) {
  const engine::JsonNode id = entry["id"];
  return id.IsString() || id.IsNumber() ? id.AsString() : std::string();
}

}  // namespace

std::shared_ptr<LevelSaveData> GameRecord::Find(std::string_view id) const {
  for (const LevelEntry& entry : levelSaveDatas) {
    if (entry.id == id) return entry.data;
  }
  return nullptr;
}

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
  levelSaveDatas.erase(it);
  return true;
}

void GameRecord::AddCoins(int64_t amount) { coins = engine::SaturatingAdd(coins, amount); }

Tamsk::SaveRecord GameRecord::Save() const {
  Tamsk::SaveList levels;
  levels.reserve(levelSaveDatas.size());
  for (const LevelEntry& entry : levelSaveDatas) {
    if (!entry.data) continue;
    Tamsk::SaveRecord level;
    level.Set("id", entry.id);
    level.Set("data", entry.data->Save());
    levels.emplace_back(std::move(level));
  }
  Tamsk::SaveRecord record;
  record.Set("version", static_cast<int32_t>(SaveVersion));
  record.Set("levels", std::move(levels));
  record.Set("coins", static_cast<int32_t>(coins));
  record.Set("game_points", static_cast<int32_t>(gamePoints));
  record.Set("num_levels_till_ad_shown", static_cast<int32_t>(numLevelsTillAdShown));
  record.Set("last_completed_level_number", static_cast<int32_t>(lastCompletedLevelNumber));
  return record;
}

bool GameRecord::Apply(const engine::JsonNode& record, const LevelCatalogue& catalogue,
                       std::vector<std::string>* damage) {
  if (!record.IsObject()) return false;
  std::vector<std::string> found;
  GameRecord read;
  read.gamePoints = ReadCount(record, "game_points", found);
  read.numLevelsTillAdShown = ReadCount(record, "num_levels_till_ad_shown", found);
  read.coins = ReadCount(record, "coins", found);
  read.lastCompletedLevelNumber = ReadCount(record, "last_completed_level_number", found);
  const int version = ReadCount(record, "version", found);
  const bool current = version == SaveVersion;

  if (record.HasMember("levels") && !record["levels"].IsArray())
    found.push_back("\"levels\" is " + record["levels"].Described() + ", not an array; no level progress was read");
  std::unordered_set<std::string> completedIds;
  const std::vector<engine::JsonNode> entries = record["levels"].Items();
  for (size_t i = 0; i < entries.size(); ++i) {
    const engine::JsonNode& entry = entries[i];
    // An earlier release marked completed levels in their entries; that mark is read before
    // anything else, so damage elsewhere in the entry never takes a completed level away.
    const std::string id = EntryId(entry);
    if (!current && !id.empty() && entry["data"]["completed"].AsBool()) completedIds.insert(id);
    const std::string problem = EntryProblem(entry);
    if (!problem.empty()) {
      found.push_back("level entry " + std::to_string(i + 1) + (id.empty() ? "" : " (" + engine::Text::Quote(id) + ")") +
                      " " + problem + "; skipped");
      continue;
    }
    auto data = std::make_shared<LevelSaveData>(entry["data"]);
    if (current || data->HasChanged()) read.Put(id, std::move(data));
  }

  if (!current && !completedIds.empty()) {
    int converted = 0;
    for (const LevelCatalogue::Position& at : catalogue.Levels()) {
      if (LevelCatalogue::HasFile(at) && completedIds.count(at.levelData->Id()) > 0) converted = at.levelData->GameLevelNumber;
    }
    // The record's own number is the floor: a catalogue that no longer holds an id, or holds it
    // earlier, must not take completed levels away.
    read.lastCompletedLevelNumber = std::max(read.lastCompletedLevelNumber, converted);
  }
  *this = std::move(read);
  if (damage != nullptr) *damage = std::move(found);
  return true;
}

}  // namespace Vellum
