// The picture cache, keyed by the full path so a change of assets folder loads the new files.
#include "engine/ui/graphics/Pictures.h"

#include <map>

#include "engine/io/TextAssets.h"

namespace engine {
namespace {

struct Entry {
  std::shared_ptr<Texture> picture;
};

std::map<std::string, Entry>& Cache() {
  static std::map<std::string, Entry> cache;
  return cache;
}

}  // namespace

std::shared_ptr<Texture> Pictures::Get(const std::string& relativePath) {
  std::string key = TextAssets::PathOf(relativePath);
  if (key.empty()) key = relativePath;  // an unsafe path: cached too, so its error shows once
  auto [it, added] = Cache().try_emplace(key);
  if (added) it->second.picture = Texture::LoadPng(relativePath);
  return it->second.picture;
}

void Pictures::Clear() { Cache().clear(); }

}  // namespace engine
