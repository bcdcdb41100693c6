// The sound device through SDL_mixer: each voice is a mixer channel. When the device does not
// open (no sound card, a bad driver name) it warns once and behaves as the null backend.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend;

class MixerAudioBackend : public AudioBackend {
 public:
  static constexpr int Frequency = 44100;
  static constexpr int InitialChannels = 32;
  // Channels are added when all are busy, up to this many.
  static constexpr int MaxChannels = 256;

  // Opens the device named by SDL_AUDIODRIVER, or the system's default ("dummy" plays nothing
  // but keeps time, for headless runs).
  MixerAudioBackend();
  ~MixerAudioBackend() override;

  bool DeviceOpen() const { return open_; }

  std::shared_ptr<AudioClipData> Load(const std::string& path, std::string* error) override;
  int PlayData(const AudioClipData& data, const std::string& clipName, float volume, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) override;
  void SetVolume(int voice, float volume) override;

 private:
  int ChannelOf(int voice) const;
  int FreeChannel();

  bool open_ = false;
  std::unique_ptr<NullAudioBackend> fallback_;
  std::vector<int> channelVoice_;  // the voice last started on each channel, 0 for none
  int nextVoice_ = 1;
  int frequency_ = 0;
  int outputChannels_ = 0;
  int frameBytes_ = 0;  // bytes of one sample frame in the device format, which chunks are converted to
};

}  // namespace engine
