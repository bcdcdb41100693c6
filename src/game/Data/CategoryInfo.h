// One category of a pack: its display name, the coins its completion pays and its level files.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Data/LevelData.h"

namespace Vellum {

struct CategoryInfo {
  // The most coins a category's completion may pay; the catalogue's readers refuse more.
  static constexpr int MaxCoinsAwarded = 10000;

  // A level file as the catalogue names it. `contents` is empty (a null entry) when the file
  // could not be read; the level keeps its place and number but cannot be played.
  struct LevelFile {
    std::string path;  // relative to the assets folder
    std::optional<std::string> contents;

    bool IsNull() const { return !contents.has_value(); }
  };

  std::string displayName;
  int coinsAwarded = 0;
  std::vector<LevelFile> levelFiles;  // in play order
  // One per level file, in the same order, made when the catalogue numbers its levels. Shared so
  // the active level can hold on to its level while the catalogue keeps it for the run.
  std::vector<std::shared_ptr<LevelData>> LevelDatas;
};

}  // namespace Vellum
