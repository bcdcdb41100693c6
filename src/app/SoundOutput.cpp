/*
 * Opens the sound device on a mixer of its own and hands that mixer to the audio system only on
 * success.
 */
#include "app/SoundOutput.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"

namespace app {

bool InstallSoundOutput(bool windowed) {
  if (!windowed) return false;
  auto mixer = std::make_unique<engine::MixerAudioBackend>();
  if (!mixer->DeviceOpen()) return false;
  engine::AudioSystem::SetBackend(std::move(mixer));
  return true;
}

}  // namespace app
