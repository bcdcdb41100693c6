// The desktop window on SDL's dummy video driver: window events as SDL queues them, the pause and
// resume they raise, frames that fill the window's surface whatever size it is made at, and the
// idle wait for events that an event or a termination signal ends.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/DesktopWindow.h"
#include "app/TerminationSignals.h"
#include "engine/core/GameObject.h"
#include "engine/render/CanvasDrawer.h"
#include "support/EngineFixture.h"

namespace app {
namespace {

class DesktopWindowTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    window = DesktopWindow::Open("test", 54, 96, error);
    ASSERT_NE(window, nullptr) << error;
    engine::GameObject::Create("listener")->AddComponent<testing_support::Recorder>(&journal);
    Frames(1);
    journal.clear();
  }
  void TearDown() override {
    engine::CanvasDrawer::SetBackgroundColor(engine::Color::Black());
    EngineTest::TearDown();
    window.reset();
  }
  void Send(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window->sdlWindow());
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
  }
  // Only what the listener heard of the application's pause.
  std::vector<std::string> Pauses() const {
    std::vector<std::string> pauses;
    for (const std::string& line : journal)
      if (line == "listener.Pause" || line == "listener.Resume") pauses.push_back(line.substr(9));
    return pauses;
  }
  std::vector<std::string> journal;
  std::unique_ptr<DesktopWindow> window;
};

TEST_F(DesktopWindowTest, MinimisingPausesAndEveryWayBackResumesOnce) {
  struct Case {
    const char* what;
    std::vector<SDL_WindowEventID> events;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      // X11 reports an iconified window as hidden and minimised, and its return as shown and restored.
      {"minimised, restored", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN,
                               SDL_WINDOWEVENT_RESTORED}, {"Pause", "Resume"}},
      {"minimised alone, restored alone", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {"Pause", "Resume"}},
      {"minimised, back maximised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED}, {"Pause", "Resume"}},
      {"minimised twice over", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_EXPOSED,
                                SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED}, {"Pause", "Resume"}},
      {"maximised and restored", {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED}, {}},
      {"covered and uncovered", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
  };
  for (const Case& c : cases) {
    journal.clear();
    for (SDL_WindowEventID id : c.events) Send(id);
    window->PumpEvents(engine);
    EXPECT_EQ(Pauses(), c.heard) << c.what;
  }
}

TEST_F(DesktopWindowTest, EveryFrameFillsTheWindowsSurfaceAtItsSizeThen) {
  engine::CanvasDrawer::SetBackgroundColor(engine::Color(0, 0, 1));
  // Growing and shrinking, in steps like a dragged border: SDL frees the surface each time and
  // may make the next one where the last one was.
  const std::vector<std::pair<int, int>> sizes = {{60, 100}, {64, 104}, {68, 108}, {40, 80}, {44, 80},
                                                  {120, 60}, {120, 64}, {54, 96}, {58, 96}, {30, 30}};
  for (auto [w, h] : sizes) {
    SDL_SetWindowSize(window->sdlWindow(), w, h);
    window->PumpEvents(engine);
    window->Present(false);
    SDL_Surface* shown = SDL_GetWindowSurface(window->sdlWindow());
    ASSERT_EQ(shown->w, w);
    ASSERT_EQ(shown->h, h);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, h - 1}}) {
      const auto* row = static_cast<const Uint8*>(shown->pixels) + y * shown->pitch;
      Uint8 r = 0, g = 0, b = 0;
      SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], shown->format, &r, &g, &b);
      EXPECT_EQ(b, 255) << w << "x" << h << " at " << x << "," << y;
    }
  }
}

TEST_F(DesktopWindowTest, TheWaitForEventsEndsOnAnEventOrATerminationSignal) {
  TerminationSignals signals;
  engine::Registration wake = signals.CallOnSignal(&DesktopWindow::Wake);
  struct Case {
    const char* what;
    std::function<void()> send;  // from another thread, while the wait is under way
  };
  const Case cases[] = {
      {"an event",
       [] {
         SDL_Event e{};
         e.type = SDL_MOUSEMOTION;
         SDL_PushEvent(&e);
       }},
      // The handler may run on any thread; it only sets a flag and writes to its pipe.
      {"a termination signal", [] { kill(getpid(), SIGTERM); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window->PumpEvents(engine);  // nothing queued before the wait
    std::thread sender([&c] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      c.send();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(window->WaitForEvent(60));
    sender.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));  // far from the 60 s
  }
  EXPECT_EQ(TerminationSignals::Received(), SIGTERM);
  window->PumpEvents(engine);
}

}  // namespace
}  // namespace app
