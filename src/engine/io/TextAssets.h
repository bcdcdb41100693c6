// The assets folder: text assets (catalogue, level files, word lists, string tables) read by a path
// relative to its root.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class TextAssets {
 public:
  // Default root: the WORDGAME_ASSETS environment variable when set, else "assets" relative to the
  // working folder. An empty root returns to the default.
  static void SetRoot(std::string root);
  static std::string Root();

  // True for a non-empty relative path that stays inside the root: not absolute, no ".."
  // component (either slash counts as a separator), no NUL byte.
  static bool IsSafeRelativePath(std::string_view relativePath);

  // Root() + "/" + relativePath, or "" when the path is not safe.
  static std::string PathOf(std::string_view relativePath);

  // The asset's whole text. A missing or unreadable file, or a path that would leave the root,
  // fails with a line naming the full path and the reason, for the caller to log with what it
  // does instead. Safe to call from a worker thread.
  static Result<std::string> Read(const std::string& relativePath);
};

}  // namespace engine
