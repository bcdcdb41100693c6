// Audio sources on the recording backend, stepped on the simulated clock: what is asked of the
// backend, when a voice ends, and that a voice never outlives its component.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using audiotest::AudioTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = NullAudioBackend::RequestKind;

// Plays clips through AudioSource components and reads the recording backend's request list to see
// what was asked of it and when. Frames moves the simulated clock by 1/60 s a step, so the end of
// a voice can be worked out to the frame. A source has one voice at a time: playing again replaces
// it, volume and mute changes reach it on the next frame, and disabling or destroying the source
// stops it.
class AudioSourceTest : public AudioTest {
 protected:
  // Each call makes its own object and source, but the clip comes from the cache, so sources made
  // with the same file share one clip.
  AudioSource* MakeSource(const char* file, GameObject* parent = nullptr) {
    auto* source = GameObject::Create("speaker", parent)->AddComponent<AudioSource>();
    source->clip = AudioClips::Get(file);
    return source;
  }
};

// word-correct.wav is 0.75 s long; at 60 frames a second that is 45 frames.
TEST_F(AudioSourceTest, PlayRecordsTheRequestAndTheVoiceEndsAfterTheClipLength) {
  // Moves the clock off zero first, so the request's time shows when Play was called: 30 / 60 is
  // 0.5 s.
  Frames(30);
  AudioSource* source = MakeSource("sounds/word-correct.wav");
  source->volume = 0.6f;
  source->Play();
  ASSERT_EQ(backend.Requests().size(), 1u);
  // Refers to an entry of the backend's own list, so it is used only before anything else can add
  // a request.
  const NullAudioBackend::Request& play = backend.Requests()[0];
  EXPECT_EQ(play.kind, Kind::Play);
  EXPECT_EQ(play.clip, "word-correct");
  EXPECT_FLOAT_EQ(play.volume, 0.6f);
  EXPECT_FALSE(play.loop);
  EXPECT_DOUBLE_EQ(play.time, 0.5);

  // 44 / 60 is about 0.733 s, still short of 0.75; the next frame reaches 45 / 60, exactly the
  // clip's length, and ends the voice.
  Frames(44);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 44.0 / 60, 1e-9);
  Frames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
  EXPECT_EQ(backend.PlayingCount(), 0);
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndEachSourceHasItsOwnVoice) {
  AudioSource* first = MakeSource("sounds/word-correct.wav");
  AudioSource* second = MakeSource("sounds/word-correct.wav");
  first->Play();
  Frames(30);
  second->Play();
  first->Play();  // stops its old voice and starts again from the beginning
  EXPECT_EQ(backend.PlayingCount(), 2);
  EXPECT_NEAR(first->time(), 0, 1e-9);
  // Without the restart the first voice would now be 74 frames old and over, as the clip lasts 45;
  // both voices are in fact 44 frames old.
  Frames(44);
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  const auto& r = backend.Requests();
  // The order is play, play, stop, play: the third entry stops the voice that the first one
  // started, and the second source's voice is left alone.
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[2].kind, Kind::Stop);
  EXPECT_EQ(r[2].voice, r[0].voice);
}

TEST_F(AudioSourceTest, LoopingVoicePlaysPastItsLengthUntilStopped) {
  AudioSource* source = MakeSource("sounds/letter-selected.wav");
  source->loop = true;
  source->mute = true;
  source->Play();
  ASSERT_EQ(backend.Requests().size(), 1u);
  EXPECT_TRUE(backend.Requests()[0].loop);
  EXPECT_EQ(backend.Requests()[0].volume, 0.0f);  // muted: plays silently, keeping time

  // The clip lasts about 0.065 s, less than four frames, so in this second it comes round about
  // fifteen times.
  Frames(60);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GE(source->time(), 0);
  // The position starts over with each round, so it stays below the clip's length however long the
  // voice has played.
  EXPECT_LT(source->time(), source->clip->length());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(backend.Requests().back().kind, Kind::Stop);
  EXPECT_EQ(backend.Requests().back().clip, "letter-selected");
}

