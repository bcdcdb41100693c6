// How long the frame loop sleeps on the real clock: until the earliest thing that is due (a timed
// routine, a hook's or a component's due time), not at all while something needs every frame, and
// game time keeps up across a long sleep; an input event ends a sleep early.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/IdleLoop.h"

namespace {

using engine::GameObject;
using engine::Time;
using testing_support::IdleLoop;

// A fixed step that counts its steps and says when it next has work.
class Stepper : public engine::Component {
  ENGINE_COMPONENT(Stepper)
 public:
  Stepper() = default;
  double due = Time::kNever;
  int steps = 0;

 protected:
  void FixedUpdate() override { ++steps; }
  double SecondsUntilDue() const override { return due; }
};

// A per-frame step that gives no answer: it may poll anything, so it is due every frame.
class Poller : public engine::Component {
  ENGINE_COMPONENT(Poller)
 public:
  Poller() = default;

 protected:
  void Update() override {}
};

struct Host : engine::Component {
  ENGINE_COMPONENT(Host)
};

engine::Routine WaitSeconds(double seconds, bool* done) {
  co_await engine::WaitForSeconds(seconds);
  *done = true;
}

engine::Routine WaitFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
}

engine::Routine WaitEndOfFrameThenSeconds(double seconds) {
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForSeconds(seconds);
}

TEST(IdleWaitTest, SleepsUntilTheEarliestThingDue) {
  struct Case {
    const char* what;
    // Sets the case up; what it returns ends with the case.
    std::function<engine::Registration(IdleLoop&)> set;
    double idle;  // seconds the loop may sleep after the first frame
  };
  bool done = false;
  const Case cases[] = {
      {"nothing at all", [](IdleLoop&) { return engine::Registration(); }, engine::Engine::kIdleLongest},
      {"a fixed step with nothing to advance",
       [](IdleLoop&) {
         GameObject::Create("wheel")->AddComponent<Stepper>();
         return engine::Registration();
       },
       engine::Engine::kIdleLongest},
      {"a routine waiting 2.5 s beside it",
       [&](IdleLoop&) {
         GameObject::Create("wheel")->AddComponent<Stepper>();
         GameObject::Create("host")->AddComponent<Host>()->StartRoutine(WaitSeconds(2.5, &done));
         return engine::Registration();
       },
       2.5},
      {"a fixed step due in 0.3 s",
       [](IdleLoop&) {
         GameObject::Create("countdown")->AddComponent<Stepper>()->due = 0.3;
         return engine::Registration();
       },
       0.3},
      {"a component that polls every frame",
       [](IdleLoop&) {
         GameObject::Create("poller")->AddComponent<Poller>();
         return engine::Registration();
       },
       0},
      {"a routine waiting for frames",
       [](IdleLoop&) {
         GameObject::Create("host")->AddComponent<Host>()->StartRoutine(WaitFrames(3));
         return engine::Registration();
       },
       0},
      {"a hook due in 0.7 s",
       [](IdleLoop& loop) { return loop.Engine().AddPhaseHook(engine::FramePhase::Input, [] {}, [] { return 0.7; }); },
       0.7},
      {"a routine of 1 s of game time at half speed",
       [&](IdleLoop&) {
         Time::SetTimeScale(0.5);
         GameObject::Create("host")->AddComponent<Host>()->StartRoutine(WaitSeconds(1, &done));
         return engine::Registration();
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IdleLoop loop;
    const engine::Registration owned = c.set(loop);
    loop.Engine().Step();
    EXPECT_NEAR(loop.Engine().IdleSeconds(), c.idle, 1e-9);
  }
}

TEST(IdleWaitTest, GameTimeKeepsUpAcrossALongSleep) {
  IdleLoop loop;
  auto* stepper = GameObject::Create("wheel")->AddComponent<Stepper>();
  bool done = false;
  GameObject::Create("host")->AddComponent<Host>()->StartRoutine(WaitSeconds(2.5, &done));
  loop.RunUntil(2.5);
  EXPECT_FALSE(done);
  EXPECT_THAT(loop.sleeps, testing::ElementsAre(testing::DoubleNear(2.5, 1e-9)));
  loop.Engine().Step();  // the frame the sleep ends on
  EXPECT_TRUE(done);
  EXPECT_NEAR(Time::Elapsed(), 2.5, 1e-9);
  EXPECT_EQ(stepper->steps, 125);  // every fixed step of the 2.5 s, none lost to the long frame
}

TEST(IdleWaitTest, AnEventEndsASleepAndTheLoopSleepsOnAfterIt) {
  IdleLoop loop;
  bool done = false;
  GameObject::Create("host")->AddComponent<Host>()->StartRoutine(WaitSeconds(2.5, &done));
  loop.events = {0.4};
  loop.RunUntil(2.5);
  loop.Engine().Step();
  EXPECT_TRUE(done);
  // Asleep from the first frame (at 0) to the event, from the event's frame to the routine's
  // time, and then for as long as the loop ever sleeps, with nothing left to do.
  EXPECT_THAT(loop.sleeps, testing::ElementsAre(testing::DoubleNear(0.4, 1e-9), testing::DoubleNear(2.1, 1e-9),
                                                testing::DoubleNear(engine::Engine::kIdleLongest, 1e-9)));
}

TEST(IdleWaitTest, WorkAfterTheDrawingBringsOneMoreFrame) {
  // What a routine at the end of a frame or a destroy changes was not drawn in that frame.
  struct Case {
    const char* what;
    std::function<void()> set;
  };
  const Case cases[] = {
      {"a routine resumed at the end of the frame",
       [] { GameObject::Create("host")->AddComponent<Host>()->StartRoutine(WaitEndOfFrameThenSeconds(5)); }},
      {"an object destroyed", [] { engine::Destroy(GameObject::Create("gone")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IdleLoop loop;
    c.set();
    loop.Engine().Step();
    EXPECT_EQ(loop.Engine().IdleSeconds(), 0);
    loop.Engine().Step();
    EXPECT_GT(loop.Engine().IdleSeconds(), 1);
  }
}

}  // namespace
