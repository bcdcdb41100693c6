// The framework worker with its frame-by-frame waiter, the routine starter, the main-thread
// queue and the on-screen logger, on the simulated clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "framework/Utilities/CoroutineStarter.h"
#include "framework/Utilities/InvokeOnMainThread.h"
#include "framework/Utilities/Logger.h"
#include "framework/Utilities/Worker.h"
#include "framework/Utilities/WorkerBehaviour.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogLevel;

// A worker whose pass is supplied by the test. The base calls Begin once and then DoWork again and
// again until the job is stopped, so a script that never calls Stop keeps running. The counters
// are atomic because the job's thread raises them while the test's thread reads them.
class ScriptedWorker : public Tamsk::Worker {
 public:
  // Set it before the job starts, since the job's thread reads it without a lock. When it is empty
  // a pass just counts.
  std::function<void(ScriptedWorker&)> work;
  std::atomic<int> begins{0}, passes{0};

 protected:
  void Begin() override { ++begins; }
  void DoWork() override {
    ++passes;
    if (work) work(*this);
  }
};

class MainThreadServicesTest : public testing_support::EngineTest {
 protected:
  engine::LogCapture log;
};

TEST_F(MainThreadServicesTest, WorkerBehaviourCallsBackOnTheFrameAfterTheJobStopped) {
  auto job = std::make_shared<ScriptedWorker>();
  // Stops within its first pass, hence exactly one pass below.
  job->work = [](ScriptedWorker& w) { w.Stop(); };
  std::vector<std::thread::id> callbackThreads;
  int calls = 0;
  Tamsk::WorkerBehaviour* behaviour = Tamsk::WorkerBehaviour::StartWorker(job, [&](Tamsk::Worker& finished) {
    ++calls;
    callbackThreads.push_back(std::this_thread::get_id());
    EXPECT_EQ(&finished, job.get());
  });
  // A Ref rather than a plain pointer, because the host is destroyed once the callback has run and
  // the Ref then tests false. The behaviour pointer must not be used after that frame.
  engine::Ref<engine::GameObject> host = behaviour->gameObject();
  EXPECT_EQ(host->name(), "worker");

  Frames(1);  // the simulated frame waits for the job, which is stopped when its update looks
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(callbackThreads, testing::ElementsAre(std::this_thread::get_id()));
  EXPECT_EQ(job->begins, 1);
  EXPECT_EQ(job->passes, 1);
  EXPECT_FALSE(host);
  // Further frames show that the callback is not repeated.
  Frames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(MainThreadServicesTest, AJobThatThrowsStillEndsAndSaysWhy) {
  auto job = std::make_shared<ScriptedWorker>();
  // This script never calls Stop, so the exception alone has to end the job. The waiter still
  // calls back, and the callback can tell failure from success by Failed().
  job->work = [](ScriptedWorker&) { throw std::runtime_error("disk gone"); };
  bool called = false;
  Tamsk::WorkerBehaviour::StartWorker(job, [&](Tamsk::Worker&) { called = true; });
  Frames(1);
  EXPECT_TRUE(called);
  EXPECT_TRUE(job->Failed());
  EXPECT_EQ(job->Error(), "DoWork threw: disk gone");
  EXPECT_FALSE(job->StartWorker());  // a job runs once
}

TEST_F(MainThreadServicesTest, AWaiterThatGoesStopsAndJoinsItsRunningJob) {
  auto job = std::make_shared<ScriptedWorker>();
  job->work = [](ScriptedWorker&) { std::this_thread::yield(); };  // runs until asked to stop
  bool called = false;
  Tamsk::WorkerBehaviour::StartWorker(job, [&](Tamsk::Worker&) { called = true; });
  // No frame has run since the start. Shutting down destroys the waiter, which has to stop the job
  // and wait for its thread; otherwise the thread would go on using a job whose test has ended.
  engine.Shutdown();
  EXPECT_TRUE(job->Stopping());
  EXPECT_TRUE(job->Stopped());
  EXPECT_EQ(engine::BackgroundWork::Outstanding(), 0);
  // The callback belongs to the frame update, so a waiter that is torn down drops it.
  EXPECT_FALSE(called);
}

// Raises the count after each wait, so it stands at n after n frames. The counter is held by
// pointer and must outlive the routine.
engine::Routine CountFrames(int frames, int* count) {
  for (int i = 0; i < frames; ++i) {
    co_await engine::NextFrame();
    ++*count;
  }
}

// Waits first, so that the exception comes out of a resume during a frame and not out of the call
// to Start.
engine::Routine FailAfterAFrame() {
  co_await engine::NextFrame();
  throw std::runtime_error("no level");
}

TEST_F(MainThreadServicesTest, CoroutineStarterHostsARoutineUntilItEnds) {
  int count = 0;
  engine::RoutineHandle handle = Tamsk::CoroutineStarter::Start(CountFrames(2, &count));
  engine::Ref<engine::GameObject> host = engine.FindObject("routine");
  ASSERT_TRUE(host);
  Frames(1);
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(host);
  Frames(1);
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(handle.Running());
  EXPECT_FALSE(host);  // destroyed at the end of the frame in which the routine ended

  Tamsk::CoroutineStarter::Start(FailAfterAFrame());
  // The first host is already gone, so the name finds the new one.
  host = engine.FindObject("routine");
  Frames(1);
  // A routine that throws counts as ended: its host is cleaned up in the same way and the
  // exception goes to the log instead of out of the frame.
  EXPECT_FALSE(host);
  EXPECT_EQ(log.Count(LogLevel::Exception, "A routine run by CoroutineStarter threw: no level"), 1);
}

class InvokeOnMainThreadTest : public MainThreadServicesTest {
 protected:
  // Queued actions capture this, so one left behind would run in a later test with a dead fixture.
  // An instance is created in case the test made none, a frame drains the queue, and the engine is
  // taken down last because the frame needs it.
  void TearDown() override {
    // The queue is process-wide: leave it empty for the next test.
    Tamsk::InvokeOnMainThread::CreateInstance();
    Frames(1);
    EXPECT_EQ(Tamsk::InvokeOnMainThread::PendingCount(), 0u);
    MainThreadServicesTest::TearDown();
  }
  std::vector<std::string> ran;
};

TEST_F(InvokeOnMainThreadTest, ActionsFromAnotherThreadRunOnTheNextFrameInQueueOrder) {
  // Queued before the queue's component exists: kept until it drains.
  Tamsk::InvokeOnMainThread::Action([this](const engine::Boxed& arg) { ran.push_back(arg.Get<std::string>("", "t")); },
                                    "early");
  Tamsk::InvokeOnMainThread::CreateInstance();
  Tamsk::InvokeOnMainThread::CreateInstance();  // one instance only
  EXPECT_EQ(engine.FindObjectsOfType<Tamsk::InvokeOnMainThread>().size(), 1u);
  std::vector<std::thread::id> threads;
  std::thread producer = engine::BackgroundWork::StartThread([this, &threads] {
    for (const char* word : {"first", "second"}) {
      Tamsk::InvokeOnMainThread::Action(
          [this, &threads](const engine::Boxed& arg) {
            threads.push_back(std::this_thread::get_id());
            ran.push_back(arg.Get<std::string>("", "test"));
          },
          std::string(word));
    }
  });
  // Joining before the frame fixes the order, "early" before the thread's two words, and shows
  // that queuing alone runs nothing, even on the producer's own thread.
  producer.join();
  EXPECT_TRUE(ran.empty());
  Frames(1);
  EXPECT_THAT(ran, testing::ElementsAre("early", "first", "second"));
  EXPECT_THAT(threads, testing::Each(std::this_thread::get_id()));

  // The object is kept across scene loads.
  engine::Engine::RegisterScene("Other", [](engine::Scene&) {});
  engine.LoadSceneNow("Other");
  EXPECT_NE(Tamsk::InvokeOnMainThread::Instance(), nullptr);
}

// The queue starts as outer, the throwing action, then the third. Running outer appends "inner"
// behind the third, and the third appends "from a thread" behind that. The drain goes on until the
// queue is empty, which gives outer, after, inner, from a thread in a single frame.
TEST_F(InvokeOnMainThreadTest, ChainedActionsRunInTheSameFrameAndAThrowingOneIsDropped) {
  Tamsk::InvokeOnMainThread::CreateInstance();
  Tamsk::InvokeOnMainThread::Action([this](const engine::Boxed&) {
    ran.push_back("outer");
    Tamsk::InvokeOnMainThread::Action([this](const engine::Boxed&) { ran.push_back("inner"); });
  });
  Tamsk::InvokeOnMainThread::Action([](const engine::Boxed&) { throw std::runtime_error("bad coins"); });
  // Another thread may queue while an action runs: the queue is not held meanwhile.
  Tamsk::InvokeOnMainThread::Action([this](const engine::Boxed&) {
    std::thread other = engine::BackgroundWork::StartThread([this] {
      Tamsk::InvokeOnMainThread::Action([this](const engine::Boxed&) { ran.push_back("from a thread"); });
    });
    // Waits for the other thread inside the action. If the queue's lock were held while actions
    // run, this join would never return.
    other.join();
    ran.push_back("after");
  });
  Frames(1);
  EXPECT_THAT(ran, testing::ElementsAre("outer", "after", "inner", "from a thread"));
  EXPECT_EQ(Tamsk::InvokeOnMainThread::PendingCount(), 0u);
  EXPECT_EQ(log.Count(LogLevel::Exception, "[InvokeOnMainThread] A queued action threw: bad coins"), 1);
  // A second frame adds nothing: no action is run twice, and the one that threw is not tried
  // again.
  Frames(1);
  EXPECT_EQ(ran.size(), 4u);
}

class LoggerTest : public MainThreadServicesTest {
 protected:
  // The text sits on the logger's own object, so destroying that object takes both away. logText
  // is assigned after the component is added, so the logger has to cope without it until then.
  Tamsk::Logger* MakeLogger(const std::string& name = "logger") {
    engine::GameObject* o = engine::CreateUIObject(name);
    auto* logger = o->AddComponent<Tamsk::Logger>();
    logger->logText = o->AddComponent<engine::TextGraphic>();
    return logger;
  }
};

TEST_F(LoggerTest, LinesGoToTheEngineLogAndColouredIntoTheText) {
  Tamsk::Logger* logger = MakeLogger();
  logger->enableTextColor = true;
  logger->warningColor = engine::Color(1, 0, 0, 1);
  // Channels are written as two hex digits, rounded: 0.5 * 255 = 127.5 becomes 80, and 0.25 * 255
  // = 63.75 becomes 40, giving #0080FF40.
  logger->errorColor = engine::Color(0, 0.5f, 1, 0.25f);
  Tamsk::Logger::LogWarning("Save", "disk full");
  EXPECT_EQ(logger->logText->text, "\n<color=#FF0000FF>[Save] disk full</color>");
  // Plain lines get no colour tag even while colours are on. Each line brings its own leading
  // newline, the first one included.
  Tamsk::Logger::Log("Game", "level 3");
  Tamsk::Logger::LogError("Save", "lost");
  EXPECT_EQ(logger->logText->text,
            "\n<color=#FF0000FF>[Save] disk full</color>\n[Game] level 3\n<color=#0080FF40>[Save] lost</color>");
  EXPECT_EQ(log.Count(LogLevel::Warning, "[Save] disk full"), 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "[Game] level 3"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "[Save] lost"), 1);

  logger->enableTextColor = false;
  logger->logText->text.clear();
  Tamsk::Logger::LogWarning("Save", "disk full");
  EXPECT_EQ(logger->logText->text, "\n[Save] disk full");
}