TEST_F(AudioSourceTest, VolumeAndMuteChangesReachThePlayingVoiceOnTheNextFrame) {
  AudioSource* source = MakeSource("sounds/music.wav");
  source->loop = true;
  source->Play();
  // Set after Play, so the play request carries the old volume and this one has to arrive as a
  // separate change.
  source->volume = 0.25f;
  Frames(1);
  source->mute = true;
  Frames(1);
  source->volume = 3;  // clamped to full volume, but muted still
  Frames(2);
  source->mute = false;
  Frames(1);
  std::vector<float> volumes;
  for (const auto& r : backend.Requests()) {
    if (r.kind == Kind::SetVolume) volumes.push_back(r.volume);
  }
  // Only a change in what is heard is sent. 0.25 goes out first and muting sends 0; the volume of
  // 3 set while muted leaves the result at 0 and sends nothing; unmuting then sends 3 clamped to
  // 1. Five frames give three requests.
  EXPECT_THAT(volumes, ElementsAre(0.25f, 0.0f, 1.0f));
}

TEST_F(AudioSourceTest, VoiceStopsWhenTheSourceIsDisabledOrDestroyed) {
  struct Case {
    const char* how;
    std::function<void(GameObject* parent, AudioSource* source)> act;
  };
  const Case cases[] = {
      {"component disabled", [](GameObject*, AudioSource* s) { s->SetEnabled(false); }},
      {"object deactivated", [](GameObject*, AudioSource* s) { s->gameObject()->SetActive(false); }},
      {"parent deactivated", [](GameObject* p, AudioSource*) { p->SetActive(false); }},
      {"component destroyed", [](GameObject*, AudioSource* s) { Destroy(s); }},
      {"object destroyed", [](GameObject*, AudioSource* s) { Destroy(s->gameObject()); }},
      {"parent destroyed", [](GameObject* p, AudioSource*) { Destroy(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Lets each row find its play at index 0 and its stop at index 1.
    backend.ClearRequests();
    GameObject* parent = GameObject::Create("parent");
    // The plain pointer cannot tell whether its object still exists; the Ref turns false once the
    // object is destroyed, which the cleanup below relies on.
    Ref<GameObject> parentRef(parent);  // some cases destroy it
    AudioSource* source = MakeSource("sounds/music.wav", parent);
    source->loop = true;
    source->Play();
    ASSERT_EQ(backend.PlayingCount(), 1);
    // Kept before the action, so the stop can be matched to this voice even when the source no
    // longer exists.
    const int voice = backend.Requests()[0].voice;
    c.act(parent, source);
    // Gives a requested destruction a frame to take effect before the voice is checked.
    Frames(1);
    EXPECT_EQ(backend.PlayingCount(), 0);
    // One play and one stop, whichever way the source went away; stopping the same voice twice
    // would fail here.
    ASSERT_EQ(backend.Requests().size(), 2u);
    EXPECT_EQ(backend.Requests()[1].kind, Kind::Stop);
    EXPECT_EQ(backend.Requests()[1].voice, voice);
    // Clears what the row left, so a surviving object cannot carry over into the next one.
    if (parentRef) Destroy(parentRef.Get());
    Frames(1);
  }
}

TEST_F(AudioSourceTest, CopyTakesTheSettingsButNotThePlayingVoice) {
  AudioSource* original = MakeSource("sounds/music.wav");
  original->volume = 0.4f;
  original->loop = true;
  original->Play();
  AudioSource* copy = Instantiate(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->clip, original->clip);
  EXPECT_FLOAT_EQ(copy->volume, 0.4f);
  EXPECT_TRUE(copy->loop);
  EXPECT_FALSE(copy->isPlaying());
  Destroy(copy->gameObject());  // must not stop the original's voice
  Frames(1);
  EXPECT_TRUE(original->isPlaying());
  EXPECT_THAT(backend.PlayedClips(), ElementsAre("music"));
  // The single request is the original's play: neither making the copy nor destroying it asked
  // anything of the backend.
  EXPECT_EQ(backend.Requests().size(), 1u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
  GameObject* templateObject = GameObject::Create("template");
  // Switched off before the source is added, so setting playOnAwake on the template starts nothing
  // and only its copies play.
  templateObject->SetActive(false);
  auto* templateSource = templateObject->AddComponent<AudioSource>();
  templateSource->clip = AudioClips::Get("sounds/word-extra.wav");
  templateSource->playOnAwake = true;
  EXPECT_THAT(backend.Requests(), IsEmpty());

  GameObject* copy = Instantiate(templateObject);
  copy->SetActive(true);
  // Checked without running a frame: activating the object starts the voice at once.
  EXPECT_TRUE(copy->GetComponent<AudioSource>()->isPlaying());
  copy->SetActive(false);
  copy->SetActive(true);
  // Two plays but only one voice left, because switching the object off in between stopped the
  // first.
  EXPECT_THAT(backend.PlayedClips(), ElementsAre("word-extra", "word-extra"));
  EXPECT_EQ(backend.PlayingCount(), 1);
}

TEST_F(AudioSourceTest, InactiveSourceWarnsAndPlaysNothing) {
  AudioSource* source = MakeSource("sounds/word-correct.wav");
  source->gameObject()->SetActive(false);
  // Starts after the setup, so the warning counted below comes from Play; it names the object,
  // "speaker".
  LogCapture log;
  source->Play();
  EXPECT_EQ(log.Count(LogLevel::Warning, "speaker"), 1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_THAT(backend.Requests(), IsEmpty());
}

TEST_F(AudioSourceTest, VoiceOfAReplacedBackendEndsWithIt) {
  AudioSource* source = MakeSource("sounds/music.wav");
  source->loop = true;
  source->Play();
  NullAudioBackend& replacement = AudioSystem::UseNullBackend();
  // The voice belonged to the backend that was replaced, so the source counts as stopped although
  // Stop was never called.
  EXPECT_FALSE(source->isPlaying());
  source->volume = 0.5f;
  Frames(1);
  source->Stop();
  // A source that still held its old voice would have sent a volume change in the frame above and
  // a stop after it.
  EXPECT_THAT(replacement.Requests(), IsEmpty());  // the old voice id means nothing here
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_THAT(replacement.PlayedClips(), ElementsAre("music"));
}

// A long session plays sounds all along: the silent backend's log keeps the latest requests only.
TEST_F(AudioSourceTest, TheSilentBackendKeepsOnlyItsLatestRequests) {
  AudioClipData data;
  data.length = 0.1;
  // Plays bare clip data, so no files are needed, and the clock stands still, so the last voice is
  // still playing when it is stopped.
  for (int i = 1; i <= 2500; ++i) backend.PlayData(data, "clip" + std::to_string(i), 1.0f, false);
  // Voices of a fresh backend are numbered from 1, so 2500 is the last one started.
  backend.Stop(2500);
  ASSERT_EQ(backend.Requests().size(), 1000u);
  // 2500 plays and one stop make 2501 requests; keeping 1000 drops the first 1501, so clip1502 is
  // the oldest left.
  EXPECT_EQ(backend.Requests().front().clip, "clip1502");
  EXPECT_EQ(backend.Requests().back().kind, Kind::Stop);
  EXPECT_EQ(backend.Requests().back().clip, "clip2500");
  const std::vector<std::string> played = backend.PlayedClips();
  // clip1502 to clip2500 are 999 plays, and the stop takes the last of the 1000 places.
  ASSERT_EQ(played.size(), 999u);
  EXPECT_EQ(played.back(), "clip2500");
}

}  // namespace
}  // namespace engine
