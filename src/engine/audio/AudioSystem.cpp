// Holds the backend in use.
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

// A new process has none until the program or the first sound picks one.
std::unique_ptr<AudioBackend>& Current() {
  static ProcessLocal<std::unique_ptr<AudioBackend>> backend;
  return *backend;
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
