// SDL_mixer playback. Voices are checked by polling the mixer rather than by its finish callback,
// which runs on the audio thread.
#include "engine/audio/MixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class MixerClipData : public AudioClipData {
 public:
  explicit MixerClipData(Mix_Chunk* chunk) : chunk(chunk) {}
  // Freeing a chunk also halts any channel still playing it, so this is safe while it sounds.
  ~MixerClipData() override { Mix_FreeChunk(chunk); }
  MixerClipData(const MixerClipData&) = delete;
  MixerClipData& operator=(const MixerClipData&) = delete;
  Mix_Chunk* chunk;
};

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
  std::string problem;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem = SDL_GetError();
  } else {
    // OGG support is loaded on demand by the mixer; WAV needs nothing, so a failure here is no reason to stop.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      problem = Mix_GetError();
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      open_ = true;
    }
  }
  if (!open_) {
    Log::Warning("Sound is off: the audio device did not open (" + problem + ")");
    fallback_ = std::make_unique<NullAudioBackend>();
    return;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&frequency_, &format, &outputChannels_);
  frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * outputChannels_;
  channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(InitialChannels)), 0);
}

MixerAudioBackend::~MixerAudioBackend() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClipData> MixerAudioBackend::Load(const std::string& path, std::string* error) {
  if (!open_) return fallback_->Load(path, error);
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    if (error) *error = Mix_GetError();
    return nullptr;
  }
  auto data = std::make_shared<MixerClipData>(chunk);
  data->frequency = frequency_;
  data->channels = outputChannels_;
  // The chunk holds the sound converted to the device format, so its size gives the length.
  data->length = frameBytes_ > 0 && frequency_ > 0 ? static_cast<double>(chunk->alen / frameBytes_) / frequency_ : 0;
  return data;
}

int MixerAudioBackend::FreeChannel() {
  for (size_t ch = 0; ch < channelVoice_.size(); ++ch) {
    if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  }
  // Every play is its own voice, so a burst of sounds may need more channels than we started with.
  int count = static_cast<int>(channelVoice_.size());
  if (count >= MaxChannels) return -1;
  int grown = Mix_AllocateChannels(std::min(MaxChannels, count * 2));
  channelVoice_.resize(static_cast<size_t>(grown), 0);
  return grown > count ? count : -1;
}

int MixerAudioBackend::PlayData(const AudioClipData& data, const std::string& clipName, float volume, bool loop) {
  if (!open_) return fallback_->PlayData(data, clipName, volume, loop);
  const auto* mixerData = dynamic_cast<const MixerClipData*>(&data);
  if (!mixerData) return 0;
  int channel = FreeChannel();
  if (channel < 0) {
    Log::Warning("Sound not played, all " + std::to_string(channelVoice_.size()) + " channels are busy: " + clipName);
    return 0;
  }
  // The volume is set before the channel starts, so no sample plays at the channel's old volume.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, mixerData->chunk, loop ? -1 : 0) < 0) {
    Log::Warning("Sound not played: " + clipName + ": " + Mix_GetError());
    return 0;
  }
  const int voice = nextVoice_++;
  channelVoice_[static_cast<size_t>(channel)] = voice;
  return voice;
}

int MixerAudioBackend::ChannelOf(int voice) const {
  if (voice <= 0) return -1;
  auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void MixerAudioBackend::Stop(int voice) {
  if (!open_) return fallback_->Stop(voice);
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[static_cast<size_t>(channel)] = 0;
}

bool MixerAudioBackend::IsPlaying(int voice) {
  if (!open_) return fallback_->IsPlaying(voice);
  // A voice whose channel has since been given to another voice has no channel: it has finished.
  int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
  if (!open_) return fallback_->SetVolume(voice, volume);
  int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace engine
