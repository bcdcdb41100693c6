// The clip cache, keyed by the full path so a change of assets folder loads the new files.
#include "engine/audio/AudioClips.h"

#include <map>

#include "engine/core/ProcessState.h"
#include "engine/io/TextAssets.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  static ProcessLocal<std::map<std::string, std::shared_ptr<AudioClip>>> cache;
  return *cache;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClips::Get(const std::string& relativePath) {
  std::string key = TextAssets::PathOf(relativePath);
  if (key.empty()) key = relativePath;  // an unsafe path: cached too, so its error shows once
  auto& slot = Cache()[key];
  if (!slot) slot = AudioClip::Load(relativePath);
  return slot;
}

void AudioClips::Clear() { Cache().clear(); }

}  // namespace engine
