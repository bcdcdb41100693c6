// The log file in the data folder, so a player's report can carry what went wrong: warnings and
// errors always, info lines while the log is enabled. It never grows past its cap: the full file
// becomes <path>.1 (replacing the one before) and a new one starts.
#pragma once

#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

class LogFile {
 public:
  static constexpr size_t DefaultMaxBytes = 1024 * 1024;

  // Appends to path from now until this object ends. A file that cannot be opened is one line on
  // stderr, and the run goes on without it.
  explicit LogFile(std::string path, size_t maxBytes = DefaultMaxBytes);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  const std::string& Path() const { return path_; }

  // An info line for this file alone, such as the run's seed: a clean start says nothing on stderr.
  void Info(std::string_view text);

 private:
  void Write(const std::string& line);
  static std::string Formatted(LogLevel level, std::string_view text);
  bool Open();

  std::string path_;
  size_t maxBytes_;
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
  size_t size_ = 0;
  bool failed_ = false;
  int sink_ = 0;
};

}  // namespace engine
