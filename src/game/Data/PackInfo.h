// One pack of the catalogue: its name (matched against the remote pack order), its colours, its
// background picture and its categories.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/Data/CategoryInfo.h"

namespace Vellum {

struct PackInfo {
  engine::Color categoryColor = engine::Color::White();    // tint of the pack's category rows
  engine::Color backgroundColor = engine::Color::White();  // background of those rows
  std::string packName;
  engine::Color color = engine::Color::White();  // accent: wheel, line, strip, list cells, tiles
  std::string backgroundPath;                    // picture path relative to the assets folder
  std::vector<CategoryInfo> categoryInfos;       // in display and play order
};

}  // namespace Vellum
