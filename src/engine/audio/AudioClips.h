// Clips shared by path: each file is decoded once, however many sounds use it.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
 public:
  // The clip of the file at relativePath (relative to the assets folder), loaded on first use.
  // A file that failed stays cached as an empty clip, so it is reported once. Never null.
  static std::shared_ptr<AudioClip> Get(const std::string& relativePath);
  // Forgets every clip; sources that hold one keep it.
  static void Clear();
};

}  // namespace engine
