// The ordered catalogue: the scene's packs put in the configured pack order, every level numbered
// from 1 across the game, and the locking, completion and next-level questions asked of it.
// Levels that cannot be played (a missing file, a refused file, no answer words) keep their
// number, and every search for a level to play steps over them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogLimit.h"
#include "game/Data/CategoryInfo.h"
#include "game/Data/LevelData.h"
#include "game/Data/PackInfo.h"

namespace Vellum {

class LevelCatalogue {
 public:
  // Where a level sits: its pack and category in this catalogue, and the level itself.
  struct Position {
    const PackInfo* packInfo = nullptr;
    const CategoryInfo* categoryInfo = nullptr;
    std::shared_ptr<LevelData> levelData;

    explicit operator bool() const { return levelData != nullptr; }
  };

  LevelCatalogue() = default;
  // The positions point into the catalogue's own packs.
  LevelCatalogue(const LevelCatalogue&) = delete;
  LevelCatalogue& operator=(const LevelCatalogue&) = delete;

  // Orders copies of packInfos by packOrder (comma-separated names, matched exactly; a repeated
  // name counts once) and numbers their levels. An order that names none of the packs falls back
  // to the built-in order, and that failing, to the scene's order. No level file is parsed.
  void Build(const std::vector<PackInfo>& packInfos, std::string_view packOrder);
  bool IsBuilt() const { return built_; }

  const std::vector<PackInfo>& PackInfos() const { return packs_; }
  int LevelCount() const { return static_cast<int>(levels_.size()); }
  // The level with that game-wide number, or an empty position.
  Position LevelByNumber(int gameLevelNumber) const;
  // Every level in number order.
  const std::vector<Position>& Levels() const { return levels_; }

  // False for a level whose file could not be read (a null entry); its text is empty.
  static bool HasFile(const Position& at);
  // False for a missing file, a refused file and a level without answer words. Parses the file.
  bool IsPlayable(const LevelData& level) const;
  // The first playable level numbered gameLevelNumber or later, or an empty position.
  Position FirstPlayableFrom(int gameLevelNumber) const;
  // The first playable level after this one in catalogue order, over category and pack ends.
  Position NextPlayableAfter(const LevelData& level) const;
  // The number the play button offers: the first playable level after lastCompleted, or
  // lastCompleted + 1 when none follows.
  int NextUnplayedLevelNumber(int lastCompleted) const;

  bool IsLevelLocked(const LevelData& level, int lastCompleted) const;
  bool IsLevelCompleted(const LevelData& level, int lastCompleted) const;
  bool IsCategoryLocked(const CategoryInfo& category, int lastCompleted) const;
  bool IsCategoryCompleted(const CategoryInfo& category, int lastCompleted) const;
  bool IsPackLocked(const PackInfo& pack, int lastCompleted) const;
  bool IsPackCompleted(const PackInfo& pack, int lastCompleted) const;
  bool IsLastLevelInGameCompleted(int lastCompleted) const;
  // Nothing playable follows this level.
  bool IsLastLevel(const LevelData& level) const;

  // Levels parse when first asked about, all through one log limit: a file set with a fault in
  // every file logs its first few; this writes the count of the lines held back since last time.
  void FinishReports() const;

 private:
  void Number();

  std::shared_ptr<engine::LogLimit> levelReports_;

  std::vector<PackInfo> packs_;
  std::vector<Position> levels_;  // index = game-wide number - 1
  bool built_ = false;
};

}  // namespace Vellum
