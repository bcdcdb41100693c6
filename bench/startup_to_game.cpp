// Start-up to play, timed from outside the process: exec of the real program, headless on the
// simulated clock, with a replayed press of the play button at 0 s, to the first rendered frame of
// the game screen (the screenshot of frame 4 at 60 fps, the first in which the swiping game screen
// is in view, written to disk). Also reported: the time to the process's exit, shutdown included.
// The program is $WORDGAME_BINARY, or src/wordgame of the build folder this benchmark is in.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Spawn.h"


namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kShotTime = "0.05";
constexpr int kTimeoutMs = 10000;

std::string Binary() {
  if (const char* env = std::getenv("WORDGAME_BINARY"); env && *env) return env;
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return (self.parent_path().parent_path() / "src" / "wordgame").string();
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Run {
  double toFrame = 0, toExit = 0;
  std::string error;
};

// Spawns the program and waits, through inotify on the folder, for the screenshot to be written.
Run Launch(const std::string& binary, const fs::path& folder, const fs::path& data) {
  Run run;
  const fs::path shot = folder / "game.png";
  fs::remove(shot);
  fs::remove_all(data);
  fs::create_directories(data);

  const int watch = inotify_init1(IN_CLOEXEC);
  if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
    run.error = "inotify unavailable";
    if (watch >= 0) close(watch);
    return run;
  }
  std::vector<std::string> args = {binary,       "--headless",       "--fixed-fps", "60",
                                   "--assets",   WORDGAME_ASSETS,    "--data-dir",  data.string(),
                                   "--input",    (folder / "play.txt").string(),
                                   "--seconds",  kShotTime,          "--screenshot",
                                   std::string(kShotTime) + ":" + shot.string()};
  const Clock::time_point start = Clock::now();
  const pid_t pid = benchspawn::SpawnQuiet(std::move(args));
  if (pid == 0) {
    run.error = "cannot start " + binary;
    close(watch);
    return run;
  }

  bool written = false;
  alignas(inotify_event) char buffer[4096];
  while (!written) {
    pollfd p{watch, POLLIN, 0};
    if (poll(&p, 1, kTimeoutMs) <= 0) break;
    const ssize_t n = read(watch, buffer, sizeof buffer);
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && shot.filename() == event->name) written = true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  const Clock::time_point frame = Clock::now();
  int status = 0;
  waitpid(pid, &status, 0);
  const Clock::time_point exit = Clock::now();
  close(watch);

  if (!written) run.error = "no screenshot of the game screen";
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) run.error = "the program failed";
  run.toFrame = Ms(frame - start);
  run.toExit = Ms(exit - start);
  return run;
}

void BM_ExecToFirstGameFrame(benchmark::State& state) {
  const std::string binary = Binary();
  if (!fs::exists(binary)) {
    state.SkipWithError(("no program at " + binary + " (set WORDGAME_BINARY)").c_str());
    return;
  }
  const fs::path folder = fs::temp_directory_path() / ("bench_startup_" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "play.txt") << "0 click playButton\n";

  double exitTotal = 0;
  for (auto _ : state) {
    const Run run = Launch(binary, folder, folder / "data");
    if (!run.error.empty()) {
      state.SkipWithError(run.error.c_str());
      break;
    }
    state.SetIterationTime(run.toFrame / 1000.0);
    exitTotal += run.toExit;
  }
  if (state.iterations() > 0) state.counters["to_exit_ms"] = exitTotal / static_cast<double>(state.iterations());
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}
BENCHMARK(BM_ExecToFirstGameFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
