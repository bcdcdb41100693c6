// Background work and the frame loop: on the simulated clock a job's result is always there on the
// next frame, however long the job takes; on the real clock frames never wait for it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::BackgroundWork;
using std::chrono::milliseconds;

// Hands a job off in the frame it is told to, then notes the first frame whose update sees it done.
struct Poller : engine::Component {
  ENGINE_COMPONENT(Poller)
  std::function<void(std::atomic<bool>&)> handOff;
  // Set by the test to a frame still to come; Update compares it for equality, so the job is
  // handed off once.
  int64_t handOffFrame = 0;
  // Stays -1 until Update first finds the job done, and is then left alone, so it holds the first
  // such frame and not the latest.
  int64_t seenFrame = -1;
  // Written on the job's thread and read in Update on the frame loop's thread, hence atomic.
  engine::Transient<std::atomic<bool>, false> done;
  engine::Transient<std::thread> thread;

  Poller() = default;
  // The job holds a reference to done, so its thread must end before the members go. Destroying a
  // std::thread that is still joinable would also end the process.
  ~Poller() override {
    if (thread.joinable()) thread.join();
  }
  void Update() override {
    // Polled before the hand-off, as an owner polls a job it started in an earlier frame.
    if (seenFrame < 0 && done) seenFrame = engine::Time::FrameCount();
    if (engine::Time::FrameCount() == handOffFrame) handOff(done);
  }
};

class BackgroundWorkTest : public testing_support::EngineTest {};

TEST_F(BackgroundWorkTest, OnTheSimulatedClockAJobsResultArrivesOnTheNextFrameHoweverSlow) {
  struct Case {
    const char* how;
    int delayMillis;
  };
  // The slow jobs outlast a frame by far, so they pass only if the loop waits for them before the
  // next frame. The Hand case covers a thread the caller starts itself.
  const Case cases[] = {{"StartThread", 0}, {"StartThread", 40}, {"StartThread", 150}, {"Hand", 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.how) + " " + std::to_string(c.delayMillis) + " ms");
    auto* poller = engine::GameObject::Create("poller")->AddComponent<Poller>();
    // With a count of 10 before the loop, the hand-off comes in frame 13 and the result in frame
    // 14, both within the five frames run below.
    poller->handOffFrame = engine::Time::FrameCount() + 3;
    const milliseconds delay(c.delayMillis);
    poller->handOff = [poller, c, delay](std::atomic<bool>& done) {
      auto job = [&done, delay] {
        std::this_thread::sleep_for(delay);
        done = true;
      };
      if (std::string(c.how) == "Hand") {
        // The ticket is taken while the lambda is built, on the calling thread, so the work is
        // already counted when handOff returns, even if the new thread has not yet run.
        poller->thread = std::thread([ticket = BackgroundWork::Hand(), job]() mutable {
          job();
          ticket.Done();
        });
      } else {
        poller->thread = BackgroundWork::StartThread(job);
      }
    };
    Frames(5);
    EXPECT_EQ(poller->seenFrame, poller->handOffFrame + 1);
    engine::Destroy(poller->gameObject());
    // Destroy takes effect at the frame's end, so this frame is what removes the poller before the
    // next case.
    Frames(1);
  }
}

TEST(BackgroundWorkRealClockTest, FramesRunOnWhileAJobIsOut) {
  engine::Engine engine(std::make_unique<engine::RealClock>());
  std::promise<void> release;
  // The count is shared by the whole process, so the checks compare with its value at the start.
  const int before = BackgroundWork::Outstanding();
  // The job cannot end before release is set below, so the three steps also show that no frame
  // waits for it.
  std::thread thread = BackgroundWork::StartThread([gate = release.get_future().share()] { gate.wait(); });
  for (int i = 0; i < 3; ++i) engine.Step();
  EXPECT_EQ(engine::Time::FrameCount(), 3);
  EXPECT_EQ(BackgroundWork::Outstanding(), before + 1);
  release.set_value();
  thread.join();
  EXPECT_EQ(BackgroundWork::Outstanding(), before);
}

TEST(BackgroundWorkTicketTest, AWorkIsCountedUntilItsTicketIsDoneOrGone) {
  const int before = BackgroundWork::Outstanding();
  {
    BackgroundWork::Ticket first = BackgroundWork::Hand();
    // Moving passes the one count along: first holds nothing, and the total stays at one above the
    // start.
    BackgroundWork::Ticket moved = std::move(first);
    EXPECT_FALSE(first.Held());
    EXPECT_EQ(BackgroundWork::Outstanding(), before + 1);
    EXPECT_FALSE(BackgroundWork::WaitUntilIdle(milliseconds(20)));
    moved.Done();
    // A second Done changes nothing; counting down twice would leave the total below where it
    // began.
    moved.Done();
    EXPECT_EQ(BackgroundWork::Outstanding(), before);
    // Never marked done: leaving the scope has to count it off.
    BackgroundWork::Ticket dropped = BackgroundWork::Hand();
    EXPECT_EQ(BackgroundWork::Outstanding(), before + 1);
  }
  EXPECT_EQ(BackgroundWork::Outstanding(), before);
  EXPECT_TRUE(BackgroundWork::WaitUntilIdle(milliseconds(0)));
}

TEST(BackgroundWorkTicketTest, AJobThatThrowsIsLoggedAndNoLongerCounted) {
  engine::LogCapture log;
  const int before = BackgroundWork::Outstanding();
  // An exception that leaves a std::thread's function ends the process, so StartThread has to
  // catch it; the name given here opens the logged message.
  std::thread thread = BackgroundWork::StartThread([] { throw std::runtime_error("no network"); }, "The fetch");
  thread.join();
  EXPECT_EQ(BackgroundWork::Outstanding(), before);
  EXPECT_EQ(log.Count(engine::LogLevel::Exception, "The fetch threw: no network"), 1);
}

}  // namespace
