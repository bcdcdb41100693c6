// Reads the catalogue (packs, categories, colours, pictures and level files) from catalogue.json
// in the assets folder, and the text of every level file it names. No level file is parsed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "game/Data/PackInfo.h"

namespace Vellum {

class CatalogueLoader {
 public:
  static constexpr const char* CatalogueFileName = "catalogue.json";

  // Something wrong with the catalogue or a file it names. Those the loader works around are also
  // logged; one that leaves no catalogue is returned as the failure for the caller to log.
  struct Problem {
    engine::LogLevel level;  // Error: data is missing; Warning: a value fell back to its default
    std::string path;        // the file it is about, as a path under the assets folder
    std::string reason;
  };

  // Packs in file order. A catalogue that cannot be read or parsed, or has no "packs" array, fails
  // with "<full path>: <reason>"; a level file that cannot be read becomes a null entry in its
  // category, so later levels keep their numbers.
  static engine::Result<std::vector<PackInfo>> Load(const std::string& assetsDir,
                                                    std::vector<Problem>* problems = nullptr);
  // The same from catalogue text already read; cataloguePath is used in messages only.
  static engine::Result<std::vector<PackInfo>> Parse(std::string_view text, const std::string& cataloguePath,
                                                     const std::string& assetsDir,
                                                     std::vector<Problem>* problems = nullptr);
  // The full path of a file named by a path under the assets folder.
  static std::string AssetPath(const std::string& assetsDir, const std::string& path);
};

}  // namespace Vellum
