// Clips from the shipped sound files and from broken ones, the clip cache, and decoding again for
// a new backend.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using audiotest::AudioTest;
using audiotest::kFixtures;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using AudioClipTest = AudioTest;

// Loads clips from the shipped sounds and from broken files and checks the name, the length in
// seconds and whether the clip is empty. A load that fails still returns a clip, an empty one,
// after one error line, so code that plays it needs no check of its own. The cache hands out one
// clip for each path, including paths that failed, and a loaded clip stays playable when the
// backend is replaced.
TEST_F(AudioClipTest, ShippedSoundsDecodeWithNameAndLength) {
  struct Case {
    const char* file;
    const char* name;
    double minLength, maxLength;
  };
  const Case cases[] = {
      {"sounds/letter-selected.wav", "letter-selected", 0.04, 0.09},
      {"sounds/word-correct.wav", "word-correct", 0.3, 1.2},
      {"sounds/word-extra.wav", "word-extra", 0.3, 1.2},
      {"sounds/word-invalid.wav", "word-invalid", 0.1, 0.6},
      {"sounds/word-already-found.wav", "word-already-found", 0.1, 0.6},
      {"sounds/hint-used.wav", "hint-used", 0.3, 1.5},
      {"sounds/coins-awarded.wav", "coins-awarded", 0.2, 1.2},
      {"sounds/button-click.wav", "button-click", 0.01, 0.08},
      {"sounds/music.wav", "music", 8.0, 12.0},
  };
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto clip = AudioClip::Load(c.file);
    ASSERT_FALSE(clip->empty());
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_GE(clip->length(), c.minLength);
    EXPECT_LE(clip->length(), c.maxLength);
  }
  EXPECT_THAT(log.Lines(), IsEmpty());
}

// The length counts sample frames at the file's own rate: 2866 frames at 44.1 kHz, 220500 at 22.05 kHz,
// and the Ogg stream's last sample position (22050 at 44.1 kHz).
TEST_F(AudioClipTest, LengthComesFromTheDecodedFrames) {
  // 2866 / 44100 is about 0.065 s. The tolerance is far below the length of one frame, about
  // 0.000023 s, so a single missing or extra frame fails.
  EXPECT_NEAR(AudioClip::Load("sounds/letter-selected.wav")->length(), 2866.0 / 44100, 1e-9);
  EXPECT_NEAR(AudioClip::Load("sounds/music.wav")->length(), 10.0, 1e-9);
  // Paths are resolved against the root, so the shipped sounds have to be loaded before it moves
  // to the fixtures.
  TextAssets::SetRoot(kFixtures);
  auto ogg = AudioClip::Load("tone.ogg");
  ASSERT_FALSE(ogg->empty());
  EXPECT_EQ(ogg->name(), "tone");
  EXPECT_NEAR(ogg->length(), 0.5, 1e-9);
}

TEST_F(AudioClipTest, BrokenFileGivesOneErrorLineAndAClipThatPlaysNothing) {
  struct Case {
    const char* file;
    const char* named;  // what the error line must name
  };
  const Case cases[] = {
      {"missing.wav", "fixtures/missing.wav"},
      {"not-a-sound.wav", "fixtures/not-a-sound.wav"},
      {"damaged.ogg", "fixtures/damaged.ogg"},
      {"header-only.wav", "fixtures/header-only.wav"},
      {"../AudioClipTest.cpp", "../AudioClipTest.cpp"},
  };
  TextAssets::SetRoot(kFixtures);
  GameObject* object = GameObject::Create("speaker");
  auto* source = object->AddComponent<AudioSource>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Made anew for each row, so the single line expected below belongs to this file alone.
    LogCapture log;
    auto clip = AudioClip::Load(c.file);
    EXPECT_TRUE(clip->empty());
    EXPECT_EQ(clip->length(), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, c.named), 1);
    source->clip = clip;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // Asks the backend directly, past the source's own handling. Voices that start get a number
    // above 0, so 0 means that none did.
    EXPECT_EQ(backend.Play(*clip, 1, false), 0);
    EXPECT_EQ(log.Lines().size(), 1u);  // playing an empty clip is silent, not reported again
  }
  // Checked after the loop, so neither the sources nor the direct calls recorded a request for any
  // row.
  EXPECT_THAT(backend.Requests(), IsEmpty());
}

TEST_F(AudioClipTest, CacheLoadsEachFileOnceAndReportsAMissingOneOnce) {
  LogCapture log;
  auto first = AudioClips::Get("sounds/word-correct.wav");
  // Compares the handles, so it passes only if the second call returns the very same clip, not an
  // equal one loaded again.
  EXPECT_EQ(AudioClips::Get("sounds/word-correct.wav"), first);
  EXPECT_NE(AudioClips::Get("sounds/word-extra.wav"), first);
  EXPECT_TRUE(AudioClips::Get("sounds/nothing.wav")->empty());
  EXPECT_TRUE(AudioClips::Get("sounds/nothing.wav")->empty());
  // The empty clip is cached like a good one, so the second call does not try the file again or
  // repeat the error.
  EXPECT_EQ(log.Count(LogLevel::Error, "nothing.wav"), 1);
}

TEST_F(AudioClipTest, ClipLoadedBeforeABackendChangePlaysOnTheNewOne) {
  auto clip = AudioClip::Load("sounds/word-correct.wav");
  // The fixture's backend member was bound to the previous backend, so from here on the test talks
  // to the replacement only.
  NullAudioBackend& replacement = AudioSystem::UseNullBackend();
  EXPECT_GT(replacement.Play(*clip, 0.5f, false), 0);
  EXPECT_THAT(replacement.PlayedClips(), ElementsAre("word-correct"));
  EXPECT_NEAR(clip->length(), 0.75, 1e-9);
}

}  // namespace
}  // namespace engine
