// The sound manager with the recording audio backend: playing by id, the music and effect
// switches and their save record, the release of finished sounds, and the button sound.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Save/SaveManager.h"
#include "framework/Sound/ButtonSound.h"
#include "framework/Sound/SoundManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::iotest::ReadFile;
using engine::iotest::TempFolder;
using engine::iotest::WriteFile;
using Tamsk::SoundManager;
using SoundType = Tamsk::SoundManager::SoundType;
using testing::ElementsAre;

class SoundManagerTest : public testing_support::EngineTest {
 protected:
  SoundManagerTest() : backend(engine::AudioSystem::UseNullBackend()) {
    engine::DataFolder::SetPath(dir.Path());
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
  }
  ~SoundManagerTest() override {
    engine::DataFolder::SetPath("");
    engine::TextAssets::SetRoot("");
  }

  static SoundManager::SoundInfo Row(const std::string& id, SoundType type, bool loopOnStart = false,
                                     float volume = 1) {
    return {id, engine::AudioClips::Get("sounds/" + id + ".wav"), type, loopOnStart, volume};
  }

  // The scene's two managers, the save manager first as in the main scene. The sound manager wakes
  // (and reads its record) at once; its start-up loops play on the first frame.
  SoundManager* AddManagers() {
    GameObject::Create("SaveManager")->AddComponent<Tamsk::SaveManager>();
    auto* sounds = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sounds->soundInfos = {Row("word-correct", SoundType::SoundEffect, false, 0.8f),
                          Row("word-invalid", SoundType::SoundEffect),
                          Row("music", SoundType::Music, true, 0.5f),
                          Row("button-click", SoundType::SoundEffect)};
    return sounds;
  }
  static int Children(SoundManager* m, const std::string& name) {
    int n = 0;
    for (size_t i = 0; i < m->gameObject()->ChildCount(); ++i) {
      if (m->gameObject()->Child(i)->name() == name) ++n;
    }
    return n;
  }
  int Playing(const std::string& clip) {
    int n = 0;
    for (auto& r : backend.Requests()) {
      if (r.kind == engine::NullAudioBackend::RequestKind::Play && r.clip == clip) ++n;
    }
    return n;
  }

  TempFolder dir;
  engine::NullAudioBackend& backend;
  engine::LogCapture log;
};

TEST_F(SoundManagerTest, SwitchesComeFromTheSoundRecord) {
  struct Case {
    const char* name;
    const char* file;  // null: no save file
    bool music, effects;
    int errors;
  };
  std::vector<Case> cases = {
      {"no file: both on", nullptr, true, true, 0},
      {"no record: both on", R"({"save":{}})", true, true, 0},
      {"a missing member reads as off", R"({"sound_manager":{"is_music_on":true}})", true, false, 0},
      {"both members", R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})", false, true, 0},
      {"a record that is not an object keeps the sound on", R"({"sound_manager":7})", true, true, 1},
      {"a switch that is not a bool is damage and reads as on",
       R"({"sound_manager":{"is_music_on":"abc","is_sound_effects_on":false}})", true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.LoadSceneNow("Test");  // the previous managers go (and write) before the file is set up
    std::remove((dir / "save.json").c_str());
    if (c.file) WriteFile(dir / "save.json", c.file);
    log.Clear();
    SoundManager* m = AddManagers();
    EXPECT_EQ(m->IsMusicOn(), c.music);
    EXPECT_EQ(m->IsSoundEffectsOn(), c.effects);
    EXPECT_EQ(log.Count(LogLevel::Error, "[SoundManager]"), c.errors);
    if (c.file && std::string(c.file).find("\"abc\"") != std::string::npos) {
      EXPECT_EQ(log.Count(LogLevel::Error, "\"is_music_on\" is not true or false"), 1);
      EXPECT_EQ(ReadFile(dir / "save.json.bad"), c.file);  // kept before the next write replaces it
    }
  }
}

