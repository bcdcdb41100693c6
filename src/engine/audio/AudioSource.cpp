// Audio source playback through the process-wide backend.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Plays one clip on one backend voice and keeps that voice's id, backend id, start time and last
// volume sent in run_. Play fills this record, and the other calls check VoiceIsCurrent before
// touching the voice, so an id from a replaced backend is not used. Update sends a new volume when
// the wanted level differs from the recorded one.
float AudioSource::EffectiveVolume() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

// A voice of a backend that has since been replaced ended with it; its id means nothing to the new one.
bool AudioSource::VoiceIsCurrent() const { return run_.voice != 0 && run_.voiceBackend == AudioSystem::Backend().Id(); }

void AudioSource::Play() {
  // Runs ahead of both early returns, so a call on an inactive source or with an empty clip still
  // ends the earlier voice.
  Stop();
  if (!isActiveAndEnabled()) {
    Log::Warning("Audio source on " + name() + " is inactive; it cannot play.");
    return;
  }
  if (!clip || clip->empty()) return;
  AudioBackend& backend = AudioSystem::Backend();
  run_.appliedVolume = EffectiveVolume();
  run_.voice = backend.Play(*clip, run_.appliedVolume, loop);
  run_.voiceBackend = backend.Id();
  run_.startTime = Time::UnscaledElapsed();
}

void AudioSource::Stop() {
  if (VoiceIsCurrent()) AudioSystem::Backend().Stop(run_.voice);
  run_.voice = 0;
}

bool AudioSource::isPlaying() const { return VoiceIsCurrent() && AudioSystem::Backend().IsPlaying(run_.voice); }

double AudioSource::time() const {
  if (!clip || !isPlaying()) return 0;
  const double played = Time::UnscaledElapsed() - run_.startTime;
  const double length = clip->length();
  if (length <= 0) return 0;
  // Six seconds into a looping 2.5-second clip gives 1.0; without looping the result stops at 2.5.
  return loop ? std::fmod(played, length) : std::min(played, length);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

bool AudioSource::VolumePending() const { return EffectiveVolume() != run_.appliedVolume && VoiceIsCurrent(); }

double AudioSource::SecondsUntilDue() const { return VolumePending() ? 0 : Time::kNever; }

void AudioSource::Update() {
  if (!VolumePending()) return;
  const float wanted = EffectiveVolume();
  AudioSystem::Backend().SetVolume(run_.voice, wanted);
  run_.appliedVolume = wanted;
}

}  // namespace engine
