// Whole-file reading, atomic replacement and the small file operations the game needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// A failure's text is the reason only (without the path), so the caller can write one line naming
// the file in its own words.
class Files {
 public:
  // The whole content of a regular file; fails when it is missing, unreadable or not a file.
  static Result<std::string> ReadAll(const std::string& path);

  // Replaces the file with `content`: writes a temporary file beside it, flushes it to disk and
  // renames it over the target, so a reader sees either the old or the new content, never a mix.
  // On failure the old file is untouched and the temporary file is removed. The temporary file is
  // named path + ".tmp" + six letters or digits.
  static Result<void> WriteAtomic(const std::string& path, std::string_view content);

  // Removes the temporary files WriteAtomic leaves behind when the process dies mid-write: the
  // regular files directly in folder named like them. The files they were replacing are not
  // touched. Returns the names removed; a file that cannot be removed is named in errors.
  static std::vector<std::string> RemoveLeftoverTemporaryFiles(const std::string& folder,
                                                               std::vector<std::string>* errors = nullptr);

  // What tells one version of a file from another without reading it. Two equal stamps of a path
  // mean nothing wrote or replaced the file in between (a replacement is a new file, a write moves
  // its times).
  struct Stamp {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedNs = 0, changedNs = 0;
    bool operator==(const Stamp&) const = default;
  };
  // The stamp of the regular file at path; none when there is none.
  static std::optional<Stamp> StampOf(const std::string& path);

  // True when anything (file, folder, link) is at path.
  static bool Exists(const std::string& path);
  // Removes a file. Succeeds when nothing is left at path (a missing file counts as deleted).
  static Result<void> Delete(const std::string& path);
  // Renames a file, replacing a file at `to`.
  static Result<void> Rename(const std::string& from, const std::string& to);

  // Moves a damaged file out of the way to the first free name among path + ".bad", ".bad1",
  // ".bad2"... and returns that name.
  static Result<std::string> KeepAside(const std::string& path);
  // Copies a file that is still in use but holds damage, under the same names as KeepAside,
  // before anything overwrites it; returns the copy's name.
  static Result<std::string> KeepCopy(const std::string& path);
};

}  // namespace engine
