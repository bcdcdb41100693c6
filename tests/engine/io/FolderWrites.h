// Counts the writes the kernel sees to the files of a folder (inotify), so a test can tell one
// write of a file from three, and a skipped write from one that left the same text.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cstddef>
#include <map>
#include <string>

namespace engine::iotest {

class FolderWrites {
 public:
  explicit FolderWrites(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  ~FolderWrites() {
    if (fd_ >= 0) close(fd_);
  }
  FolderWrites(const FolderWrites&) = delete;
  FolderWrites& operator=(const FolderWrites&) = delete;

  bool Watching() const { return fd_ >= 0; }

  // The writes of name since the last call: a file renamed onto it (an atomic replacement) or the
  // file itself written and closed.
  int Take(const std::string& name) {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0) ++counts_[event->name];
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    const int count = counts_[name];
    counts_.erase(name);
    return count;
  }

 private:
  int fd_;
  std::map<std::string, int> counts_;
};

}  // namespace engine::iotest
