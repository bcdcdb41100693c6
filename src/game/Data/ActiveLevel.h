// The level being played: its pack, category, level data and progress record.
#pragma once

#include <memory>

#include "game/Data/CategoryInfo.h"
#include "game/Data/LevelData.h"
#include "game/Data/LevelSaveData.h"
#include "game/Data/PackInfo.h"

namespace Vellum {

struct ActiveLevel {
  // Packs and categories live in the controller's catalogue, which is built once and never
  // changes for the run, so plain pointers to them stay valid.
  const PackInfo* packInfo = nullptr;
  const CategoryInfo* categoryInfo = nullptr;
  std::shared_ptr<LevelData> levelData;
  // Shared with the controller's table of records: completion drops it from the table while the
  // active level still holds it until the next level starts.
  std::shared_ptr<LevelSaveData> levelSaveData;
};

}  // namespace Vellum
