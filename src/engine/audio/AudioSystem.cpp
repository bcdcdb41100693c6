// Holds the backend in use.
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioBackend.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Current() {
  static std::unique_ptr<AudioBackend> backend;
  return backend;
}

}  // namespace

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  Current().reset();
  Current() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

AudioBackend& AudioSystem::Backend() {
  if (!Current()) Current() = std::make_unique<NullAudioBackend>();
  return *Current();
}

NullAudioBackend& AudioSystem::UseNullBackend() {
  auto backend = std::make_unique<NullAudioBackend>();
  NullAudioBackend& ref = *backend;
  SetBackend(std::move(backend));
  return ref;
}

}  // namespace engine
