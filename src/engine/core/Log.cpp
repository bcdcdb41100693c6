// Engine log implementation: stderr output, listeners and capture sinks.
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

// Keeps one shared record of the switch, listeners, sinks and live captures behind a single mutex,
// and sends each line through it. Write fills the captures and copies the callbacks while holding
// the lock, then prints and calls them after releasing it. That order matters because the mutex is
// not recursive: a listener or sink that logs, or removes itself, would otherwise lock it a second
// time on the same thread.
struct LogState {
  std::mutex mutex;
  bool enabled = true;
  int nextToken = 1;
  std::vector<std::pair<int, Log::Listener>> listeners;
  std::vector<std::pair<int, Log::Sink>> sinks;
  std::vector<LogCapture*> captures;
};

// A reset turns the switch back on; listeners, sinks and captures belong to the callers that added
// them, and each removes its own.
LogState& State() {
  static ProcessLocal<LogState> state([](LogState& s) {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.enabled = true;
  });
  return *state;
}

// Listeners and sinks are kept under the token that removes them again.
template <class T>
int AddEntry(std::vector<std::pair<int, T>>& list, T entry) {
  std::lock_guard<std::mutex> lock(State().mutex);
  // Listeners and sinks draw from the same counter, so a token is never shared between the two
  // lists, and one passed to the wrong remove call matches nothing.
  int token = State().nextToken++;
  list.emplace_back(token, std::move(entry));
  return token;
}

// A token that is not in the list leaves it unchanged, so removing twice does no harm.
template <class T>
void RemoveEntry(std::vector<std::pair<int, T>>& list, int token) {
  std::lock_guard<std::mutex> lock(State().mutex);
  list.erase(std::remove_if(list.begin(), list.end(), [token](auto& e) { return e.first == token; }), list.end());
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  // Reached only by a value outside the enumeration, such as one made by a cast.
  return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Exception(std::string_view text) { Write(LogLevel::Exception, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogLine line{level, std::string(text)};
  std::vector<Listener> listeners;
  std::vector<Sink> sinks;
  bool print = false;
  bool enabled = true;
  {
    // The worker thread logs too, so the sinks are guarded.
    std::lock_guard<std::mutex> lock(State().mutex);
    bool quietCapture = false;
    // Captures get the line before the switch is looked at, so they record it even while the log
    // is disabled. A single quiet capture is enough to keep the line off stderr, whichever thread
    // wrote it.
    for (LogCapture* capture : State().captures) {
      capture->lines_.push_back(line);
      quietCapture = quietCapture || capture->quiet_;
    }
    enabled = State().enabled;
    // With the log disabled and no quiet capture, an info line is dropped here but a warning still
    // prints.
    print = (enabled || level != LogLevel::Info) && !quietCapture;
    if (enabled) {
      for (auto& entry : State().listeners) listeners.push_back(entry.second);
    }
    for (auto& entry : State().sinks) sinks.push_back(entry.second);
  }
  if (print) {
    std::fprintf(stderr, "[%s] %s\n", ToString(level), line.text.c_str());
  }
  // These run on the copies taken above, so a callback removed after the copy can still receive
  // this line once; what it uses must outlive that call.
  for (auto& sink : sinks) sink(line, enabled);
  for (auto& listener : listeners) listener(line);
}

void Log::SetEnabled(bool enabled) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().enabled = enabled;
}

bool Log::Enabled() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().enabled;
}

int Log::AddListener(Listener listener) { return AddEntry(State().listeners, std::move(listener)); }

void Log::RemoveListener(int token) { RemoveEntry(State().listeners, token); }

int Log::AddSink(Sink sink) { return AddEntry(State().sinks, std::move(sink)); }

void Log::RemoveSink(int token) { RemoveEntry(State().sinks, token); }

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  // Write stores into captures under this same lock, so once the entry is gone no thread can still
  // be appending to this object.
  std::lock_guard<std::mutex> lock(State().mutex);
  auto& list = State().captures;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// An empty needle is found at position 0 of any text, so the default argument counts all lines of
// the level.
int LogCapture::Count(LogLevel level, std::string_view needle) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.level == level && l.text.find(needle) != std::string::npos;
  }));
}

bool LogCapture::Contains(std::string_view needle) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(needle) != std::string::npos; });
}

}  // namespace engine