TEST_F(LoggerTest, ExceptionsAreMirroredAlsoFromOtherThreads) {
  Tamsk::Logger* logger = MakeLogger();
  engine::Log::Exception("boom");
  // Errors sent straight to the engine log stay out of the text; those sent through
  // Logger::LogError do reach it.
  engine::Log::Error("not mirrored");
  EXPECT_EQ(logger->logText->text, "\nboom");
  std::thread worker = engine::BackgroundWork::StartThread([] { engine::Log::Exception("far boom"); });
  worker.join();
  EXPECT_EQ(logger->logText->text, "\nboom");  // the text is the main thread's
  // A line from another thread is held until the logger's next frame, whereas one from the main
  // thread shows at once.
  Frames(1);
  EXPECT_EQ(logger->logText->text, "\nboom\nfar boom");

  // A destroyed logger no longer listens nor counts as the instance.
  engine::Destroy(logger->gameObject());
  Frames(1);
  // Must not reach the destroyed logger or its text, which were removed at the end of the frame
  // above.
  engine::Log::Exception("after");
  EXPECT_EQ(Tamsk::Logger::Instance(), nullptr);
}

TEST_F(LoggerTest, WithoutALoggerOnlyTheEngineLogAndOneLoggerASceneMirrors) {
  Tamsk::Logger::Log("Game", "alone");
  EXPECT_EQ(log.Count(LogLevel::Info, "[Game] alone"), 1);
  Tamsk::Logger* first = MakeLogger("first");
  // The second logger warns and stays passive: the first remains the instance, and an exception is
  // mirrored once, not once for each logger.
  Tamsk::Logger* second = MakeLogger("second");
  EXPECT_EQ(log.Count(LogLevel::Warning, "[Logger] There is more than one Logger in the scene."), 1);
  EXPECT_EQ(Tamsk::Logger::Instance(), first);
  Tamsk::Logger::Log("Game", "one");
  engine::Log::Exception("once");
  EXPECT_EQ(first->logText->text, "\n[Game] one\nonce");
  EXPECT_EQ(second->logText->text, "");
}

}  // namespace
