// A test engine with the assets folder set and a fresh recording backend, and the fixture folder of
// the audio tests. Clips and backend are reset afterwards so no test sees another's.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/io/TextAssets.h"
#include "support/EngineFixture.h"

namespace audiotest {

inline const std::string kFixtures = WORDGAME_TEST_FIXTURES "/engine/audio/fixtures";

class AudioTest : public testing_support::EngineTest {
 protected:
  AudioTest() : backend(engine::AudioSystem::UseNullBackend()) {
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::AudioClips::Clear();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::AudioClips::Clear();
    engine::AudioSystem::SetBackend(nullptr);
    engine::TextAssets::SetRoot("");
  }
  engine::NullAudioBackend& backend;
};

}  // namespace audiotest
