// What an audio backend keeps of one decoded clip; each backend extends it with its own handle.
#pragma once

namespace engine {

class AudioClipData {
 public:
  virtual ~AudioClipData() = default;

  double length = 0;   // seconds of sound
  int frequency = 0;   // sample frames a second of the decoded data
  int channels = 0;
};

}  // namespace engine
