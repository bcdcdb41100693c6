// The real program in a real X window (an Xvfb of the test's own), on the real clock, moved,
// resized, covered and minimised from outside as a window manager would: it must keep running
// through every change of size, show what a whole frame shows after being uncovered and after
// frames drawn only where they changed, and pause, save and resume around a minimise. Skipped
// where no display can be started, unless WORDGAME_REQUIRE_WINDOW_TESTS=1 (CI) makes that a
// failure.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/TempFolder.h"
#include "engine/render/PixelCheck.h"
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

// A window's picture as the X server holds it, from an xwd file (32 bits a pixel, as Xvfb's depth
// 24 screen has them); empty, with why, when the file is not such a picture.
struct XwdPicture {
  int width = 0, height = 0;
  std::vector<engine::Color32> pixels;
  std::string error;
};
XwdPicture ReadXwd(const std::string& path) {
  XwdPicture picture;
  const std::string data = engine::iotest::ReadFile(path);
  auto field = [&data](size_t i) {  // the header's CARD32s, most significant byte first
    uint32_t v = 0;
    for (size_t b = 0; b < 4; ++b) v = v << 8 | static_cast<uint8_t>(data[i * 4 + b]);
    return v;
  };
  if (data.size() < 100) return picture.error = "no xwd header in " + path, picture;
  const uint32_t headerSize = field(0), format = field(2), msbFirst = field(7), bitsPerPixel = field(11),
                 bytesPerLine = field(12), redMask = field(14), greenMask = field(15), blueMask = field(16),
                 colours = field(19), width = field(4), height = field(5);
  if (format != 2 || bitsPerPixel != 32) return picture.error = "not a 32-bit ZPixmap", picture;
  const size_t start = headerSize + static_cast<size_t>(colours) * 12;
  if (data.size() < start + static_cast<size_t>(bytesPerLine) * height) return picture.error = "cut short", picture;
  auto channel = [](uint32_t value, uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++shift;
    return static_cast<uint8_t>((value >> shift) & mask);
  };
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const auto* p = reinterpret_cast<const uint8_t*>(data.data() + start + y * bytesPerLine + x * 4);
      const uint32_t v = msbFirst ? (uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3])
                                  : (uint32_t(p[3]) << 24 | p[2] << 16 | p[1] << 8 | p[0]);
      picture.pixels.push_back({channel(v, redMask), channel(v, greenMask), channel(v, blueMask), 255});
    }
  }
  return picture;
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
  // extraArgs and extraEnv go to the game besides.
  void Start(const std::string& replay, double seconds, const std::string& adNetwork = "",
             const std::vector<std::string>& extraArgs = {}, const std::vector<std::string>& extraEnv = {}) {
    engine::iotest::WriteFile(folder / "replay.txt", replay);
    if (!adNetwork.empty()) engine::iotest::WriteFile(folder / "data/ad_network.json", adNetwork);
    std::filesystem::create_directories(folder / "data");
    std::vector<std::string> args{WORDGAME_BINARY, "--assets", WORDGAME_ASSETS, "--data-dir", folder / "data",
                                  "--seconds", std::to_string(seconds), "--input", folder / "replay.txt"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<std::string> env{"DISPLAY=" + display->name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    game = std::make_unique<ChildProcess>(args, env, folder / "output.txt");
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

  // After a resize, a popup's fade, a screen's swipe, an advertisement's countdown and a word
  // found, the game screen sits still: the picture the X server holds of the window is, pixel for
  // pixel, the screenshot the game takes of it later, a frame drawn whole. So it is again after
  // another window was mapped over it and removed. env: the game's renderer.
  void ExpectTheWindowToShowAWholeFrame(const std::vector<std::string>& env) {
    if (const std::string missing = XvfbDisplay::Missing({"xwd", "xev"}); !missing.empty()) {
      if (XvfbDisplay::WindowTestsRequired()) FAIL() << "window tests are required, but not installed: " << missing;
      GTEST_SKIP() << "not installed: " << missing << " (scripts/deps.sh)";
    }
    const std::string shot = folder / "shot.png";
    Start("3.0 click settingsButton\n4.0 click closeButton\n5.0 click playButton\n6.0 ad interstitial\n"
          "8.5 click adCloseButton\n9.5 word GAB\n",
          20, R"({"interstitial":{"countdownSeconds":2}})", {"--screenshot", "19:" + shot}, env);
    const auto started = Clock::now();
    auto sleepUntil = [&](double seconds) {
      std::this_thread::sleep_until(started + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(seconds)));
    };
    auto grab = [&](const std::string& name) {
      const XvfbDisplay::Result grabbed = display->Run("xwd -silent -id " + window + " -out " + (folder / name));
      EXPECT_EQ(grabbed.status, 0) << grabbed.output;
    };
    sleepUntil(0.5);
    Xdotool("windowmove W 0 0 windowsize W 700 900");
    sleepUntil(12.5);
    grab("drawn.xwd");
    {
      // Mapped over the game's window, then gone: the X server has lost what lay under it.
      ChildProcess cover({"xev", "-geometry", "500x500+100+100"}, {"DISPLAY=" + display->name()}, "");
      sleepUntil(13.5);
    }
    sleepUntil(15.5);
    grab("uncovered.xwd");
    ExpectCleanEnd();
    const rendertest::SavedPicture whole(shot);
    ASSERT_TRUE(whole.Loaded()) << Output();
    ASSERT_EQ(whole.Width(), 700);
    ASSERT_EQ(whole.Height(), 900);
    for (const char* name : {"drawn.xwd", "uncovered.xwd"}) {
      SCOPED_TRACE(name);
      const XwdPicture shown = ReadXwd(folder / name);
      ASSERT_TRUE(shown.error.empty()) << shown.error;
      ASSERT_EQ(shown.width, 700);
      ASSERT_EQ(shown.height, 900);
      int differ = 0;
      for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
          const engine::Color32 a = shown.pixels[static_cast<size_t>(y) * shown.width + x], b = whole.At(x, y);
          if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
          if (differ++ == 0) {
            ADD_FAILURE() << "the window shows " << int(a.r) << " " << int(a.g) << " " << int(a.b) << " at " << x
                          << ", " << y << "; a whole frame " << int(b.r) << " " << int(b.g) << " " << int(b.b);
          }
        }
      }
      EXPECT_EQ(differ, 0) << "pixels that differ";
    }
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

TEST_F(WindowRunTest, TheWindowShowsWhatAWholeFrameShows) { ExpectTheWindowToShowAWholeFrame({}); }

TEST_F(WindowRunTest, TheWindowShowsWhatAWholeFrameShowsWithSdlsGlRenderer) {
  // The GL driver keeps allocations it never frees, and is unloaded before the leak check, so they
  // cannot be told from the game's by name: leaks are not looked for in this run.
  const char* asan = std::getenv("ASAN_OPTIONS");
  ExpectTheWindowToShowAWholeFrame(
      {"SDL_RENDER_DRIVER=opengl", std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0"});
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
