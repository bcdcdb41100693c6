// Routine timing on the simulated clock and the rules that stop routines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Routine;
using engine::Time;
using testing_support::EngineTest;

namespace {

struct Host : engine::Component {
  ENGINE_COMPONENT(Host)
};

// Gives each test a fresh host to run routines on, and a list of marks that carry the frame
// number, such as "next@1".
class RoutineTest : public EngineTest {
 public:
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  std::vector<std::string> marks;
  void Mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(Time::FrameCount())); }
};

TEST_F(RoutineTest, RunsAtOnceUntilFirstWaitThenResumesNextFrame) {
  // The lambda is kept in a variable because a coroutine lambda reads its captures through the
  // closure object. A temporary would be gone when the routine resumes.
  auto body = [this]() -> Routine {
    Mark("start");
    co_await engine::NextFrame();
    Mark("next");
  };
  host->StartRoutine(body());
  EXPECT_THAT(marks, testing::ElementsAre("start@0"));
  Frames(1);
  EXPECT_THAT(marks, testing::ElementsAre("start@0", "next@1"));
}

// A frame lasts 1/60 s here, so 29 frames reach about 0.483 s and the wait must still hold. The
// starting value of -1 means not resumed yet.
TEST_F(RoutineTest, SecondsResumeOnFirstFrameAtOrPastTheTarget) {
  double resumedAt = -1;
  auto body = [&]() -> Routine {
    co_await engine::WaitForSeconds(0.5);
    resumedAt = Time::Elapsed();
  };
  host->StartRoutine(body());
  Frames(29);
  EXPECT_LT(resumedAt, 0);
  Frames(1);  // frame 30 is at exactly 0.5 s
  EXPECT_DOUBLE_EQ(resumedAt, 0.5);
}

// At half speed 30 frames are 0.5 s of real time but only 0.25 s of scaled time, so the scaled
// wait needs 60 frames.
TEST_F(RoutineTest, ScaledAndRealtimeSecondsDiffer) {
  Time::SetTimeScale(0.5);
  bool scaled = false, real = false;
  auto a = [&]() -> Routine {
    co_await engine::WaitForSeconds(0.5);
    scaled = true;
  };
  auto b = [&]() -> Routine {
    co_await engine::WaitForSecondsRealtime(0.5);
    real = true;
  };
  host->StartRoutine(a());
  host->StartRoutine(b());
  Frames(30);
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
  Frames(30);
  EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterRenderInTheSameFrame) {
  int renders = 0;
  engine::Registration hook = engine.AddPhaseHook(engine::FramePhase::Render, [&] { ++renders; });
  int seenRenders = -1;
  struct Starter : engine::Component {
    ENGINE_COMPONENT(Starter)
    std::function<void()> go;
    void Update() override {
      // Empties go before calling it, so the routine is started once and not again in each later
      // Update.
      if (go) std::exchange(go, nullptr)();
    }
  };
  auto* starter = GameObject::Create("s")->AddComponent<Starter>();
  auto body = [&]() -> Routine {
    co_await engine::WaitForEndOfFrame();
    seenRenders = renders;
  };
  // Starting from Update puts the wait inside a frame, ahead of its Render phase. Resuming too
  // early would record 0 renders, and not resuming in this frame would leave -1.
  starter->go = [&] { starter->StartRoutine(body()); };
  Frames(1);
  EXPECT_EQ(seenRenders, 1);
}

// The flag rises after frame 3 and is seen in frame 4. The inner result and the rest of the outer
// routine both follow in that frame, so returning from a nested task costs no extra frame.
TEST_F(RoutineTest, ConditionWaitsAndNestedRoutines) {
  bool flag = false;
  auto inner = [&]() -> engine::Task<int> {
    co_await engine::WaitUntil([&] { return flag; });
    co_return 7;
  };
  int got = 0;
  auto outer = [&]() -> Routine {
    got = co_await inner();
    Mark("outer-done");
  };
  host->StartRoutine(outer());
  Frames(3);
  EXPECT_EQ(got, 0);
  flag = true;
  Frames(1);
  EXPECT_EQ(got, 7);
  EXPECT_THAT(marks, testing::ElementsAre("outer-done@4"));
}

