// The process-wide audio backend. The default is the recording null backend, so tests and runs
// without a sound device need no set-up; the app installs the mixer backend.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend;

class AudioSystem {
 public:
  // Replaces the backend (null: a fresh null backend). Voices of the old backend end with it;
  // clips decode again for the new one when next played.
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  static AudioBackend& Backend();
  // Installs a fresh null backend and returns it, for tests that check what was played.
  static NullAudioBackend& UseNullBackend();
};

}  // namespace engine
