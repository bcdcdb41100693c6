// The address rules and the hand-off to SDL.
#include "engine/ui/platform/Browser.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/io/Text.h"

namespace engine {
namespace {

constexpr std::string_view kHttps = "https://";
constexpr size_t kMaxHostLength = 253;
constexpr size_t kMaxLabelLength = 63;

struct State {
  // Until the program says otherwise nothing opens: a test never starts a browser by accident.
  bool recordOnly = true;
  std::vector<std::string> opened;
  Browser::Recorder recorder;
};

State& TheState() {
  static ProcessLocal<State> state;
  return *state;
}

// Explicit ranges keep the answer independent of the locale and well defined for negative char
// values, which the standard isalnum doesn't accept.
bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsSafePath(std::string_view path) {
  if (path.empty()) return true;
  if (path.front() != '/') return false;
  for (size_t i = 0; i < path.size(); ++i) {
    const char c = path[i];
    if (IsAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') continue;
    // Both digits must lie inside the path: in "/a%2" the escape starts at index 2 and 2 + 2 is
    // not below the size 4, so the path is refused. The extra step of 2 plus the loop's own moves
    // past the whole escape.
    if (c == '%' && i + 2 < path.size() && IsHexDigit(path[i + 1]) && IsHexDigit(path[i + 2])) {
      i += 2;
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace

bool Browser::IsPlainHostName(std::string_view host) {
  if (host.empty() || host.size() > kMaxHostLength) return false;
  size_t start = 0;
  // Equality is let in so that a trailing dot is noticed: for "a." the second round starts at 2,
  // the size, finds an empty label and refuses the name.
  while (start <= host.size()) {
    size_t end = host.find('.', start);
    if (end == std::string_view::npos) end = host.size();
    const std::string_view label = host.substr(start, end - start);
    if (label.empty() || label.size() > kMaxLabelLength) return false;
    if (label.front() == '-' || label.back() == '-') return false;
    for (char c : label) {
      if (!IsAsciiAlnum(c) && c != '-') return false;
    }
    if (end == host.size()) return true;
    start = end + 1;
  }
  return false;
}

bool Browser::IsSafeWebAddress(std::string_view url) {
  if (url.substr(0, kHttps.size()) != kHttps) return false;
  // The prefix check above guarantees the length this substr needs.
  const std::string_view rest = url.substr(kHttps.size());
  const size_t slash = rest.find('/');
  // Without a slash this takes the whole rest, so a port, user or query directly after the name
  // lands in the host and fails there on ':', '@' or '?'.
  const std::string_view host = rest.substr(0, slash);
  const std::string_view path = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
  return IsPlainHostName(host) && IsSafePath(path);
}

bool Browser::OpenURL(const std::string& url, std::string_view who) {
  if (!IsSafeWebAddress(url)) {
    Log::Error(std::string(who) + " Not opening " + Text::Quote(url) +
               ": only an https address on a plain host name is opened.");
    return false;
  }
  State& state = TheState();
  // Added before the hand-off, so an address that SDL then fails to open is listed too, but a
  // refused one is not.
  state.opened.push_back(url);
  if (state.recordOnly) {
    Log::Info(std::string(who) + " Recorded, not opened (no window): " + url);
    // Calling an empty std::function throws, hence the test. Recording counts as success for the
    // caller.
    if (state.recorder) state.recorder(url);
    return true;
  }
  // Zero means the request was handed over, not that a page has loaded.
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error(std::string(who) + " Cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void Browser::SetRecordOnly(bool recordOnly) { TheState().recordOnly = recordOnly; }
bool Browser::RecordOnly() { return TheState().recordOnly; }
void Browser::SetRecorder(Recorder recorder) { TheState().recorder = std::move(recorder); }
// The reference is to the live list: later OpenURL calls extend it and ClearOpened empties it, so
// copy it to keep a snapshot.
const std::vector<std::string>& Browser::Opened() { return TheState().opened; }
void Browser::ClearOpened() { TheState().opened.clear(); }

}  // namespace engine
