// The game's sound output: heard at a window when a device opens, silent headless or without one.
#include "app/SoundOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace {

// Runs the sound installer under an SDL_AUDIODRIVER chosen by each test, then inspects the
// process-wide audio backend; the fixture starts from the null backend and puts the variable back
// afterwards.
class SoundOutputTest : public testing::Test {
 protected:
  SoundOutputTest() {
    // Copied into a string because a later setenv may invalidate getenv's pointer; an empty
    // optional means the variable was unset, so the destructor unsets it again.
    if (const char* driver = std::getenv("SDL_AUDIODRIVER")) savedDriver_ = driver;
    engine::AudioSystem::UseNullBackend();
  }
  ~SoundOutputTest() override {
    engine::AudioSystem::SetBackend(nullptr);
    if (savedDriver_) setenv("SDL_AUDIODRIVER", savedDriver_->c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
  }
  static bool Silent() { return dynamic_cast<engine::NullAudioBackend*>(&engine::AudioSystem::Backend()) != nullptr; }

 private:
  std::optional<std::string> savedDriver_;
};

TEST_F(SoundOutputTest, AWindowPlaysThroughTheDeviceAndHeadlessStaysSilent) {
  // SDL's dummy driver opens without sound hardware, so the first false result comes from the
  // headless argument, not from a missing device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(app::InstallSoundOutput(false));
  EXPECT_TRUE(Silent());

  EXPECT_TRUE(app::InstallSoundOutput(true));
  auto* mixer = dynamic_cast<engine::MixerAudioBackend*>(&engine::AudioSystem::Backend());
  ASSERT_NE(mixer, nullptr);
  EXPECT_TRUE(mixer->DeviceOpen());
}

TEST_F(SoundOutputTest, AWindowWithoutADeviceStaysSilentAndSaysWhy) {
  // SDL knows no driver of this name, so opening fails even on a machine with a sound card.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::LogCapture log;
  EXPECT_FALSE(app::InstallSoundOutput(true));
  EXPECT_TRUE(Silent());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Sound is off"), 1);
}

}  // namespace
