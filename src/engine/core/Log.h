// The engine log: levels, a global switch, a log-message event and a test sink that sees every line.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

const char* ToString(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Exception(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Runs call; what it throws is logged as an exception ("<what> threw: ...") instead of leaving,
  // for work that must not end the frame loop or its thread.
  template <class F>
  static void Guarded(std::string_view what, F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      Exception(std::string(what) + " threw: " + e.what());
    } catch (...) {
      Exception(std::string(what) + " threw an unknown exception");
    }
  }

  // The start-up switches output off: info lines are silent from then on and the log-message
  // listeners hear nothing. Warnings and errors still reach a person, on stderr and in the sinks
  // (the log file), since a failure nobody can see reads as success; tests' captures see every line.
  static void SetEnabled(bool enabled);
  static bool Enabled();

  // Called for each line written while the log is enabled. Returns a token for RemoveListener.
  using Listener = std::function<void(const LogLine&)>;
  static int AddListener(Listener listener);
  static void RemoveListener(int token);

  // Called for every line whatever the switch, with whether the log is enabled; from any thread
  // that logs. Returns a token for RemoveSink.
  using Sink = std::function<void(const LogLine&, bool enabled)>;
  static int AddSink(Sink sink);
  static void RemoveSink(int token);
};

// Captures every line for as long as it lives, whatever the switch says. Lines also go to stderr
// unless quiet is set.
class LogCapture {
 public:
  explicit LogCapture(bool quiet = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  // Lines of the given level whose text contains needle.
  int Count(LogLevel level, std::string_view needle = {}) const;
  bool Contains(std::string_view needle) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
  bool quiet_;
};

}  // namespace engine
