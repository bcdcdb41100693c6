// Backend identity and the clip-level play shared by every backend.
#include "engine/audio/AudioBackend.h"

#include <atomic>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
std::atomic<uint64_t> gNextBackendId{1};
}  // namespace

AudioBackend::AudioBackend() : id_(gNextBackendId++) {}

int AudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
  std::shared_ptr<AudioClipData> data = clip.DataFor(*this);
  if (!data) return 0;
  return PlayData(*data, clip.name(), volume, loop);
}

}  // namespace engine