TEST_F(SoundManagerTest, SwitchesReachTheSaveFileAndComeBack) {
  SoundManager* m = AddManagers();
  EXPECT_EQ(m->SaveId(), "sound_manager");
  m->SetSoundTypeOnOff(SoundType::Music, false);
  engine.SendApplicationPause(true);
  EXPECT_EQ(ReadFile(dir / "save.json"), R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");

  engine.LoadSceneNow("Test");
  m = AddManagers();
  EXPECT_FALSE(m->IsMusicOn());
  EXPECT_TRUE(m->IsSoundEffectsOn());
  Frames(1);
  EXPECT_EQ(Playing("music"), 0);  // the start-up music stays off
}

TEST_F(SoundManagerTest, EachPlayGetsItsOwnSourceAndStartupMusicLoops) {
  SoundManager* m = AddManagers();
  Frames(1);
  ASSERT_EQ(m->LoopingAudioSources().size(), 1u);
  EXPECT_TRUE(m->LoopingAudioSources()[0].audioSource->isPlaying());
  m->Play("word-correct");
  m->Play("word-correct");
  EXPECT_EQ(Children(m, "sound_word-correct"), 2);
  EXPECT_EQ(m->PlayingAudioSources().size(), 2u);
  EXPECT_THAT(backend.PlayedClips(), ElementsAre("music", "word-correct", "word-correct"));
  const auto& first = backend.Requests().front();
  EXPECT_TRUE(first.loop);
  EXPECT_FLOAT_EQ(first.volume, 0.5f);
  EXPECT_FALSE(backend.Requests().back().loop);
  EXPECT_FLOAT_EQ(backend.Requests().back().volume, 0.8f);

  m->Play("no-such-sound");
  EXPECT_TRUE(log.Contains("[SoundManager] There is no Sound Info with the given id: no-such-sound"));
  EXPECT_EQ(Children(m, "sound_no-such-sound"), 0);
}

TEST_F(SoundManagerTest, EffectsOffStopsThemAndPlaysNoneQuietly) {
  SoundManager* m = AddManagers();
  Frames(1);
  m->Play("word-invalid");
  m->Play("button-click", true, 0);  // a looping effect goes too
  m->SetSoundTypeOnOff(SoundType::SoundEffect, false);
  EXPECT_TRUE(m->PlayingAudioSources().empty());
  ASSERT_EQ(m->LoopingAudioSources().size(), 1u);  // only the music is left
  EXPECT_EQ(m->LoopingAudioSources()[0].soundInfo.id, "music");
  Frames(1);
  EXPECT_EQ(m->gameObject()->ChildCount(), 1u);
  EXPECT_EQ(backend.PlayingCount(), 1);

  log.Clear();
  backend.ClearRequests();
  m->Play("word-correct");
  EXPECT_EQ(m->gameObject()->ChildCount(), 1u);
  EXPECT_TRUE(backend.Requests().empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SoundManagerTest, MusicSwitchStartsOneLoopAndRestartsIt) {
  SoundManager* m = AddManagers();
  m->SetSoundTypeOnOff(SoundType::Music, false);  // before the first frame: no start-up music
  Frames(1);
  EXPECT_EQ(Playing("music"), 0);
  m->SetSoundTypeOnOff(SoundType::Music, true);
  m->SetSoundTypeOnOff(SoundType::Music, true);  // already on: no second copy
  EXPECT_EQ(Playing("music"), 1);
  EXPECT_EQ(Children(m, "sound_music"), 1);
  EXPECT_TRUE(backend.Requests().back().loop);
  m->SetSoundTypeOnOff(SoundType::Music, false);
  Frames(1);
  EXPECT_EQ(Children(m, "sound_music"), 0);
  EXPECT_EQ(backend.PlayingCount(), 0);
  m->SetSoundTypeOnOff(SoundType::Music, true);  // from the beginning, on a new voice
  EXPECT_EQ(Playing("music"), 2);
  EXPECT_EQ(backend.PlayingCount(), 1);
}

TEST_F(SoundManagerTest, FinishedOneShotsAreReleasedAndLoopsKept) {
  SoundManager* m = AddManagers();
  Frames(1);
  double length = engine::AudioClips::Get("sounds/word-invalid.wav")->length();
  ASSERT_GT(length, 0);
  m->Play("word-invalid");
  m->Play("word-correct", false, 0.5f);  // waits, silent, without being released
  m->Play("button-click");
  m->Stop("button-click");
  EXPECT_EQ(Children(m, "sound_button-click"), 1);  // destroyed at the end of the frame
  Frames(1);
  EXPECT_EQ(Children(m, "sound_button-click"), 0);
  EXPECT_EQ(m->PlayingAudioSources().size(), 2u);
  EXPECT_EQ(Playing("word-correct"), 0);

  engine.StepFor(std::max(length, 0.5) + 0.05);
  EXPECT_EQ(Children(m, "sound_word-invalid"), 0);
  EXPECT_EQ(Playing("word-correct"), 1);  // started once its delay had passed
  engine.StepFor(engine::AudioClips::Get("sounds/word-correct.wav")->length() + 0.5);
  EXPECT_TRUE(m->PlayingAudioSources().empty());
  EXPECT_EQ(m->gameObject()->ChildCount(), 1u);  // the looping music is never released
  EXPECT_EQ(m->LoopingAudioSources().size(), 1u);

  // A sound whose object other code destroyed is dropped, not tripped over.
  m->Play("word-correct");
  engine::Destroy(m->PlayingAudioSources()[0].audioSource->gameObject());
  Frames(2);
  EXPECT_TRUE(m->PlayingAudioSources().empty());
}

TEST_F(SoundManagerTest, ButtonSoundPlaysOnClickAndIsSilentWithoutManager) {
  GameObject* object = engine::CreateUIObject("PlayButton");
  auto* button = object->AddComponent<engine::Button>();
  object->AddComponent<Tamsk::ButtonSound>()->soundId = "button-click";
  button->onClick.Invoke();  // no sound manager yet: nothing, not even a warning
  EXPECT_TRUE(backend.Requests().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);

  AddManagers();
  GameObject* copy = engine::Instantiate(object);  // subscribes once, to its own button
  button->onClick.Invoke();
  copy->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(Playing("button-click"), 2);

  engine::Destroy(object->GetComponent<Tamsk::ButtonSound>());
  Frames(1);
  button->onClick.Invoke();
  EXPECT_EQ(Playing("button-click"), 2);
}

}  // namespace
