// A sound loaded from a WAV or OGG file in the assets folder: its name, its length and the
// decoded data the audio backend plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClipData.h"

namespace engine {

class AudioBackend;

class AudioClip {
 public:
  // Decodes the file at relativePath (relative to the assets folder) through the current backend.
  // A missing or undecodable file gives one error line naming it and an empty clip, which plays
  // nothing. Never null.
  static std::shared_ptr<AudioClip> Load(const std::string& relativePath);

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file name without folder and extension ("sounds/word-correct.wav" → "word-correct").
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }  // as given to Load
  double length() const { return length_; }         // seconds; 0 for an empty clip
  bool empty() const { return failed_; }

  // The decoded data for backend. A clip decoded by an earlier backend is decoded again for this
  // one, since each backend plays only its own data. Null for an empty clip.
  std::shared_ptr<AudioClipData> DataFor(AudioBackend& backend) const;

 private:
  explicit AudioClip(std::string relativePath);
  void Decode(AudioBackend& backend) const;

  std::string path_;
  std::string fullPath_;  // resolved once, so decoding again reads the same file
  std::string name_;
  // Decoding is a cache of the file for the backend in use, so it may happen on a const clip.
  mutable std::shared_ptr<AudioClipData> data_;
  mutable uint64_t dataBackend_ = 0;
  mutable double length_ = 0;
  mutable bool failed_ = false;
};

}  // namespace engine