TEST_F(RoutineTest, WaitWhileResumesWhenConditionTurnsFalse) {
  int counter = 3;
  bool done = false;
  auto body = [&]() -> Routine {
    // The condition counts its own calls: 2, 1, then 0 on the third frame. A check at the moment
    // of waiting, or two in one frame, would end the wait too soon.
    co_await engine::WaitWhile([&] { return --counter > 0; });
    done = true;
  };
  host->StartRoutine(body());
  Frames(2);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
}

// Each way of stopping is tried on an endless routine that has ticked twice. Destroying the host
// allows a third tick, and in every case the handle must stop reporting that it runs.
TEST_F(RoutineTest, StopRules) {
  struct Case {
    const char* name;
    std::function<void(RoutineTest&, engine::RoutineHandle&)> stop;
    int ticksAfter = 2;  // destruction waits for the frame's end, so that frame still ticks
  };
  std::vector<Case> cases = {
      {"by handle", [](RoutineTest& t, engine::RoutineHandle& h) { t.host->StopRoutine(h); }},
      {"all on host", [](RoutineTest& t, engine::RoutineHandle&) { t.host->StopAllRoutines(); }},
      {"host deactivated", [](RoutineTest& t, engine::RoutineHandle&) { t.host->gameObject()->SetActive(false); }},
      {"host destroyed", [](RoutineTest& t, engine::RoutineHandle&) { engine::Destroy(t.host->gameObject()); }, 3},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case needs its own host, since the one before may have been left inactive or
    // destroyed.
    host = GameObject::Create("host")->AddComponent<Host>();
    int ticks = 0;
    auto body = [&]() -> Routine {
      for (;;) {
        co_await engine::NextFrame();
        ++ticks;
      }
    };
    auto handle = host->StartRoutine(body());
    Frames(2);
    EXPECT_EQ(ticks, 2);
    c.stop(*this, handle);
    Frames(3);
    EXPECT_EQ(ticks, c.ticksAfter);
    EXPECT_FALSE(handle.Running());
  }
}

// Deactivating the host ends its routines for good rather than pausing them, so activating it
// again brings no ticks.
TEST_F(RoutineTest, ReactivatedHostDoesNotResumeStoppedRoutine) {
  int ticks = 0;
  auto body = [&]() -> Routine {
    for (;;) {
      co_await engine::NextFrame();
      ++ticks;
    }
  };
  host->StartRoutine(body());
  host->gameObject()->SetActive(false);
  host->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(ticks, 0);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  engine::RoutineHandle self;
  int after = 0;
  auto body = [&]() -> Routine {
    // This wait lets StartRoutine return and fill in self before the routine uses it.
    co_await engine::NextFrame();
    // Stopping does not cut off the running code at once. The routine goes on to its next wait and
    // is never resumed from there.
    host->StopRoutine(self);
    co_await engine::NextFrame();
    ++after;
  };
  self = host->StartRoutine(body());
  Frames(3);
  EXPECT_EQ(after, 0);
}

// The throw comes in frame 1, and the other routine on the same host still ticks in all three
// frames. The one log entry names the host's object and the exception's text.
TEST_F(RoutineTest, ExceptionEndsOnlyItsRoutineAndIsLoggedWithHost) {
  engine::LogCapture log;
  int other = 0;
  auto bad = [&]() -> Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("broken");
  };
  auto good = [&]() -> Routine {
    for (;;) {
      co_await engine::NextFrame();
      ++other;
    }
  };
  host->StartRoutine(bad());
  host->StartRoutine(good());
  Frames(3);
  EXPECT_EQ(other, 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Exception, "host"), 1);
  EXPECT_TRUE(log.Contains("broken"));
}

TEST_F(RoutineTest, DetachedTaskOutlivesObjects) {
  bool done = false;
  auto task = [&]() -> engine::Task<void> {
    co_await engine::WaitForSeconds(0.1);
    done = true;
  };
  engine::Destroy(host->gameObject());
  // A task run this way belongs to no host, so destroying the object does not stop it. Its 0.1 s
  // are up after six frames.
  engine::RunTask(task());
  Frames(6);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StartOnInactiveHostIsRefused) {
  engine::LogCapture log;
  host->gameObject()->SetActive(false);
  bool ran = false;
  auto body = [&]() -> Routine {
    ran = true;
    co_return;
  };
  // A routine normally runs at once up to its first wait, so ran staying false shows that the
  // refusal comes before any of the body.
  EXPECT_FALSE(host->StartRoutine(body()).Running());
  EXPECT_FALSE(ran);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "inactive"), 1);
}

}  // namespace
