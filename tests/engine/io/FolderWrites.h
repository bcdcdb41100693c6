// Counts the atomic replacements of the files of a folder as the kernel reports them (inotify), so
// a test can tell one write of a file from three, and a skipped write from one of the same text.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <string>

namespace engine::iotest {

class FolderWrites {
 public:
  explicit FolderWrites(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Each write renames a temporary file of its own name away: events for the target's name
    // would be merged into one while unread, the temporary names never are.
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM);
  }
  ~FolderWrites() {
    if (fd_ >= 0) close(fd_);
  }
  FolderWrites(const FolderWrites&) = delete;
  FolderWrites& operator=(const FolderWrites&) = delete;

  bool Watching() const { return fd_ >= 0; }

  // The replacements of name (Files::WriteAtomic's temporary file renamed onto it) since the last
  // call.
  int Take(const std::string& name) {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        const std::string moved = event->len > 0 ? event->name : "";
        const size_t suffix = moved.rfind(".tmp");
        if (suffix != std::string::npos) ++counts_[moved.substr(0, suffix)];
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
