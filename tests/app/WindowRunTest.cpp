// The real program in a real X window (an Xvfb of the test's own), on the real clock, moved,
// resized and minimised from outside as a window manager would: it must keep running through
// every change of size, and pause, save and resume around a minimise. Skipped where no display
// can be started, unless WORDGAME_REQUIRE_WINDOW_TESTS=1 (CI) makes that a failure.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/TempFolder.h"
#include "support/ChildProcess.h"
#include "support/XvfbDisplay.h"

namespace app {
namespace {

using testing_support::ChildProcess;
using testing_support::XvfbDisplay;
using Clock = std::chrono::steady_clock;

// Every wait for the game is this long at most: a loaded machine, or a sanitizer build, is slow.
constexpr double kPatience = 30;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// The replay line clicking NAME at each of the times from `from` to `to`, `every` apart.
std::string ClickEvery(const std::string& name, double from, double to, double every) {
  std::string lines;
  for (double t = from; t <= to + 1e-9; t += every) lines += std::to_string(t) + " click " + name + "\n";
  return lines;
}

class WindowRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string problem;
    display = XvfbDisplay::Start(folder / "xvfb.txt", problem);
    if (!display) {
      if (XvfbDisplay::WindowTestsRequired()) FAIL() << "window tests are required, but " << problem;
      GTEST_SKIP() << problem;
    }
  }
  void TearDown() override {
    game.reset();
    display.reset();
  }

  // The game in a window on the test's display, on a fresh data folder, playing replay and ending
  // by itself after seconds of its own time; adNetwork, when given, is its ad network's settings.
  void Start(const std::string& replay, double seconds, const std::string& adNetwork = "") {
    engine::iotest::WriteFile(folder / "replay.txt", replay);
    if (!adNetwork.empty()) engine::iotest::WriteFile(folder / "data/ad_network.json", adNetwork);
    std::filesystem::create_directories(folder / "data");
    game = std::make_unique<ChildProcess>(
        std::vector<std::string>{WORDGAME_BINARY, "--assets", WORDGAME_ASSETS, "--data-dir", folder / "data",
                                 "--seconds", std::to_string(seconds), "--input", folder / "replay.txt"},
        std::vector<std::string>{"DISPLAY=" + display->name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"},
        folder / "output.txt");
    ASSERT_TRUE(game->Started());
    // The window, found by the process that owns it.
    const auto until = Clock::now() + std::chrono::duration<double>(kPatience);
    while (window.empty() && game->Running() && Clock::now() < until) {
      XvfbDisplay::Result found = display->Run("xdotool search --pid " + std::to_string(game->pid()));
      if (found.status == 0) window = found.output.substr(0, found.output.find('\n'));
      else Sleep(0.05);
    }
    ASSERT_FALSE(window.empty()) << "no window within " << kPatience << " s: " << Output();
  }

  // xdotool commands for the window, chained in one call ("W" stands for the window).
  void Xdotool(const std::string& commands) {
    std::string line = commands;
    for (size_t at = line.find(" W "); at != std::string::npos; at = line.find(" W ", at + 1))
      line.replace(at + 1, 1, window);
    display->Run("xdotool " + line);
  }
  void SetHidden(bool hidden) {
    display->Run(hidden ? "xprop -id " + window + " -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN"
                        : "xprop -id " + window + " -remove _NET_WM_STATE");
  }

  // Moves and resizes the window while the game runs, in rounds: a move straight followed by a
  // resize; moves and resizes a few frames apart, to sizes of every shape; and a border dragged
  // out and back in small steps 30 ms apart. Returns when the game has ended (or after kPatience
  // more seconds than its own run).
  void KeepMovingAndResizing(double runSeconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(runSeconds + kPatience);
    const int sizes[][2] = {{800, 600}, {360, 640}, {1080, 1920}, {540, 700}, {1920, 1080}, {400, 1000}, {300, 300}};
    for (int round = 0; game->Running() && Clock::now() < until; ++round) {
      Xdotool("windowmove W 100 50 windowsize W 800 600");
      moves_++, resizes_++;
      for (auto [w, h] : sizes) {
        Xdotool("windowmove W " + std::to_string(20 + round % 7 * 30) + " " + std::to_string(10 + w % 50) +
                " sleep 0.05 windowsize W " + std::to_string(w) + " " + std::to_string(h) + " sleep 0.05");
        moves_++, resizes_++;
      }
      std::string drag;
      for (int step = 0; step < 24; ++step) {
        const int grow = step < 12 ? step : 23 - step;
        drag += " windowsize W " + std::to_string(540 + grow * 6) + " " + std::to_string(960 - grow * 4) + " sleep 0.03";
        resizes_++;
      }
      Xdotool(drag.substr(1));
    }
    std::printf("[window] %d moves and %d resizes\n", moves_, resizes_);
  }

  // Waits until a file of the data folder holds text.
  bool WaitFor(const std::string& file, const std::string& text, double seconds = kPatience) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
      if (Holds(file, text)) return true;
      if (!game->Running()) return Holds(file, text);
      Sleep(0.05);
    }
    return false;
  }
  bool Holds(const std::string& file, const std::string& text) const {
    return engine::iotest::ReadFile(folder / ("data/" + file)).find(text) != std::string::npos;
  }
  std::string Output() const { return engine::iotest::ReadFile(folder / "output.txt"); }
  // The game ended by itself, without a crash and without a sanitizer report.
  void ExpectCleanEnd(double seconds = kPatience) {
    const std::optional<int> status = game->Wait(seconds);
    const std::string output = Output();
    EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << testing_support::DescribeStatus(status) << "\n" << output;
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
  }

  engine::iotest::TempFolder folder;
  std::unique_ptr<XvfbDisplay> display;
  std::unique_ptr<ChildProcess> game;
  std::string window;
  int moves_ = 0, resizes_ = 0;
};

