// The picture cache, keyed by the full path so a change of assets folder loads the new files.
#include "engine/ui/graphics/Pictures.h"

#include <map>

#include "engine/io/TextAssets.h"

namespace engine {
namespace {

struct Entry {
  std::weak_ptr<Texture> picture;
  bool failed = false;
};

std::map<std::string, Entry>& Cache() {
  static std::map<std::string, Entry> cache;
  return cache;
}

}  // namespace

std::shared_ptr<Texture> Pictures::Get(const std::string& relativePath) {
  std::string key = TextAssets::PathOf(relativePath);
  if (key.empty()) key = relativePath;  // an unsafe path: cached too, so its error shows once
  auto& cache = Cache();
  // Entries of pictures let go are dropped as others are asked for, so the map stays small.
  std::erase_if(cache, [&key](const auto& entry) {
    return entry.first != key && !entry.second.failed && entry.second.picture.expired();
  });
  Entry& entry = cache[key];
  if (entry.failed) return nullptr;
  if (std::shared_ptr<Texture> picture = entry.picture.lock()) return picture;
  std::shared_ptr<Texture> picture = Texture::LoadPng(relativePath);
  entry.failed = picture == nullptr;
  entry.picture = picture;
  return picture;
}

void Pictures::Clear() { Cache().clear(); }

}  // namespace engine
