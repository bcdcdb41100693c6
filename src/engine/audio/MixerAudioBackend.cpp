// SDL_mixer playback. Voices are checked by polling the mixer rather than by its finish callback,
// which runs on the audio thread. SDL_mixer is loaded only once SDL has opened a sound device:
// with its decoders' libraries it is a good part of the game's memory, which a machine without
// sound should not pay for.
#include "engine/audio/MixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

// The mixer's entry points, from the library loaded on first use and kept until the process ends.
struct MixerLibrary {
  SharedLibrary library{"libSDL2_mixer-2.0.so.0", "SDL_mixer"};
  SharedLibrary::Function<int(int)> init{library, "Mix_Init"};
  SharedLibrary::Function<void()> quit{library, "Mix_Quit"};
  SharedLibrary::Function<int(int, Uint16, int, int)> openAudio{library, "Mix_OpenAudio"};
  SharedLibrary::Function<void()> closeAudio{library, "Mix_CloseAudio"};
  SharedLibrary::Function<int(int*, Uint16*, int*)> querySpec{library, "Mix_QuerySpec"};
  SharedLibrary::Function<int(int)> allocateChannels{library, "Mix_AllocateChannels"};
  SharedLibrary::Function<Mix_Chunk*(SDL_RWops*, int)> loadWavRw{library, "Mix_LoadWAV_RW"};
  SharedLibrary::Function<void(Mix_Chunk*)> freeChunk{library, "Mix_FreeChunk"};
  SharedLibrary::Function<int(int, Mix_Chunk*, int, int)> playChannelTimed{library, "Mix_PlayChannelTimed"};
  SharedLibrary::Function<int(int)> haltChannel{library, "Mix_HaltChannel"};
  SharedLibrary::Function<int(int)> playing{library, "Mix_Playing"};
  SharedLibrary::Function<int(int, int)> volume{library, "Mix_Volume"};
};

const MixerLibrary& Mix() {
  static const MixerLibrary library;
  return library;
}

// Whether SDL can open the default output device in the mixer's format; closed again at once.
bool DeviceOpens(std::string& problem) {
  SDL_AudioSpec want{};
  want.freq = MixerAudioBackend::Frequency;
  want.format = MIX_DEFAULT_FORMAT;
  want.channels = 2;
  want.samples = 1024;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device == 0) {
    problem = SDL_GetError();
    return false;
  }
  SDL_CloseAudioDevice(device);
  return true;
}

class MixerClipData : public AudioClipData {
 public:
  explicit MixerClipData(Mix_Chunk* chunk) : chunk(chunk) {}
  // Freeing a chunk also halts any channel still playing it, so this is safe while it sounds.
  ~MixerClipData() override { Mix().freeChunk(chunk); }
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
  } else if (!DeviceOpens(problem)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else if (!Mix().library.Usable()) {
    problem = Mix().library.Error();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    // OGG support is loaded on demand by the mixer; WAV needs nothing, so a failure here is no reason to stop.
    Mix().init(MIX_INIT_OGG);
    if (Mix().openAudio(Frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      problem = SDL_GetError();
      Mix().quit();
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
  Mix().querySpec(&frequency_, &format, &outputChannels_);
  frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * outputChannels_;
  channelVoice_.assign(static_cast<size_t>(Mix().allocateChannels(InitialChannels)), 0);
}

MixerAudioBackend::~MixerAudioBackend() {
  if (!open_) return;
  Mix().haltChannel(-1);
  Mix().closeAudio();
  Mix().quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClipData> MixerAudioBackend::Load(const std::string& path, std::string* error) {
  if (!open_) return fallback_->Load(path, error);
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  Mix_Chunk* chunk = file ? Mix().loadWavRw(file, 1) : nullptr;
  if (!chunk) {
    if (error) *error = SDL_GetError();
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
    if (!Mix().playing(static_cast<int>(ch))) return static_cast<int>(ch);
  }
  // Every play is its own voice, so a burst of sounds may need more channels than we started with.
  int count = static_cast<int>(channelVoice_.size());
  if (count >= MaxChannels) return -1;
  int grown = Mix().allocateChannels(std::min(MaxChannels, count * 2));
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
  Mix().volume(channel, MixVolume(volume));
  if (Mix().playChannelTimed(channel, mixerData->chunk, loop ? -1 : 0, -1) < 0) {
    Log::Warning("Sound not played: " + clipName + ": " + SDL_GetError());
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
  Mix().haltChannel(channel);
  channelVoice_[static_cast<size_t>(channel)] = 0;
}

bool MixerAudioBackend::IsPlaying(int voice) {
  if (!open_) return fallback_->IsPlaying(voice);
  // A voice whose channel has since been given to another voice has no channel: it has finished.
  int channel = ChannelOf(voice);
  return channel >= 0 && Mix().playing(channel) != 0;
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
  if (!open_) return fallback_->SetVolume(voice, volume);
  int channel = ChannelOf(voice);
  if (channel >= 0) Mix().volume(channel, MixVolume(volume));
}

}  // namespace engine
