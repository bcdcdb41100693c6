// The background worker: its run loop, stop requests, failures, and the owner joining its thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "game/Utilities/Worker.h"
#include "game/Utilities/WorkerThread.h"

namespace {

using Vellum::Worker;
using Vellum::WorkerThread;

// Runs whatever functions a test plugs in. Each count goes up before its function is called, so a
// call that throws is still counted. The counts are atomic because the worker's thread writes them
// while the test reads; begin and work are not, so set them before Start.
class ScriptedWorker : public Worker {
 public:
  std::function<void()> begin, work;
  std::atomic<int> begins{0}, passes{0};

 protected:
  void Begin() override {
    ++begins;
    if (begin) begin();
  }
  void DoWork() override {
    ++passes;
    if (work) work();
  }
};

// Polls as the game controller does, with a bound so a broken worker fails the test, not hangs it.
bool WaitStopped(const Worker& worker) {
  // Up to 5000 sleeps of at least 1 ms each, so a stuck worker is given up on after five seconds
  // or a little more.
  for (int i = 0; i < 5000 && !worker.Stopped(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return worker.Stopped();
}

TEST(WorkerTest, RunsBeginOnceThenPassesUntilStopped) {
  WorkerThread thread;
  auto job = std::make_unique<ScriptedWorker>();
  // Start takes over the job, so this raw pointer is the test's only way to it, and it must not be
  // used after Reset.
  ScriptedWorker* w = job.get();
  w->work = [w] {
    // The count already includes the current pass, so the third pass sees 3 and asks for the stop,
    // and no fourth follows.
    if (w->passes == 3) w->Stop();
  };
  std::atomic<bool> stoppedSeenByListener{false};
  // Recording Stopped() rather than plain true also checks that the state is set before the
  // listener is called.
  w->OnStopped = [&] { stoppedSeenByListener = w->Stopped(); };
  ASSERT_TRUE(thread.Start(std::move(job)));
  ASSERT_TRUE(WaitStopped(*w));
  EXPECT_EQ(w->begins, 1);
  EXPECT_EQ(w->passes, 3);
  EXPECT_FALSE(w->Failed());
  // Stopped can read true before the listener has finished; joining the thread first makes the
  // next check reliable.
  thread.Reset();
  EXPECT_TRUE(stoppedSeenByListener);
  EXPECT_EQ(thread.Get(), nullptr);
}

TEST(WorkerTest, AStopBeforeTheLoopMeansNoPass) {
  ScriptedWorker w;
  w.Stop();
  // Run is called on the test's own thread, and it must not clear the earlier stop request.
  w.Run();
  EXPECT_EQ(w.begins, 1);
  EXPECT_EQ(w.passes, 0);
  EXPECT_TRUE(w.Stopped());
}

TEST(WorkerTest, AFailureStillEndsStoppedAndIsReported) {
  struct Case {
    const char* name;
    bool inBegin;
    std::function<void()> fail;
    const char* error;
  };
  const Case cases[] = {
      {"Begin", true, [] { throw std::runtime_error("no dictionary"); }, "Begin threw: no dictionary"},
      {"DoWork", false, [] { throw std::runtime_error("bad line"); }, "DoWork threw: bad line"},
      {"not a std::exception", false, [] { throw 42; }, "DoWork threw an unknown exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkerThread thread;
    auto job = std::make_unique<ScriptedWorker>();
    ScriptedWorker* w = job.get();
    (c.inBegin ? w->begin : w->work) = c.fail;
    std::atomic<bool> raised{false};
    w->OnStopped = [&] { raised = true; };
    thread.Start(std::move(job));
    ASSERT_TRUE(WaitStopped(*w));
    EXPECT_TRUE(w->Failed());
    EXPECT_EQ(w->Error(), c.error);
    // A throw in Begin skips the loop, giving 0 passes; one in DoWork ends it after the pass
    // already counted, giving 1.
    EXPECT_EQ(w->passes, c.inBegin ? 0 : 1);
    thread.Reset();
    EXPECT_TRUE(raised);
  }
}

TEST(WorkerTest, StoppedReadsFalseWithoutBlockingWhileAPassRuns) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> entered;
  // Declared after the promises, so it is destroyed, and its thread joined, before the objects the
  // job refers to.
  WorkerThread thread;
  auto job = std::make_unique<ScriptedWorker>();
  ScriptedWorker* w = job.get();
  w->work = [&, w] {
    // A promise can be set only once, so a second pass would throw here; the Stop below prevents
    // one.
    entered.set_value();
    released.wait();
    w->Stop();
  };
  thread.Start(std::move(job));
  entered.get_future().wait();
  // No lock is held across the pass, so these reads return at once.
  EXPECT_FALSE(w->Stopped());
  EXPECT_FALSE(w->Stopping());
  w->SetProgress(0.5f);
  EXPECT_EQ(w->Progress(), 0.5f);
  // The pass waits for this before it calls Stop, so it has to come before the polling.
  release.set_value();
  EXPECT_TRUE(WaitStopped(*w));
  EXPECT_EQ(w->passes, 1);
}

TEST(WorkerTest, TheOwnerJoinsARunningJobWhenItGoes) {
  // Shared ownership lets the job's functions and the checks after the block use the same flags
  // once the worker is gone.
  auto finished = std::make_shared<std::atomic<bool>>(false);
  auto passes = std::make_shared<std::atomic<int>>(0);
  {
    WorkerThread thread;
    auto job = std::make_unique<ScriptedWorker>();
    // This work never calls Stop, so only the owner can end the loop.
    job->work = [passes] {
      ++*passes;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    job->OnStopped = [finished] { *finished = true; };
    thread.Start(std::move(job));
    while (*passes < 2) std::this_thread::yield();
  }
  // The destructor asked the endless job to stop and waited for its thread.
  EXPECT_TRUE(*finished);
  // Passes take about 1 ms, so a thread still running would raise the count during the 5 ms sleep.
  int after = *passes;
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(*passes, after);
}

}  // namespace
