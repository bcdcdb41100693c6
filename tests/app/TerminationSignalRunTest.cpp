// End to end: SIGTERM, SIGINT and SIGHUP end the real program as quitting does, in a window and
// headless, on the simulated and the real clock: it exits 0 and the save holds what was played
// since the last write (a word found, which nothing but a pause or a quit writes).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/TempFolder.h"
#include "support/ChildProcess.h"
#include "support/XvfbDisplay.h"

namespace app {
namespace {

using testing::HasSubstr;
using testing_support::ChildProcess;

TEST(TerminationSignalRunTest, EachSignalEndsTheRunAsQuittingDoesInEveryMode) {
  struct Case {
    const char* mode;
    bool window;
    bool simulated;
    int signal;
    const char* name;
  };
  const Case cases[] = {
      {"headless, simulated clock", false, true, SIGTERM, "SIGTERM"},
      {"headless, simulated clock", false, true, SIGINT, "SIGINT"},
      {"headless, simulated clock", false, true, SIGHUP, "SIGHUP"},
      {"headless, real clock", false, false, SIGTERM, "SIGTERM"},
      {"headless, real clock", false, false, SIGHUP, "SIGHUP"},
      {"window, real clock", true, false, SIGTERM, "SIGTERM"},
      {"window, real clock", true, false, SIGINT, "SIGINT"},
      {"window, real clock", true, false, SIGHUP, "SIGHUP"},
  };
  engine::iotest::TempFolder folder;
  std::string noDisplay;
  const std::unique_ptr<testing_support::XvfbDisplay> display =
      testing_support::XvfbDisplay::Start(folder / "xvfb.txt", noDisplay);
  if (!display && testing_support::XvfbDisplay::WindowTestsRequired()) FAIL() << noDisplay;
  // The word is found at 5 s; the screenshot at 6 s tells the test the game is past it, and the
  // run would go on far longer than the test waits: a headless run on the simulated clock goes
  // through a few thousand game seconds a second, so its limit is far beyond them. On the real
  // clock the splash may take its whole 3 s on a busy machine, so the play button is pressed well
  // after that.
  engine::iotest::WriteFile(folder / "replay.txt", "4 click playButton\n5 word BAG\n");

  struct Run {
    const Case* c;
    std::string data;
    std::unique_ptr<ChildProcess> process;
  };
  std::vector<Run> runs;
  for (const Case& c : cases) {
    if (c.window && !display) continue;
    Run run{&c, folder / ("run" + std::to_string(runs.size())), nullptr};
    std::vector<std::string> args = {WORDGAME_BINARY, "--assets", WORDGAME_ASSETS, "--data-dir", run.data,
                                     "--input", folder / "replay.txt", "--seconds", "1000000",
                                     "--screenshot", "6:" + run.data + "/marker.png"};
    if (!c.window) args.push_back("--headless");
    if (c.simulated) args.insert(args.end(), {"--fixed-fps", "60"});
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy"};
    if (c.window) env.insert(env.end(), {"DISPLAY=" + display->name(), "SDL_VIDEODRIVER=x11"});
    std::filesystem::create_directories(run.data);
    run.process = std::make_unique<ChildProcess>(args, env, run.data + "/output.txt");
    ASSERT_TRUE(run.process->Started()) << c.mode;
    runs.push_back(std::move(run));
  }
  // Started together, so the real-clock runs take their seconds side by side.
  for (Run& run : runs) {
    SCOPED_TRACE(std::string(run.c->mode) + ", " + run.c->name);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!std::filesystem::exists(run.data + "/marker.png") && std::chrono::steady_clock::now() < end) {
      ASSERT_FALSE(run.process->Wait(0.01)) << engine::iotest::ReadFile(run.data + "/output.txt");
    }
    run.process->Signal(run.c->signal);
    const std::optional<int> status = run.process->Wait(60);
    const std::string output = engine::iotest::ReadFile(run.data + "/output.txt");
    ASSERT_TRUE(status) << "still running after the signal\n" << output;
    EXPECT_EQ(testing_support::DescribeStatus(status), "exit code 0") << output;
    EXPECT_THAT(output, HasSubstr(std::string(run.c->name) + " received")) << output;
    EXPECT_THAT(engine::iotest::ReadFile(run.data + "/save.json"),
                HasSubstr(R"({"id":"forest_1_1","data":{"found_words":["BAG"])"));
  }
  if (!display) GTEST_SKIP() << noDisplay << ": the window runs were left out";
}

}  // namespace
}  // namespace app
