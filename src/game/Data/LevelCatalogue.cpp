// Pack ordering, level numbering and the progression questions.
#include "game/Data/LevelCatalogue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "config/GameConstants.h"
#include "config/RemoteConfigController.h"

namespace Vellum {
namespace {

// Splits at every comma, keeping empty pieces and blanks: names match exactly or not at all.
std::vector<std::string_view> SplitOrder(std::string_view order) {
  // The pieces are views into the caller's text, which must outlive them. "a,,b" gives three
  // pieces, the middle one empty; a text without a comma gives one.
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    size_t comma = order.find(',', start);
    pieces.push_back(order.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return pieces;
}

// The pointers lead into packInfos, which must stay unchanged while they are used. Packs the order
// does not name are left out, so their levels get no number.
std::vector<const PackInfo*> Ordered(const std::vector<PackInfo>& packInfos, std::string_view packOrder) {
  std::vector<const PackInfo*> ordered;
  for (std::string_view name : SplitOrder(packOrder)) {
    auto pack = std::find_if(packInfos.begin(), packInfos.end(),
                             [&](const PackInfo& p) { return p.packName == name; });
    if (pack == packInfos.end()) continue;
    // A name given twice would number the same pack's levels twice over.
    if (std::find(ordered.begin(), ordered.end(), &*pack) != ordered.end()) continue;
    ordered.push_back(&*pack);
  }
  return ordered;
}

}  // namespace

// Tries the given order, then the built-in one, then catalogue order, which takes every pack. One
// matching name is enough to keep an order.
void LevelCatalogue::Build(const std::vector<PackInfo>& packInfos, std::string_view packOrder) {
  std::vector<const PackInfo*> ordered = Ordered(packInfos, packOrder);
  if (ordered.empty() && !packInfos.empty()) {
    const std::string builtIn = Utility::RemoteConfigController::BuiltInDefault(DataModel::GameConstants::PackOrder);
    engine::Log::Warning("[GameController] The pack order \"" + std::string(packOrder) +
                         "\" names none of the catalogue's packs; using the built-in order.");
    ordered = Ordered(packInfos, builtIn);
    if (ordered.empty()) {
      engine::Log::Error("[GameController] The built-in pack order names none of the catalogue's packs either; "
                         "playing the packs in catalogue order.");
      for (const PackInfo& pack : packInfos) ordered.push_back(&pack);
    }
  }
  // packs_ holds copies, so packInfos need not outlive the call. Clearing it invalidates the pack
  // and category pointers in Positions handed out earlier.
  packs_.clear();
  packs_.reserve(ordered.size());
  for (const PackInfo* pack : ordered) packs_.push_back(*pack);
  // Must follow the last push_back: Number stores pointers to elements of packs_, and a
  // reallocation would leave them dangling.
  Number();
  built_ = true;
}

void LevelCatalogue::Number() {
  levels_.clear();
  FinishReports();
  levelReports_ = std::make_shared<engine::LogLimit>(
      "[LevelData] ", " more problems with the catalogue's level files are not logged; wordgame --check-assets lists them all");
  engine::LogLimit nullFiles("[LevelCatalogue] ", " more null level files are not logged");
  // The number of the current category's first level. With categories of 3 and 2 files, the first
  // gets 1 to 3, counter becomes 4 and the second gets 4 and 5.
  int counter = 1;
  for (size_t p = 0; p < packs_.size(); ++p) {
    PackInfo& pack = packs_[p];
    for (size_t c = 0; c < pack.categoryInfos.size(); ++c) {
      CategoryInfo& category = pack.categoryInfos[c];
      // Levels copied in with the pack would otherwise come before the new ones and break the
      // match with levelFiles.
      category.LevelDatas.clear();
      for (size_t i = 0; i < category.levelFiles.size(); ++i) {
        const CategoryInfo::LevelFile& file = category.levelFiles[i];
        if (file.IsNull()) nullFiles.Write(engine::LogLevel::Warning, "Null level file in category: " + category.displayName);
        auto level = std::make_shared<LevelData>(file.contents.value_or(std::string()), file.path);
        level->ReportThrough(levelReports_);
        level->PackIndex = static_cast<int>(p);
        level->CategoryIndex = static_cast<int>(c);
        level->LevelIndex = static_cast<int>(i);
        level->GameLevelNumber = counter + static_cast<int>(i);
        level->CategoryLevelNumber = static_cast<int>(i) + 1;
        category.LevelDatas.push_back(level);
        // Pushed in counting order without gaps, so level n sits at levels_[n - 1], as the lookups
        // by number assume.
        levels_.push_back(Position{&pack, &category, level});
      }
      counter += static_cast<int>(category.levelFiles.size());
    }
  }
}

void LevelCatalogue::FinishReports() const {
  if (levelReports_) levelReports_->Finish();
}

LevelCatalogue::Position LevelCatalogue::LevelByNumber(int gameLevelNumber) const {
  if (gameLevelNumber < 1 || gameLevelNumber > LevelCount()) return {};
  return levels_[static_cast<size_t>(gameLevelNumber - 1)];
}

bool LevelCatalogue::HasFile(const Position& at) {
  // The index is in range because Number took LevelIndex from this same category's levelFiles.
  return at.categoryInfo && at.levelData &&
         !at.categoryInfo->levelFiles[static_cast<size_t>(at.levelData->LevelIndex)].IsNull();
}

bool LevelCatalogue::IsPlayable(const LevelData& level) const {
  // A missing file is known from the catalogue without parsing (and logging) an empty text.
  Position at = LevelByNumber(level.GameLevelNumber);
  // A LevelData from outside this catalogue may carry a number that belongs to another level here,
  // so it is judged by its own content alone.
  if (at.levelData.get() == &level && !HasFile(at)) return false;
  return level.Check().Ok() && !level.Words().empty();
}

LevelCatalogue::Position LevelCatalogue::FirstPlayableFrom(int gameLevelNumber) const {
  // Numbers below 1 start at the first level. The scan stops at the first playable one, leaving
  // later levels unchecked.
  for (int n = std::max(gameLevelNumber, 1); n <= LevelCount(); ++n) {
    const Position& at = levels_[static_cast<size_t>(n - 1)];
    if (IsPlayable(*at.levelData)) return at;
  }
  return {};
}

LevelCatalogue::Position LevelCatalogue::NextPlayableAfter(const LevelData& level) const {
  return FirstPlayableFrom(level.GameLevelNumber + 1);
}

// With 4 completed, 5 unplayable and 6 playable, this gives 6; with nothing playable left it gives
// 5, which may not exist. Saturating keeps the int maximum from wrapping negative and restarting
// the scan at level 1.
int LevelCatalogue::NextUnplayedLevelNumber(int lastCompleted) const {
  Position next = FirstPlayableFrom(engine::SaturatingIncrement(lastCompleted));
  return next ? next.levelData->GameLevelNumber : engine::SaturatingIncrement(lastCompleted);
}

bool LevelCatalogue::IsLevelLocked(const LevelData& level, int lastCompleted) const {
  // The plain rule is "number > lastCompleted + 1"; levels that cannot be played never hold the
  // ones after them back.
  if (level.GameLevelNumber <= engine::SaturatingIncrement(lastCompleted)) return false;
  // With 4 completed, 5 and 6 unplayable and 7 playable, levels 5 to 7 are open and 8 is locked.
  return level.GameLevelNumber > NextUnplayedLevelNumber(lastCompleted);
}

bool LevelCatalogue::IsLevelCompleted(const LevelData& level, int lastCompleted) const {
  // Progress is a single highest number, so unplayable levels below it count as completed too.
  return lastCompleted >= level.GameLevelNumber;
}

bool LevelCatalogue::IsCategoryLocked(const CategoryInfo& category, int lastCompleted) const {
  // The first level has the category's lowest number, so it opens first. A category without levels
  // is not locked.
  return !category.LevelDatas.empty() && IsLevelLocked(*category.LevelDatas.front(), lastCompleted);
}

bool LevelCatalogue::IsCategoryCompleted(const CategoryInfo& category, int lastCompleted) const {
  if (category.LevelDatas.empty()) return false;
  // The last level the player can finish decides, so trailing levels that cannot be played do not
  // keep the category (and its coins) open for ever.
  for (auto it = category.LevelDatas.rbegin(); it != category.LevelDatas.rend(); ++it) {
    // For levels 7 to 9 with 9 unplayable, completing 8 is enough.
    if (IsPlayable(**it)) return lastCompleted >= (*it)->GameLevelNumber;
  }
  // Reached when no level here is playable; the category then counts as completed once progress
  // reaches its last number.
  return lastCompleted >= category.LevelDatas.back()->GameLevelNumber;
}

bool LevelCatalogue::IsPackLocked(const PackInfo& pack, int lastCompleted) const {
  return !pack.categoryInfos.empty() && IsCategoryLocked(pack.categoryInfos.front(), lastCompleted);
}

bool LevelCatalogue::IsPackCompleted(const PackInfo& pack, int lastCompleted) const {
  // Numbers rise through the pack, so its last category is the one that decides.
  return !pack.categoryInfos.empty() && IsCategoryCompleted(pack.categoryInfos.back(), lastCompleted);
}

bool LevelCatalogue::IsLastLevelInGameCompleted(int lastCompleted) const {
  return !packs_.empty() && IsPackCompleted(packs_.back(), lastCompleted);
}

// If 9 and 10 end the game and are unplayable, 8 is already the last level.
bool LevelCatalogue::IsLastLevel(const LevelData& level) const { return !NextPlayableAfter(level); }

}  // namespace Vellum