TEST_F(WindowRunTest, MovedAndResizedOverAndOverTheGameRunsOn) {
  Start("", 5);
  KeepMovingAndResizing(5);
  ExpectCleanEnd();
  EXPECT_GE(resizes_, 30);
}

TEST_F(WindowRunTest, ResizedWhilePopupsFadeAndAnAdvertisementShowsTheGameRunsOn) {
  // The settings popup fades in and out; level 1 is played, so the level-complete popup fades in;
  // an interstitial of a second's countdown is shown and closed.
  Start("2.0 click settingsButton\n3.0 click closeButton\n4.0 click playButton\n5.0 word BAG\n5.8 word GAB\n"
        "7.5 ad interstitial\n" + ClickEvery("adCloseButton", 9.0, 10.5, 0.25),
        11, R"({"interstitial":{"countdownSeconds":1}})");
  KeepMovingAndResizing(11);
  ExpectCleanEnd();
  // Each of them came while the window was being resized.
  EXPECT_TRUE(Holds("analytics_product.jsonl", "\"scr_settings\""));
  EXPECT_TRUE(Holds("analytics_product.jsonl", "\"scr_level_complete\""));
  EXPECT_TRUE(Holds("analytics_app_services.jsonl", "\"ad_format\":\"interstitial\""));
  EXPECT_TRUE(Holds("analytics_product.jsonl", "\"action_is_inter_show\""));
}

TEST_F(WindowRunTest, MinimisedTheGamePausesAndSavesAndRestoredItResumes) {
  // An interstitial whose close button comes after 3 s of its countdown, pressed every quarter
  // second from then on: it closes only once 3 s have passed unpaused. It is asked for well after
  // the network has loaded it, which takes longer on a busy machine.
  Start("0.5 click playButton\n3.0 ad interstitial\n" + ClickEvery("adCloseButton", 3.5, 60, 0.25), 60,
        R"({"interstitial":{"countdownSeconds":3}})");
  ASSERT_TRUE(WaitFor("analytics_app_services.jsonl", "\"ad_format\":\"interstitial\""))
      << "no interstitial was shown\n" << Output();
  struct stat before {};
  const bool savedBefore = stat((folder / "data/save.json").c_str(), &before) == 0;
  SetHidden(true);
  // The save is written at the pause: a new file, replacing the one there was.
  const auto until = Clock::now() + std::chrono::duration<double>(kPatience);
  bool saved = false;
  while (!saved && Clock::now() < until && game->Running()) {
    struct stat now {};
    saved = stat((folder / "data/save.json").c_str(), &now) == 0 &&
            (!savedBefore || now.st_ino != before.st_ino || now.st_mtim.tv_nsec != before.st_mtim.tv_nsec);
    Sleep(0.05);
  }
  EXPECT_TRUE(saved) << "no save written at the minimise\n" << Output();
  // Minimised for longer than the countdown: it stands still, so the ad stays.
  Sleep(4);
  EXPECT_FALSE(Holds("analytics_product.jsonl", "\"action_is_inter_show\"")) << "the ad closed while minimised";
  SetHidden(false);
  EXPECT_TRUE(WaitFor("analytics_product.jsonl", "\"action_is_inter_show\""))
      << "the countdown did not go on after the restore\n" << Output();
  game->Signal(SIGTERM);
  ExpectCleanEnd();
}

}  // namespace
}  // namespace app
