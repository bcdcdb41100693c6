// File operations on POSIX calls: whole reads, write-temp-then-rename replacement, keeping aside.
#include "engine/io/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {
namespace {

std::string Reason(int code) { return std::strerror(code); }

// WriteAtomic's temporary names: the target's name, this suffix, then mkstemp's six characters.
constexpr std::string_view kTempSuffix = ".tmp";
constexpr size_t kTempRandomLength = 6;

bool IsTemporaryName(std::string_view name) {
  const size_t fixed = kTempSuffix.size() + kTempRandomLength;
  if (name.size() <= fixed) return false;  // a target name must come before the suffix
  const size_t suffixAt = name.size() - fixed;
  if (name.substr(suffixAt, kTempSuffix.size()) != kTempSuffix) return false;
  for (char c : name.substr(suffixAt + kTempSuffix.size())) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

std::string ParentOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The rename is only durable once the folder entry is on disk too; best effort, as not every
// file system allows syncing a folder.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool WriteFully(int fd, std::string_view content, int* code) {
  const char* data = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      *code = errno;
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

Result<std::string> Files::ReadAll(const std::string& path) {
  // Non-blocking open, so a named pipe at the path is refused below instead of hanging the game.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Failure(Reason(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int code = errno;
    ::close(fd);
    return Failure(Reason(code));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return Failure(S_ISDIR(info.st_mode) ? "is a folder, not a file" : "not a regular file");
  }
  std::string content;
  content.reserve(static_cast<size_t>(info.st_size));
  std::vector<char> buffer(64 * 1024);
  while (true) {
    ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::close(fd);
      return Failure(Reason(code));
    }
    if (got == 0) break;
    content.append(buffer.data(), static_cast<size_t>(got));
  }
  ::close(fd);
  return content;
}

Result<void> Files::WriteAtomic(const std::string& path, std::string_view content) {
  std::string tempName = path;
  tempName += kTempSuffix;
  tempName.append(kTempRandomLength, 'X');
  std::vector<char> temp(tempName.begin(), tempName.end());
  temp.push_back('\0');
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    return Failure("cannot create a temporary file beside it: " + Reason(errno));
  }
  auto fail = [&](const std::string& what, int code) -> Result<void> {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.data());
    return Failure(what + ": " + Reason(code));
  };

  // mkstemp makes the file private; keep the mode of the file being replaced, else the usual one.
  struct stat old {};
  mode_t mode =
      ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);

  int code = 0;
  if (!WriteFully(fd, content, &code)) return fail("cannot write", code);
  if (::fsync(fd) != 0) return fail("cannot flush to disk", errno);
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail("cannot close", errno);
  if (::rename(temp.data(), path.c_str()) != 0) return fail("cannot replace", errno);
  SyncFolder(ParentOf(path));
  return {};
}

std::vector<std::string> Files::RemoveLeftoverTemporaryFiles(const std::string& folder,
                                                             std::vector<std::string>* errors) {
  std::vector<std::string> removed;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    if (errors != nullptr && errno != ENOENT) errors->push_back(folder + ": " + Reason(errno));
    return removed;
  }
  std::vector<std::string> candidates;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsTemporaryName(entry->d_name)) candidates.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  for (const std::string& name : candidates) {
    const std::string path = folder + "/" + name;
    struct stat info {};
    // Only plain files: a folder or link of that name is not something we wrote.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) {
      removed.push_back(name);
    } else if (errno != ENOENT && errors != nullptr) {
      errors->push_back(path + ": " + Reason(errno));
    }
  }
  return removed;
}

std::optional<Files::Stamp> Files::StampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  auto ns = [](const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
  return Stamp{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino), static_cast<int64_t>(info.st_size),
               ns(info.st_mtim), ns(info.st_ctim)};
}

bool Files::Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

Result<void> Files::Delete(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return {};
  return Failure(Reason(errno));
}

Result<void> Files::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) == 0) return {};
  return Failure(Reason(errno));
}

Result<std::string> Files::KeepAside(const std::string& path) {
  // Bounded so a folder full of old copies cannot make this spin.
  constexpr int kMaxTries = 1000;
  for (int i = 0; i < kMaxTries; ++i) {
    std::string candidate = path + ".bad" + (i == 0 ? std::string() : std::to_string(i));
    if (Exists(candidate)) continue;
    // No-replace rename, so an earlier kept copy can never be overwritten even by a racing writer.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) {
      return candidate;
    }
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return Failure(Reason(errno));
    // The file system has no no-replace rename; the free-name check above has to do.
    if (Result<void> renamed = Rename(path, candidate); !renamed) return Failure(renamed.Error());
    return candidate;
  }
  return Failure("no free name to keep it aside");
}

Result<std::string> Files::KeepCopy(const std::string& path) {
  Result<std::string> content = ReadAll(path);
  if (!content) return Failure(content.Error());
  constexpr int kMaxTries = 1000;
  for (int i = 0; i < kMaxTries; ++i) {
    std::string candidate = path + ".bad" + (i == 0 ? std::string() : std::to_string(i));
    // Exclusive creation: an earlier kept copy is never written over.
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return Failure(Reason(errno));
    }
    int code = 0;
    bool written = WriteFully(fd, *content, &code);
    if (written && ::fsync(fd) != 0) {
      written = false;
      code = errno;
    }
    if (::close(fd) != 0 && written) {
      written = false;
      code = errno;
    }
    if (!written) {
      ::unlink(candidate.c_str());
      return Failure("cannot write " + candidate + ": " + Reason(code));
    }
    return candidate;
  }
  return Failure("no free name to keep a copy");
}

}  // namespace engine
