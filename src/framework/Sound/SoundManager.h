// Plays the game's sounds by id, each on a fresh audio source, with the player's music and
// sound-effect switches kept in the save file's "sound_manager" record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/Save/ISaveable.h"
#include "framework/Utilities/SingletonComponent.h"

namespace Tamsk {

class SoundManager : public SingletonComponent<SoundManager>, public ISaveable {
  ENGINE_COMPONENT(SoundManager)

 public:
  enum class SoundType { SoundEffect = 0, Music = 1 };

  // One row of the scene's sound table.
  struct SoundInfo {
    std::string id;
    std::shared_ptr<engine::AudioClip> audioClip;
    SoundType type = SoundType::SoundEffect;
    // Loops from the manager's first frame, and again whenever its type is switched on.
    bool playAndLoopOnStart = false;
    float clipVolume = 1;
  };

  struct PlayingSound {
    SoundInfo soundInfo;
    engine::Ref<engine::AudioSource> audioSource;
    // Game time at which a delayed play starts; until then the source is silent but kept.
    double startAt = 0;
    bool waiting = false;
  };

  SoundManager() = default;

  // Scene data, looked up in order: the first row with an id wins.
  std::vector<SoundInfo> soundInfos;

  bool IsMusicOn() const { return run_.isMusicOn; }
  bool IsSoundEffectsOn() const { return run_.isSoundEffectsOn; }

  std::string SaveId() const override { return "sound_manager"; }
  SaveRecord Save() override;
  // Takes the switches from the save file's record; false (switches unchanged) when there is none.
  bool LoadSave();

  void Play(const std::string& id) { Play(id, false, 0); }
  void Play(const std::string& id, bool loop, float playDelay);
  // Stops and removes every playing sound with that id, one-shot and looping.
  void Stop(const std::string& id);
  void Stop(SoundType type);
  // Switching on starts the type's start-up loops; switching off stops every sound of the type.
  void SetSoundTypeOnOff(SoundType type, bool isOn);

  const std::vector<PlayingSound>& PlayingAudioSources() const { return run_.playingAudioSources; }
  const std::vector<PlayingSound>& LoopingAudioSources() const { return run_.loopingAudioSources; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  // Due when a delayed sound is to start; a finished one is let go at whichever frame comes next.
  double SecondsUntilDue() const override;

 private:
  bool IsTypeOn(SoundType type) const { return type == SoundType::Music ? run_.isMusicOn : run_.isSoundEffectsOn; }
  engine::AudioSource* CreateAudioSource(const std::string& id);
  void PlayStartLoops(bool onlyOfType, SoundType type);
  template <class Match>
  void StopWhere(Match match);

  struct RunState {
    std::vector<PlayingSound> playingAudioSources;
    std::vector<PlayingSound> loopingAudioSources;
    bool isMusicOn = true;
    bool isSoundEffectsOn = true;
  };
  // What plays and the switches belong to the instance.
  engine::Transient<RunState> run_;
};

}  // namespace Tamsk
