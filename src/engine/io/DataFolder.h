// The persistent data folder: where preferences, the save file and other per-user files live.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  // The folder, without a trailing slash. Default: $XDG_DATA_HOME/wordgame, else
  // $HOME/.local/share/wordgame. The folder is created on the first call for each path; a failure
  // to create it is logged once and the path is still returned (writes there will then fail).
  static std::string Path();
  // Overrides the folder (the --data-dir option); an empty path returns to the default.
  static void SetPath(std::string path);
  // Path() + "/" + fileName.
  static std::string PathOf(std::string_view fileName);
};

}  // namespace engine
