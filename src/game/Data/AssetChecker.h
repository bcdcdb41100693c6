// Offline checks of the shipped content: the catalogue, the pictures it names and every level file,
// with the content rules the game itself does not enforce at run time.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "game/Data/LevelData.h"

namespace Vellum {

class AssetChecker {
 public:
  // Checks assetsDir/catalogue.json, the background pictures and every level file it names.
  // Prints one line per bad file ("path: reason; reason") and returns 1 when any is bad, else 0.
  static int CheckAssets(const std::string& assetsDir, std::ostream& out);

  // Checks single level files (paths as given); ids must also be unique among them.
  static int CheckLevelFiles(const std::vector<std::string>& files, std::ostream& out);

  // Why one level is bad, empty when it is good: the run-time refusal, then the content rules
  // (an id, letters and words present, every word spelled from the wheel letters with each tile
  // used at most once, coin positions inside their word, and on a grid no two words of one
  // direction sharing a cell, crossing words agreeing on the shared letter, every word crossing
  // another).
  static std::vector<std::string> CheckLevel(const LevelData& level);
};

}  // namespace Vellum
