// The recording backend. WAV files are decoded with SDL (no device needed); an OGG file's length
// comes from its Vorbis header and the sample position of its last page.
#include "engine/audio/NullAudioBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Time.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Keeps time for sounds instead of producing them. Load reads the whole file, picks a decoder by
// its leading bytes and keeps only length, rate and channel count, not the samples. PlayData turns
// that length and the unscaled clock into a voice entry, which Finished later compares with the
// clock, so nothing has to tick. Play, stop and volume requests also go into a bounded log that
// PlayedClips reads.
uint32_t Le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint64_t Le64(const unsigned char* p) { return static_cast<uint64_t>(Le32(p)) | static_cast<uint64_t>(Le32(p + 4)) << 32; }

std::shared_ptr<AudioClipData> DecodeWav(const std::string& bytes, std::string* error) {
  // The stream reads from bytes without copying, so bytes must outlive the decode; the 1 passed
  // below makes SDL close the stream even when loading fails.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec wav{};
  Uint8* buffer = nullptr;
  Uint32 size = 0;
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &size)) {
    if (error) *error = std::string("not a readable WAV file (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_FreeWAV(buffer);
  int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
  if (wav.freq <= 0 || frameBytes <= 0) {
    if (error) *error = "the WAV file has no sample format";
    return nullptr;
  }
  auto data = std::make_shared<AudioClipData>();
  data->frequency = wav.freq;
  data->channels = wav.channels;
  // Integer division drops a partial frame at the end: 176402 bytes of 16-bit stereo at 44100 Hz
  // make 44100 whole frames, so 1.0 second.
  data->length = static_cast<double>(size / frameBytes) / wav.freq;
  return data;
}

std::shared_ptr<AudioClipData> ReadOggVorbis(const std::string& bytes, std::string* error) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  constexpr size_t kPageHeader = 27;
  // The first page carries the identification header: channels and sample rate.
  const size_t body = kPageHeader + b[26];
  // b[26] counts the one-byte segment entries between the page header and its body, hence the sum.
  // Load has already ensured 27 bytes, and this check covers the 16 bytes read from the body.
  if (n < body + 16 || std::memcmp(b + body, "\x01vorbis", 7) != 0) {
    if (error) *error = "not an Ogg Vorbis stream";
    return nullptr;
  }
  const uint32_t serial = Le32(b + 14);
  const int channels = b[body + 11];
  const uint32_t rate = Le32(b + body + 12);
  if (channels == 0 || rate == 0) {
    if (error) *error = "damaged Vorbis header";
    return nullptr;
  }
  // The stream's last page holds the position of its last sample; pages where no packet ends
  // carry -1 and are skipped.
  for (size_t pos = n - kPageHeader;; --pos) {
    // Starting 27 bytes before the end keeps these reads inside the buffer, and the serial check
    // passes over pages of other streams in the file.
    if (std::memcmp(b + pos, "OggS", 4) == 0 && Le32(b + pos + 14) == serial) {
      uint64_t granule = Le64(b + pos + 6);
      if (granule != ~uint64_t{0}) {
        auto data = std::make_shared<AudioClipData>();
        data->frequency = static_cast<int>(rate);
        data->channels = channels;
        data->length = static_cast<double>(granule) / rate;
        return data;
      }
    }
    if (pos == 0) break;
  }
  if (error) *error = "damaged Ogg stream";
  return nullptr;
}

}  // namespace

std::shared_ptr<AudioClipData> NullAudioBackend::Load(const std::string& path, std::string* error) {
  Result<std::string> bytes = Files::ReadAll(path);
  if (!bytes) {
    if (error) *error = bytes.Error();
    return nullptr;
  }
  if (bytes->size() >= 12 && bytes->compare(0, 4, "RIFF") == 0 && bytes->compare(8, 4, "WAVE") == 0)
    return DecodeWav(*bytes, error);
  if (bytes->size() >= 27 && bytes->compare(0, 4, "OggS") == 0) return ReadOggVorbis(*bytes, error);
  if (error) *error = "not a WAV or OGG file";
  return nullptr;
}

bool NullAudioBackend::Finished(const Voice& voice) const {
  // A 2-second voice started at 10 counts as finished from 12 on; a looping one lasts until Stop
  // erases it.
  return !voice.loop && Time::UnscaledElapsed() - voice.start >= voice.length;
}

std::string NullAudioBackend::ClipOf(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? std::string() : it->second.clip;
}

int NullAudioBackend::PlayData(const AudioClipData& data, const std::string& clipName, float volume, bool loop) {
  // Drops finished voices so the map does not grow with each play; a later Stop on one is recorded
  // with an empty clip name.
  std::erase_if(voices_, [this](const auto& entry) { return Finished(entry.second); });
  const int voice = nextVoice_++;
  const double now = Time::UnscaledElapsed();
  voices_[voice] = Voice{clipName, now, data.length, loop};
  Record({RequestKind::Play, voice, clipName, std::clamp(volume, 0.0f, 1.0f), loop, now});
  return voice;
}

void NullAudioBackend::Stop(int voice) {
  // Recorded before the erase, because ClipOf needs the entry to find the name.
  Record({RequestKind::Stop, voice, ClipOf(voice), 0, false, Time::UnscaledElapsed()});
  voices_.erase(voice);
}

bool NullAudioBackend::IsPlaying(int voice) {
  auto it = voices_.find(voice);
  return it != voices_.end() && !Finished(it->second);
}

void NullAudioBackend::SetVolume(int voice, float volume) {
  Record({RequestKind::SetVolume, voice, ClipOf(voice), std::clamp(volume, 0.0f, 1.0f), false, Time::UnscaledElapsed()});
}

void NullAudioBackend::Record(Request request) {
  // The oldest request gives way once the log is full, so PlayedClips may lack early plays after a
  // long run.
  if (requests_.size() == kRequestLogLength) requests_.pop_front();
  requests_.push_back(std::move(request));
}

std::vector<std::string> NullAudioBackend::PlayedClips() const {
  std::vector<std::string> names;
  for (const Request& r : requests_) {
    if (r.kind == RequestKind::Play) names.push_back(r.clip);
  }
  return names;
}

int NullAudioBackend::PlayingCount() {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [this](const auto& e) { return !Finished(e.second); }));
}

}  // namespace engine
