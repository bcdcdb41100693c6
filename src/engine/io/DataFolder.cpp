// Persistent data folder: default location from the environment, override and lazy creation.
#include "engine/io/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

struct FolderState {
  std::mutex mutex;
  std::string overridePath;
  std::string createdPath;  // the path last made sure of, so creation is tried once per path
};

FolderState& State() {
  static ProcessLocal<FolderState> state([](FolderState& s) {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.overridePath.clear();
    s.createdPath.clear();
  });
  return *state;
}

std::string DefaultPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid by the base-directory rules and would move with the working folder.
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/wordgame";
  const char* home = std::getenv("HOME");
  std::string homePath = home != nullptr ? home : "";
  if (homePath.empty()) {
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
      homePath = entry->pw_dir;
    }
  }
  if (homePath.empty()) return "wordgame-data";
  return homePath + "/.local/share/wordgame";
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string DataFolder::Path() {
  std::string path;
  std::string failure;
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    path = State().overridePath.empty() ? DefaultPath() : State().overridePath;
    if (State().createdPath != path) {
      State().createdPath = path;
      std::error_code ec;
      std::filesystem::create_directories(path, ec);
      if (ec || !std::filesystem::is_directory(path, ec)) {
        failure = "Cannot create the data folder " + path + ": " +
                  (ec ? ec.message() : std::string("not a folder"));
      }
    }
  }
  if (!failure.empty()) Log::Error(failure);
  return path;
}

void DataFolder::SetPath(std::string path) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().overridePath = WithoutTrailingSlash(std::move(path));
}

std::string DataFolder::PathOf(std::string_view fileName) {
  std::string path = Path();
  path += '/';
  path += fileName;
  return path;
}

}  // namespace engine
