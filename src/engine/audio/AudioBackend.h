// The sound device seen by the game: decodes clips and plays them on voices named by an id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClipData.h"

namespace engine {

class AudioClip;

class AudioBackend {
 public:
  AudioBackend();
  virtual ~AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;

  // Unique per backend object, so clip data and voice ids of a replaced backend are never handed
  // to the one that replaced it.
  uint64_t Id() const { return id_; }

  // Decodes the file at a full path; null, with the reason (without the path) in error, when the
  // file is missing or is not a sound it can decode.
  virtual std::shared_ptr<AudioClipData> Load(const std::string& path, std::string* error) = 0;
  // Starts data that this backend loaded. Returns a voice id > 0, or 0 when nothing plays.
  // Volume is 0..1; a looping voice plays until stopped.
  virtual int PlayData(const AudioClipData& data, const std::string& clipName, float volume, bool loop) = 0;
  // Unknown or finished voices are ignored.
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;

  // Plays a clip, decoding it for this backend first when it was loaded by another. 0 for an
  // empty clip.
  int Play(const AudioClip& clip, float volume, bool loop);

 private:
  uint64_t id_;
};

}  // namespace engine
