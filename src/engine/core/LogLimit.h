// Keeps one fault repeated over many entries (every level file of a catalogue, every member of a
// settings file) from flooding the log: the first few lines are written, the rest only counted,
// and one closing line gives their number.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class LogLimit {
 public:
  static constexpr int DefaultShown = 5;

  // The closing line reads countPrefix + the number held back + countSuffix, e.g.
  // "[Reader] items.json: " "12" " more problems are not logged".
  LogLimit(std::string countPrefix, std::string countSuffix, int shown = DefaultShown);
  // Writes the closing line of what is still held back.
  ~LogLimit();
  LogLimit(const LogLimit&) = delete;
  LogLimit& operator=(const LogLimit&) = delete;

  // Writes the line while fewer than `shown` were written through this limit, else counts it.
  void Write(LogLevel level, std::string_view text);
  // Writes the closing line, at the most severe level held back, when any line was held back
  // since the last call. The limit stays spent: later lines are counted for the next closing line.
  void Finish();

  // One line's list of items: the first `shown` joined by "; ", then "and N more".
  static std::string Join(const std::vector<std::string>& items, int shown = DefaultShown);

 private:
  std::mutex mutex_;
  std::string countPrefix_;
  std::string countSuffix_;
  int shown_ = 0;
  int limit_;
  int heldBack_ = 0;
  LogLevel heldBackLevel_ = LogLevel::Info;
};

}  // namespace engine
