// The SDL_mixer backend on SDL's dummy driver (plays in real time, no sound card), and its
// fall-back to recording when no device opens.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AudioFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using audiotest::AudioTest;
using audiotest::kFixtures;

class MixerAudioBackendTest : public AudioTest {
 protected:
  MixerAudioBackendTest() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver) savedDriver_ = driver;
  }
  // Read by SDL when the audio subsystem starts, so it must be set before the backend is made.
  void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
  void TearDown() override {
    AudioTest::TearDown();
    if (savedDriver_) setenv("SDL_AUDIODRIVER", savedDriver_->c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
  }
  // Polls until the voice has ended; the dummy device consumes sound at the real rate.
  static bool EndsWithin(AudioBackend& backend, int voice, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (backend.IsPlaying(voice)) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

 private:
  std::optional<std::string> savedDriver_;
};

TEST_F(MixerAudioBackendTest, DummyDeviceDecodesAndPlaysClips) {
  UseDriver("dummy");
  LogCapture log;
  AudioSystem::SetBackend(std::make_unique<MixerAudioBackend>());
  auto& mixer = static_cast<MixerAudioBackend&>(AudioSystem::Backend());
  ASSERT_TRUE(mixer.DeviceOpen());

  // Clips are converted to the device rate; the length stays that of the file.
  auto click = AudioClip::Load("sounds/letter-selected.wav");
  auto music = AudioClip::Load("sounds/music.wav");
  TextAssets::SetRoot(kFixtures);
  auto ogg = AudioClip::Load("tone.ogg");
  ASSERT_FALSE(click->empty());
  ASSERT_FALSE(music->empty());
  ASSERT_FALSE(ogg->empty());
  EXPECT_NEAR(click->length(), 0.065, 0.001);
  EXPECT_NEAR(music->length(), 10.0, 0.001);
  EXPECT_NEAR(ogg->length(), 0.5, 0.001);

  int voice = mixer.Play(*click, 0.8f, false);
  ASSERT_GT(voice, 0);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  EXPECT_TRUE(EndsWithin(mixer, voice, 5.0));

  int loop = mixer.Play(*ogg, 0.5f, true);
  ASSERT_GT(loop, 0);
  mixer.SetVolume(loop, 0.2f);
  EXPECT_TRUE(mixer.IsPlaying(loop));
  mixer.Stop(loop);
  EXPECT_FALSE(mixer.IsPlaying(loop));
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(MixerAudioBackendTest, MoreSoundsThanChannelsAllPlay) {
  UseDriver("dummy");
  MixerAudioBackend mixer;
  ASSERT_TRUE(mixer.DeviceOpen());
  auto music = AudioClip::Load("sounds/music.wav");
  std::vector<int> voices;
  for (int i = 0; i < MixerAudioBackend::InitialChannels + 8; ++i) voices.push_back(mixer.Play(*music, 0.1f, false));
  for (int voice : voices) {
    EXPECT_GT(voice, 0);
    EXPECT_TRUE(mixer.IsPlaying(voice));
  }
  mixer.Stop(voices.front());
  EXPECT_FALSE(mixer.IsPlaying(voices.front()));
  EXPECT_TRUE(mixer.IsPlaying(voices.back()));
}

TEST_F(MixerAudioBackendTest, AudioSourcePlaysThroughTheDevice) {
  UseDriver("dummy");
  AudioSystem::SetBackend(std::make_unique<MixerAudioBackend>());
  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  source->clip = AudioClip::Load("sounds/music.wav");
  source->loop = true;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(MixerAudioBackendTest, DeviceThatDoesNotOpenWarnsOnceAndRecordsInstead) {
  UseDriver("no-such-driver");
  LogCapture log;
  MixerAudioBackend mixer;
  EXPECT_FALSE(mixer.DeviceOpen());
  EXPECT_EQ(log.Count(LogLevel::Warning, "audio device"), 1);
  EXPECT_EQ(log.Lines().size(), 1u);

  // Clips still load and voices keep time on the game clock, as with the null backend.
  auto clip = AudioClip::Load("sounds/word-correct.wav");
  EXPECT_NEAR(clip->length(), 0.75, 1e-9);
  int voice = mixer.Play(*clip, 1, false);
  ASSERT_GT(voice, 0);
  EXPECT_TRUE(mixer.IsPlaying(voice));
  Frames(45);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace engine
