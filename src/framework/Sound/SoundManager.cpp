// Sound playback by id, the per-frame release of finished one-shot sounds, the on/off switches and
// their save record.
#include "framework/Sound/SoundManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Save/SaveManager.h"

namespace Tamsk {

// Plays sounds by id, each on an audio source of its own, and keeps them in two lists, one for
// one-shots and one for loops. The music and effects switches are loaded on waking, before Start
// plays the loops, because Play drops a sound whose type is off. Each frame Update starts delayed
// sounds whose time has come and releases finished one-shots, while loops stay until a Stop.
// Turning a type off stops its sounds in both lists; turning it on starts its start loops again.
void SoundManager::Awake() {
  SingletonComponent<SoundManager>::Awake();
  if (SaveManager* saves = SaveManager::Instance()) saves->Register(this);
  run_.playingAudioSources.clear();
  run_.loopingAudioSources.clear();
  if (!LoadSave()) {
    run_.isMusicOn = true;
    run_.isSoundEffectsOn = true;
  }
}

// With onlyOfType false the type argument is ignored: start loops of both types are played, as far
// as their switches allow.
void SoundManager::Start() { PlayStartLoops(false, SoundType::Music); }

// The keys must stay the same as those LoadSave reads, or a saved switch is not found on the next
// run.
SaveRecord SoundManager::Save() {
  return SaveRecord{{"is_music_on", run_.isMusicOn}, {"is_sound_effects_on", run_.isSoundEffectsOn}};
}

// False means that no record could be used and the switches were not touched, so Awake turns both
// on. A record with a damaged switch still counts as loaded.
bool SoundManager::LoadSave() {
  SaveManager* saves = SaveManager::Instance();
  if (!saves) return false;
  std::optional<engine::JsonNode> record = saves->LoadSave(this);
  if (!record) return false;
  if (!record->IsObject()) {
    // A damaged record would otherwise read as both switches off; keep the player's sound instead,
    // and the file as it was, since the next write replaces the record.
    const engine::Result<std::string> copy = saves->KeepDamagedCopy();
    engine::Log::Error("[SoundManager] The \"sound_manager\" record in " + SaveManager::SaveFilePath() +
                       " is not an object; keeping the current sound settings; " +
                       SaveManager::DamagedCopyOutcome(copy) + ".");
    return false;
  }
  // A switch of another kind than a bool was not written by this game: it is damage, named once
  // with the file copied aside, and the switch stays on.
  std::vector<std::string> damaged;
  // A missing key is not counted as damage and takes what AsBool gives for an absent member. A
  // present value of another kind, such as the text "yes", is listed in damaged and read as on.
  auto readSwitch = [&](const char* key) {
    const engine::JsonNode node = (*record)[key];
    if (node.IsBool() || !record->HasMember(key)) return node.AsBool();
    damaged.push_back(std::string("\"") + key + "\"");
    return true;
  };
  run_.isMusicOn = readSwitch("is_music_on");
  run_.isSoundEffectsOn = readSwitch("is_sound_effects_on");
  if (!damaged.empty()) {
    const engine::Result<std::string> copy = saves->KeepDamagedCopy();
    std::string line = "[SoundManager] The \"sound_manager\" record in " + SaveManager::SaveFilePath() + " is damaged: ";
    // With both switches damaged the line reads "is_music_on" and "is_sound_effects_on" are not
    // true or false.
    for (size_t i = 0; i < damaged.size(); ++i) line += (i ? " and " : "") + damaged[i];
    line += std::string(damaged.size() > 1 ? " are" : " is") + " not true or false; read as on; " +
            SaveManager::DamagedCopyOutcome(copy) + ".";
    engine::Log::Error(line);
  }
  return true;
}

void SoundManager::Play(const std::string& id, bool loop, float playDelay) {
  const SoundInfo* info = nullptr;
  for (const SoundInfo& row : soundInfos) {
    if (row.id == id) {
      info = &row;
      break;
    }
  }
  if (!info) {
    engine::Log::Error("[SoundManager] There is no Sound Info with the given id: " + id);
    return;
  }
  // A sound asked for while its type is off is dropped, not queued; turning the type on later
  // brings back only the start loops.
  if (!IsTypeOn(info->type)) return;

  PlayingSound sound{*info, nullptr, 0, false};
  engine::AudioSource* source = CreateAudioSource(id);
  source->clip = info->audioClip;
  source->loop = loop;
  source->volume = info->clipVolume;
  sound.audioSource = source;
  if (playDelay > 0) {
    // The source stays silent until Update reaches startAt: a delay of 0.5 asked for at 10.0
    // starts at 10.5.
    sound.waiting = true;
    sound.startAt = engine::Time::Elapsed() + playDelay;
  } else {
    source->Play();
  }
  (loop ? run_.loopingAudioSources : run_.playingAudioSources).push_back(std::move(sound));
}

// An object for each sound lets a release destroy the whole object without touching another
// sound's source.
engine::AudioSource* SoundManager::CreateAudioSource(const std::string& id) {
  engine::GameObject* holder = engine::GameObject::Create("sound_" + id, gameObject());
  return holder->AddComponent<engine::AudioSource>();
}

// The index moves on only past a row that is kept, because an erase shifts the next row into the
// same place. A row whose source is already gone is simply erased.
template <class Match>
void SoundManager::StopWhere(Match match) {
  for (auto* list : {&run_.playingAudioSources, &run_.loopingAudioSources}) {
    for (size_t i = 0; i < list->size();) {
      PlayingSound& sound = (*list)[i];
      if (!match(sound.soundInfo)) {
        ++i;
        continue;
      }
      if (engine::AudioSource* source = sound.audioSource.Get()) {
        source->Stop();
        engine::Destroy(source->gameObject());
      }
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void SoundManager::Stop(const std::string& id) {
  StopWhere([&id](const SoundInfo& info) { return info.id == id; });
}

void SoundManager::Stop(SoundType type) {
  StopWhere([type](const SoundInfo& info) { return info.type == type; });
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
  // Without this, turning on a type that is already on would start a second copy of its loops.
  if (IsTypeOn(type) == isOn) return;
  (type == SoundType::Music ? run_.isMusicOn : run_.isSoundEffectsOn) = isOn;
  // The switch has to be set before this, since Play checks it and would drop every loop.
  if (isOn) PlayStartLoops(true, type);
  else Stop(type);
}

void SoundManager::PlayStartLoops(bool onlyOfType, SoundType type) {
  // Play may not touch the table, but copy the ids anyway: a row is played by its id.
  std::vector<std::string> ids;
  for (const SoundInfo& row : soundInfos) {
    if (row.playAndLoopOnStart && (!onlyOfType || row.type == type)) ids.push_back(row.id);
  }
  for (const std::string& id : ids) Play(id, true, 0);
}

// Only delayed sounds make the manager due, at the earliest start among them; with none waiting it
// is never due of its own.
double SoundManager::SecondsUntilDue() const {
  double due = engine::Time::kNever;
  for (const auto* list : {&run_.playingAudioSources, &run_.loopingAudioSources}) {
    for (const PlayingSound& sound : *list) {
      if (sound.waiting) due = std::min(due, engine::Time::RealSecondsUntil(sound.startAt));
    }
  }
  return due;
}

void SoundManager::Update() {
  const double now = engine::Time::Elapsed();
  for (auto* list : {&run_.playingAudioSources, &run_.loopingAudioSources}) {
    for (PlayingSound& sound : *list) {
      // The small tolerance lets a frame that falls short of the start time only by rounding still
      // start the sound.
      if (!sound.waiting || now < sound.startAt - 1e-9) continue;
      sound.waiting = false;
      if (engine::AudioSource* source = sound.audioSource.Get()) source->Play();
    }
  }
  // Release finished one-shot sounds. A source that other code destroyed is dropped as well.
  for (size_t i = 0; i < run_.playingAudioSources.size();) {
    PlayingSound& sound = run_.playingAudioSources[i];
    engine::AudioSource* source = sound.audioSource.Get();
    // A delayed sound is not playing yet, so without the waiting test it would be released before
    // it was ever heard.
    if (source && (sound.waiting || source->isPlaying())) {
      ++i;
      continue;
    }
    if (source) engine::Destroy(source->gameObject());
    run_.playingAudioSources.erase(run_.playingAudioSources.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace Tamsk
