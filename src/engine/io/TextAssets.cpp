// Text assets under a configurable root, refusing paths that would leave it.
#include "engine/io/TextAssets.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/core/ProcessState.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"

namespace engine {
namespace {

// Joins relative paths to a shared root and reads the files there as text. The root is the one set
// by the program, else the environment's, else a fixed default. Both reading and path building
// check the relative path before joining it on, and the stored root is touched only under the
// mutex.
struct AssetState {
  std::mutex mutex;  // the dictionary is read on a worker thread
  std::string root;
};

AssetState& State() {
  static ProcessLocal<AssetState> state([](AssetState& s) {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.root.clear();
  });
  return *state;
}

}  // namespace

// Trailing slashes are dropped, so "data//" is stored as "data", but a lone "/" stays.
void TextAssets::SetRoot(std::string root) {
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  std::lock_guard<std::mutex> lock(State().mutex);
  State().root = std::move(root);
}

std::string TextAssets::Root() {
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    if (!State().root.empty()) return State().root;
  }
  const char* env = std::getenv("WORDGAME_ASSETS");
  if (env != nullptr && env[0] != '\0') return env;
  return "assets";
}

bool TextAssets::IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  if (path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    // Only a whole component counts: "a/../b" is refused while "a..b/c" passes.
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string TextAssets::PathOf(std::string_view relativePath) {
  if (!IsSafeRelativePath(relativePath)) return {};
  std::string path = Root();
  // Root() never returns an empty string, so back() is valid. A root of "/" or one from the
  // environment may already end in a slash.
  if (path.back() != '/') path += '/';
  path += relativePath;
  return path;
}

Result<std::string> TextAssets::Read(const std::string& relativePath) {
  if (!IsSafeRelativePath(relativePath)) {
    return Failure("Refusing asset path " + Text::Quote(relativePath) + " under " + Root() +
                   ": it must be relative and stay inside the assets folder");
  }
  std::string path = PathOf(relativePath);
  Result<std::string> text = Files::ReadAll(path);
  if (!text) return Failure("Cannot read asset " + path + ": " + text.Error());
  return text;
}

}  // namespace engine
