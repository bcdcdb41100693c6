// A component that plays one clip on one voice of the audio backend: volume, looping, mute, and
// play-on-enable. The voice stops when the component is disabled or destroyed.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  AudioSource() = default;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0..1; changes reach a playing voice at the next frame
  bool loop = false;  // read when Play starts the voice
  bool mute = false;  // plays at volume 0, keeping time
  // Play whenever the component is enabled (also when an object made from a template wakes).
  bool playOnAwake = false;

  // Starts the clip from its beginning, stopping what this source played before. An inactive
  // source plays nothing and warns; an empty or missing clip plays nothing.
  void Play();
  void Stop();
  bool isPlaying() const;
  // Seconds into the clip of the voice playing now (wrapping around when looping); 0 when silent.
  double time() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Due only while a volume change waits to reach the playing voice.
  double SecondsUntilDue() const override;
  void OnDestroy() override;

 private:
  float EffectiveVolume() const;
  bool VoiceIsCurrent() const;
  bool VolumePending() const;

  // The voice playing; a copy takes the settings, not the voice playing on the original.
  struct RunState {
    int voice = 0;
    uint64_t voiceBackend = 0;  // the backend the voice belongs to
    double startTime = 0;
    float appliedVolume = 0;
  };
  Transient<RunState> run_;
};

}  // namespace engine
