// The SDK stand-ins' settings: account keys, app ids and device values that a build would carry.
// They are read from "sdk_settings.json" in the data folder (a JSON object of key -> text or
// number), so none is a literal in the code; each caller gives the default it stands on.
#pragma once

#include <string>

namespace sdk {

class SdkSettings {
 public:
  static constexpr const char* FileName = "sdk_settings.json";

  // The setting, or def when the file or the key is absent. A damaged file, or a member of the
  // wrong kind, is one error line naming the file, and the defaults answer.
  static std::string GetString(const std::string& key, const std::string& def);
  static int GetInt(const std::string& key, int def);

  // Forgets what was read, so the next call reads the file again (tests, a changed data folder).
  static void Reload();
};

}  // namespace sdk
