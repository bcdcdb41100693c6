// Appending log lines to a size-capped file.
#include "engine/io/LogFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace engine {

// The file is opened before the sink is registered, so the first line delivered finds it ready.
// The sink captures this, so the object must stay at its address until the destructor removes the
// sink.
LogFile::LogFile(std::string path, size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Open();
  }
  sink_ = Log::AddSink([this](const LogLine& line, bool enabled) {
    if (!enabled && line.level == LogLevel::Info) return;
    Write(Formatted(line.level, line.text));
  });
}

std::string LogFile::Formatted(LogLevel level, std::string_view text) {
  return WallClock::FormatIso8601Utc(WallClock::NowUtcMicros()) + " [" + ToString(level) + "] " + std::string(text) + "\n";
}

// Goes straight to the file, past Log and its enabled flag.
void LogFile::Info(std::string_view text) { Write(Formatted(LogLevel::Info, text)); }

LogFile::~LogFile() {
  Log::RemoveSink(sink_);
  std::lock_guard<std::mutex> lock(mutex_);
  if (file_) std::fclose(file_);
}

// The caller holds mutex_. Appending keeps earlier runs' lines, and size_ starts from the file's
// size so they count toward the cap.
bool LogFile::Open() {
  file_ = std::fopen(path_.c_str(), "ab");
  if (!file_) {
    if (!failed_) std::fprintf(stderr, "[error] Cannot write the log file %s: %s\n", path_.c_str(), std::strerror(errno));
    failed_ = true;
    return false;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(path_, ec);
  size_ = ec ? 0 : static_cast<size_t>(size);
  return true;
}

void LogFile::Write(const std::string& line) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!file_) return;
  // With a cap of 100, 90 bytes held and a 20-byte line, the file is rotated first. An empty file
  // is never rotated.
  if (size_ + line.size() > maxBytes_ && size_ > 0) {
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    std::filesystem::rename(path_, path_ + ".1", ec);
    if (ec) std::filesystem::remove(path_, ec);
    if (!Open()) return;
  }
  // A line longer than the whole cap keeps only its start, so the file stays within it.
  const size_t n = std::min(line.size(), maxBytes_);
  if (std::fwrite(line.data(), 1, n, file_) == n) size_ += n;
  // Flushed per line, so lines already written survive a crash of the process.
  std::fflush(file_);
}

}  // namespace engine
