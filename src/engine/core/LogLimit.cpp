// Writing the first few lines of a run of problems and counting the rest.
#include "engine/core/LogLimit.h"

#include <algorithm>
#include <utility>

namespace engine {

// Passes lines to the log until the limit is spent, then keeps only a count and the worst level
// for Finish to report. The counters are guarded by the mutex, which is released before the log is
// called. A negative limit becomes 0, which holds back every line.
LogLimit::LogLimit(std::string countPrefix, std::string countSuffix, int shown)
    : countPrefix_(std::move(countPrefix)), countSuffix_(std::move(countSuffix)), limit_(std::max(shown, 0)) {}

LogLimit::~LogLimit() { Finish(); }

void LogLimit::Write(LogLevel level, std::string_view text) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (shown_ >= limit_) {
      ++heldBack_;
      // Relies on LogLevel being declared from mildest to most severe.
      heldBackLevel_ = std::max(heldBackLevel_, level);
      return;
    }
    ++shown_;
  }
  Log::Write(level, text);
}

void LogLimit::Finish() {
  int count = 0;
  LogLevel level = LogLevel::Info;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    count = std::exchange(heldBack_, 0);
    level = std::exchange(heldBackLevel_, LogLevel::Info);
  }
  if (count > 0) Log::Write(level, countPrefix_ + std::to_string(count) + countSuffix_);
}

// Seven items with a limit of 5 give five joined items and "; and 2 more"; with a limit of 0 the
// line is just "7 more".
std::string LogLimit::Join(const std::vector<std::string>& items, int shown) {
  const size_t limit = static_cast<size_t>(std::max(shown, 0));
  std::string line;
  for (size_t i = 0; i < items.size() && i < limit; ++i) line += (i ? "; " : "") + items[i];
  if (items.size() > limit) line += (limit ? "; and " : "") + std::to_string(items.size() - limit) + " more";
  return line;
}

}  // namespace engine
