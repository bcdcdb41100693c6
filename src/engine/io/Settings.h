// The player's or maintainer's settings: settings.json in the data folder, a JSON object of
// values that change what the game does without a new build (a web host, a test switch).
#pragma once

#include <string>

namespace engine {

// Read on first use from the current data folder, and again whenever DataFolder::Path() changes.
// The game never writes the file. No file means every setting has its default; a file that is not
// a JSON object is kept aside (JsonDocumentFile) with one error line naming it, and the defaults
// apply. A member of the wrong kind reads as the default, with one error line per key.
// Main thread only.
class Settings {
 public:
  // A string member's text.
  static std::string GetString(const std::string& key, const std::string& def);
  // true or false; also "true"/"false" and 0/1, as a hand-edited file may hold them.
  static bool GetBool(const std::string& key, bool def);
  // A whole number that fits 32 bits.
  static int GetInt(const std::string& key, int def);

  // Forgets what was read; the next call reads the file again (a restart, in tests).
  static void Reload();
  // DataFolder::Path() + "/settings.json".
  static std::string FilePath();
};

}  // namespace engine
