// The preferences store: 32-bit integers and texts by key, kept in prefs.json in the data folder
// and written once at the end of each frame that changed it.
#pragma once

#include <string>

#include "engine/core/Registration.h"

namespace engine {

// Loaded on first use from the current data folder, and again whenever DataFolder::Path() changes.
// The changes of a frame replace the file atomically once, at the frame's end (with no engine
// running frames, at once), one member a line with the keys in order; before the folder changes or
// the file is read again, what is pending is written first. A
// file that cannot be parsed, or holds anything but ints and strings, is kept aside
// (JsonDocumentFile) with one error line, and the store starts empty; if it cannot be moved
// aside, changes stay in memory only so the unreadable file is never overwritten.
// A key holds either an int or a text; reading it as the other kind gives the default. When the
// value came from the file, that is damage: one error line names the key, and the file is copied
// aside (prefs.json.bad) before the next change replaces it.
// Meant for the main thread; calls are guarded by a lock all the same.
class Preferences {
 public:
  static int GetInt(const std::string& key, int def = 0);
  static void SetInt(const std::string& key, int value);
  // Ill-formed UTF-8 in a value is stored with U+FFFD in its place, so the file always parses.
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes the changes not yet written, now (the frame loop does it at the end of each frame).
  static void Save();
  // Holds the end-of-frame writes back while the registration stands: what changes meanwhile is
  // written at the end of the frame the last hold ends in (at once, with no frame running). Save,
  // Reload and a change of folder still write. For the splash, whose first frames each change a
  // few values (session counters, the configuration's defaults): they reach the file in one write.
  [[nodiscard]] static Registration HoldWrites();
  // Writes what is pending, then forgets what is in memory; the next call reads the file again
  // (a restart, in tests).
  static void Reload();
  // The file in use: DataFolder::Path() + "/prefs.json".
  static std::string FilePath();
  // Whether the last change could not be written (or was held back from an unreadable file), so
  // the program can tell its caller that it was not saved. A pending change is written first.
  static bool LastWriteFailed();
};

}  // namespace engine
