// Opening a web page in the system browser. Only an https address on a plain host name is handed
// on, so no setting or scene value can make the system open a file, a program or another scheme.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Browser {
 public:
  Browser() = delete;

  // Letters, digits and hyphens in dot-separated labels of 1 to 63 characters, no label starting
  // or ending with a hyphen, at most 253 characters in all: "example.com", "localhost". No
  // scheme, port, user, path, space or trailing dot.
  static bool IsPlainHostName(std::string_view host);
  // "https://" + a plain host name, then nothing or a path that starts with "/" and holds only
  // letters, digits, "-._~/" and %XX escapes (no query, fragment or other characters).
  static bool IsSafeWebAddress(std::string_view url);

  // Hands a safe address to the system (SDL_OpenURL, which starts the desktop's opener directly,
  // without a shell), or records it while recording. Refuses anything else. False, with one error
  // line naming who asked, when the address was refused or the system could not open it.
  static bool OpenURL(const std::string& url, std::string_view who);

  // Runs without a window (headless, tests) record the addresses instead of opening them.
  static void SetRecordOnly(bool recordOnly);
  static bool RecordOnly();
  // Where a recorded address is also written, for a person to read after the run (none: kept in
  // memory only).
  using Recorder = std::function<void(const std::string& url)>;
  static void SetRecorder(Recorder recorder);
  // What was recorded (or opened), oldest first.
  static const std::vector<std::string>& Opened();
  static void ClearOpened();
};

}  // namespace engine
