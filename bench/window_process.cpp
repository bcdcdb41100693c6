// The game in a window, measured from outside the process against the floor programs beside this
// benchmark, in the same run: exec to the first present (against SDL + SDL_ttf drawing one
// frame), CPU while the game screen sits idle (against an empty SDL program waiting on its
// events), with the game's own software renderer and with SDL's GL one, and peak memory after
// level 1 is played (against SDL + SDL_ttf + SDL_image drawing a background and a line of text);
// and what a changed frame and a ticking countdown cost (against a program redrawing its window
// whole). A preloaded probe reports each program's first present, or every present, the same
// way; memory is measured without it. Also counted: the writes of the data folder's files during
// a start-up and a pause and quit. A second probe reports the game's every frame and present: how
// often a still screen wakes and how evenly a countdown ticks (beside the empty SDL program).
// Needs a display: run it under `xvfb-run -a`.
// The game is $WORDGAME_BINARY, or the wordgame this benchmark was built with.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Spawn.h"
#include "engine/io/FolderWrites.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kPresentTimeoutMs = 15000;

std::string Game() {
  if (const char* env = std::getenv("WORDGAME_BINARY"); env && *env) return env;
  return WORDGAME_BINARY_DEFAULT;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// A measured program: started with the probe preloaded, its first present read from a pipe.
class Process {
 public:
  Process(std::vector<std::string> args, const std::vector<std::string>& extraEnv) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    probe_ = fds[0];
    // A further preload asked for in extraEnv comes after the probe, in the same variable.
    std::string preload = std::string("LD_PRELOAD=") + WORDGAME_PRESENT_PROBE;
    std::vector<std::string> env = {"PRESENT_PROBE_FD=" + std::to_string(fds[1])};
    for (const std::string& e : extraEnv) {
      if (e.rfind("LD_PRELOAD=", 0) == 0) preload += ":" + e.substr(11);
      else env.push_back(e);
    }
    env.insert(env.begin(), preload);
    benchspawn::AppendEnvironmentWithoutPreload(env);
    start_ = Clock::now();
    // The write end stays open in the child only, under its own number.
    pid_ = benchspawn::SpawnQuiet(std::move(args), &env, fds[1]);
    close(fds[1]);
  }
  ~Process() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (probe_ >= 0) close(probe_);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Milliseconds from exec to the first present, or a negative number if none came.
  double WaitForPresent() {
    pollfd p{probe_, POLLIN, 0};
    char byte = 0;
    if (poll(&p, 1, kPresentTimeoutMs) <= 0 || read(probe_, &byte, 1) != 1) return -1;
    return Ms(Clock::now() - start_);
  }
  // Presents reported since the last call, for a program started with PRESENT_PROBE_EVERY=1.
  int TakePresents() {
    int count = 0;
    char bytes[256];
    pollfd p{probe_, POLLIN, 0};
    while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
      const ssize_t n = read(probe_, bytes, sizeof bytes);
      if (n <= 0) break;
      count += static_cast<int>(n);
    }
    return count;
  }
  // CPU seconds of all its threads so far: read from the process's CPU clock (nanoseconds), else
  // from /proc (whole clock ticks, a hundredth of a second).
  double CpuSeconds() const {
    clockid_t clock;
    timespec t{};
    if (clock_getcpuclockid(pid_, &clock) == 0 && clock_gettime(clock, &t) == 0)
      return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(in, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  // The largest resident size so far, in MiB.
  double PeakMiB() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
  }

 private:
  pid_t pid_ = 0;
  int probe_ = -1;
  Clock::time_point start_;
};

// A fresh data folder with a replay; the prize wheel and the start-of-play advertisement stay
// off, so the run is about the screens being measured.
class GameRun {
 public:
  static constexpr const char* kQuietConfig = R"({"is_spinner_enabled": false, "when_show_first_start_interstitial": 99})";
  // remoteConfig and adNetwork: the data folder's remote configuration and ad network settings.
  explicit GameRun(const std::string& replay, const std::string& remoteConfig = kQuietConfig,
                   const std::string& adNetwork = "") {
    folder_ = fs::temp_directory_path() / ("bench_window_" + std::to_string(getpid()) + "_" + std::to_string(next_++));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
    std::ofstream(folder_ / "data" / "remote_config.json") << remoteConfig;
    if (!adNetwork.empty()) std::ofstream(folder_ / "data" / "ad_network.json") << adNetwork;
    std::ofstream(folder_ / "replay.txt") << replay;
  }
  // A session before the measured one, headless on the simulated clock, on the same data folder.
  bool PlayBefore(const std::string& replay, double seconds) const {
    std::ofstream(folder_ / "before.txt") << replay;
    const std::string command = Game() + " --headless --fixed-fps 60 --assets " + WORDGAME_ASSETS + " --data-dir " +
                                (folder_ / "data").string() + " --seconds " + std::to_string(seconds) + " --input " +
                                (folder_ / "before.txt").string() + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }
  ~GameRun() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::vector<std::string> Args() const {
    return {Game(), "--assets", WORDGAME_ASSETS, "--data-dir", (folder_ / "data").string(), "--input",
            (folder_ / "replay.txt").string()};
  }

 private:
  static inline int next_ = 0;
  fs::path folder_;
};

bool NeedsDisplay(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) return true;
  state.SkipWithError("needs a display: run under xvfb-run -a");
  return false;
}

void BM_ExecToFirstPresent(benchmark::State& state) {
  if (!NeedsDisplay(state)) return;
  std::vector<double> game, floor, ratio;
  for (auto _ : state) {
    double floorMs = 0, gameMs = 0;
    {
      Process p({WORDGAME_FLOOR_TTF, kFont}, {});
      floorMs = p.WaitForPresent();
    }
    {
      GameRun run("");
      Process p(run.Args(), {});
      gameMs = p.WaitForPresent();
    }
    if (floorMs < 0 || gameMs < 0) {
      state.SkipWithError("a program did not present");
      return;
    }
    state.SetIterationTime(gameMs / 1000.0);
    game.push_back(gameMs);
    floor.push_back(floorMs);
    ratio.push_back(gameMs / floorMs);
  }
  state.counters["game_ms"] = Median(game);
  state.counters["floor_ms"] = Median(floor);
  state.counters["vs_floor"] = Median(ratio);
}
BENCHMARK(BM_ExecToFirstPresent)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// The game screen idle (play pressed at 1 s, settled by 4 s), then 4 s of CPU counted, beside the
// empty SDL program over the same seconds. state.range(0): 0 the game's own renderer, 1 SDL's GL.
void BM_IdleCpu(benchmark::State& state) {
  if (!NeedsDisplay(state)) return;
  const std::vector<std::string> env =
      state.range(0) == 1 ? std::vector<std::string>{"SDL_RENDER_DRIVER=opengl"} : std::vector<std::string>{};
  std::vector<double> game, floor;
  for (auto _ : state) {
    GameRun run("1.0 click playButton\n");
    Process g(run.Args(), env);
    Process f({WORDGAME_FLOOR_EMPTY}, env);
    if (g.WaitForPresent() < 0 || f.WaitForPresent() < 0) {
      state.SkipWithError("a program did not present");
      return;
    }
    Sleep(4.0);
    const double g0 = g.CpuSeconds(), f0 = f.CpuSeconds();
    const Clock::time_point t0 = Clock::now();
    Sleep(4.0);
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    game.push_back((g.CpuSeconds() - g0) / seconds * 100);
    floor.push_back((f.CpuSeconds() - f0) / seconds * 100);
    state.SetIterationTime(seconds);
  }
  state.counters["cpu_percent"] = Median(game);
  state.counters["floor_cpu_percent"] = Median(floor);
  state.counters["over_floor_points"] = Median(game) - Median(floor);
}
BENCHMARK(BM_IdleCpu)->ArgName("gl")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

// ---------------------------------------------------------------- memory and disk

// A measured program started without the probe: a preloaded library is memory of its own
// (0.9 MiB), which would flatter the ratio of whichever program carries it.
class UnprobedProcess {
 public:
  explicit UnprobedProcess(std::vector<std::string> args) {
    std::vector<std::string> env;
    benchspawn::AppendEnvironmentWithoutPreload(env);
    pid_ = benchspawn::SpawnQuiet(std::move(args), &env);
  }
  ~UnprobedProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  UnprobedProcess(const UnprobedProcess&) = delete;
  UnprobedProcess& operator=(const UnprobedProcess&) = delete;

  // Running still: not exited, nor a zombie.
  bool Running() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(in, line);
    const size_t close = line.rfind(')');
    return pid_ > 0 && close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
  }
  // The largest resident size so far, in MiB.
  double PeakMiB() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
  }
  // Ends it as a termination signal does (the game quits and writes its save); whether it exited.
  bool Terminate() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGTERM);
    int status = 0;
    const bool exited = waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status);
    pid_ = 0;
    return exited;
  }

 private:
  pid_t pid_ = 0;
};

// Level 1 played (BAG, GAB) and its level-complete popup shown; the peak resident size read
// after it, beside the floor's after its frame, neither carrying the probe.
void BM_PeakMemoryAfterOneLevel(benchmark::State& state) {
  if (!NeedsDisplay(state)) return;
  std::vector<double> game, floor, ratio;
  for (auto _ : state) {
    GameRun run("1.0 click playButton\n2.0 word BAG\n2.8 word GAB\n");
    UnprobedProcess g(run.Args());
    UnprobedProcess f({WORDGAME_FLOOR_IMAGE, kFont, std::string(WORDGAME_ASSETS) + "/backgrounds/forest.png"});
    Sleep(6.5);
    if (!g.Running() || !f.Running()) {
      state.SkipWithError("a program did not keep running");
      return;
    }
    game.push_back(g.PeakMiB());
    floor.push_back(f.PeakMiB());
    ratio.push_back(game.back() / floor.back());
    state.SetIterationTime(6.5);
  }
  state.counters["peak_mib"] = Median(game);
  state.counters["floor_peak_mib"] = Median(floor);
  state.counters["vs_floor"] = Median(ratio);
}
BENCHMARK(BM_PeakMemoryAfterOneLevel)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

// ---------------------------------------------------------------- drawing
// What a changed frame and a ticking countdown cost the whole process, per present and per tick,
// beside floor_redraw redrawing its window whole (a full-window picture and a line of text at 60
// frames a second; one line of text once a second) over the same seconds. state.range(1), or
// the only argument: 0 the game's own renderer, 1 SDL's GL.

std::vector<std::string> DrawingEnv(bool gl) {
  std::vector<std::string> env = {"PRESENT_PROBE_EVERY=1"};
  if (gl) env.push_back("SDL_RENDER_DRIVER=opengl");
  return env;
}

// CPU seconds and presents of each program over the same stretch of wall time.
struct Stretch {
  double seconds = 0;
  double cpu[2] = {0, 0};
  int presents[2] = {0, 0};
};
Stretch Measure(Process& game, Process& floor, double seconds) {
  game.TakePresents();
  floor.TakePresents();
  Stretch s;
  const double g0 = game.CpuSeconds(), f0 = floor.CpuSeconds();
  const Clock::time_point t0 = Clock::now();
  Sleep(seconds);
  s.cpu[0] = game.CpuSeconds() - g0;
  s.cpu[1] = floor.CpuSeconds() - f0;
  s.presents[0] = game.TakePresents();
  s.presents[1] = floor.TakePresents();
  s.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  return s;
}

// A finger on the game screen's wheel (level 1), going round through its three letters without
// lifting, a move every frame from 2.5 s to 12 s: every frame changes.
std::string DragReplay() {
  std::ostringstream replay;
  replay << "1.0 click playButton\n2.5 down 540 1382\n";
  for (int frame = 1; frame < 9.5 * 60; ++frame) {
    const double angle = frame * 0.05;
    replay << 2.5 + frame / 60.0 << " move " << 540 + 128 * std::sin(angle) << " " << 1510 - 128 * std::cos(angle)
           << "\n";
  }
  replay << "12.0 up 540 1382\n";
  return replay.str();
}

void BM_ChangedGameFrame(benchmark::State& state) {
  if (!NeedsDisplay(state)) return;
  const std::vector<std::string> env = DrawingEnv(state.range(0) == 1);
  std::vector<double> game, floor, ratio;
  for (auto _ : state) {
    GameRun run(DragReplay());
    Process g(run.Args(), env);
    Process f({WORDGAME_FLOOR_REDRAW, kFont, "60", std::string(WORDGAME_ASSETS) + "/backgrounds/forest.png"}, env);
    if (g.WaitForPresent() < 0 || f.WaitForPresent() < 0) {
      state.SkipWithError("a program did not present");
      return;
    }
    Sleep(4.0);
    const Stretch s = Measure(g, f, 5.0);
    if (s.presents[0] == 0 || s.presents[1] == 0) {
      state.SkipWithError("a program presented nothing while measured");
      return;
    }
    game.push_back(s.cpu[0] * 1000 / s.presents[0]);
    floor.push_back(s.cpu[1] * 1000 / s.presents[1]);
    ratio.push_back(game.back() / floor.back());
    state.counters["presents_per_second"] = s.presents[0] / s.seconds;
    state.SetIterationTime(s.seconds);
  }
  state.counters["frame_ms"] = Median(game);
  state.counters["floor_frame_ms"] = Median(floor);
  state.counters["vs_floor"] = Median(ratio);
  state.counters["vs_floor_min"] = *std::min_element(ratio.begin(), ratio.end());
}
BENCHMARK(BM_ChangedGameFrame)->ArgName("gl")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

// The countdowns a player watches: 0 the home screen's wait for the next spin (the wheel popup
// closed), 1 the wheel popup's, 2 an interstitial's, 3 a rewarded video's (with its progress bar).
// The wheel's come from the third session, after a spin in the second.
void BM_CountdownTick(benchmark::State& state) {
  if (!NeedsDisplay(state)) return;
  const int countdown = static_cast<int>(state.range(0));
  const std::vector<std::string> env = DrawingEnv(state.range(1) == 1);
  constexpr const char* kWheelConfig = R"({"when_show_first_start_interstitial": 99})";
  std::vector<double> game, floor, ratio, presents;
  for (auto _ : state) {
    std::unique_ptr<GameRun> run;
    double from = 4;
    switch (countdown) {
      case 0:
      case 1:
        run = std::make_unique<GameRun>(countdown == 0 ? "1.5 click spin/closeButton\n" : "", kWheelConfig);
        if (!run->PlayBefore("", 1) || !run->PlayBefore("1 click spin/spinButton\n11 click collectButton\n", 12)) {
          state.SkipWithError("the sessions before did not run");
          return;
        }
        from = countdown == 0 ? 4 : 2.5;
        break;
      case 2:
        run = std::make_unique<GameRun>("0.5 click playButton\n2.0 ad interstitial\n", GameRun::kQuietConfig,
                                        R"({"interstitial": {"countdownSeconds": 30}})");
        break;
      default:
        run = std::make_unique<GameRun>("0.5 click playButton\n2.0 ad rewarded\n");
        break;
    }
    Process g(run->Args(), env);
    Process f({WORDGAME_FLOOR_REDRAW, kFont, "1"}, env);
    if (g.WaitForPresent() < 0 || f.WaitForPresent() < 0) {
      state.SkipWithError("a program did not present");
      return;
    }
    Sleep(from);
    const Stretch s = Measure(g, f, 5.0);
    // One tick a second: the CPU of a second is the cost of a tick.
    game.push_back(s.cpu[0] * 1000 / s.seconds);
    floor.push_back(s.cpu[1] * 1000 / s.seconds);
    ratio.push_back(floor.back() > 0 ? game.back() / floor.back() : 0);
    presents.push_back(s.presents[0] / s.seconds);
    state.SetIterationTime(s.seconds);
  }
  state.counters["tick_ms"] = Median(game);
  state.counters["floor_tick_ms"] = Median(floor);
  state.counters["cpu_percent"] = Median(game) / 10;
  state.counters["floor_cpu_percent"] = Median(floor) / 10;
  state.counters["vs_floor"] = Median(ratio);
  state.counters["presents_per_tick"] = Median(presents);
}
BENCHMARK(BM_CountdownTick)
    ->ArgNames({"countdown", "gl"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

// The writes of prefs.json in the first 3 s of a first start-up (a fresh data folder, no remote
// configuration file) and of the next one, and of save.json in a run that plays, pauses at 2 s
// and is ended by SIGTERM at 3 s. The target is at most 2 writes of prefs.json a start-up.
void BM_DataFolderWritesDuringStartUp(benchmark::State& state) {
  if (!NeedsDisplay(state)) return;
  std::vector<double> firstStart, laterStart, pauseQuit;
  for (auto _ : state) {
    GameRun run("");
    const std::string data = run.Args()[4];  // --data-dir's value
    fs::remove(fs::path(data) / "remote_config.json");
    engine::iotest::FolderWrites writes(data);
    if (!writes.Watching()) {
      state.SkipWithError("cannot watch the data folder");
      return;
    }
    for (std::vector<double>* count : {&firstStart, &laterStart}) {
      UnprobedProcess g(run.Args());
      Sleep(3.0);
      count->push_back(writes.Take("prefs.json"));
    }
    GameRun played("1.0 click playButton\n2.0 pause\n");
    engine::iotest::FolderWrites saves(played.Args()[4]);
    UnprobedProcess g(played.Args());
    Sleep(3.0);
    if (!g.Terminate()) {
      state.SkipWithError("the game did not end on SIGTERM");
      return;
    }
    pauseQuit.push_back(saves.Take("save.json"));
    state.SetIterationTime(9.0);
  }
  state.counters["prefs_writes_first_start"] = Median(firstStart);
  state.counters["prefs_writes_later_start"] = Median(laterStart);
  state.counters["save_writes_pause_quit"] = Median(pauseQuit);
}
BENCHMARK(BM_DataFolderWritesDuringStartUp)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

// ---------------------------------------------------------------- wakes and countdown ticks
// The loop sleeps until something is due. The wake probe, preloaded beside the present probe,
// reports each of the game's frames and presents; the main thread's voluntary context switches
// count every time it slept and woke, whatever woke it (the floor, the empty SDL program waiting
// on its events, sleeps the same way). A still screen is measured with the prize wheel on, as the
// game ships, so its countdown to midnight runs.

constexpr double kSettleSeconds = 4.0;

// The wake probe's records, read as they come so the pipe never fills.
class WakeLog {
 public:
  WakeLog() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    read_ = fds[0];
    write_ = fds[1];
    reader_ = std::thread([this] { Read(); });
  }
  ~WakeLog() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    if (read_ >= 0) close(read_);
    if (write_ >= 0) close(write_);
  }
  WakeLog(const WakeLog&) = delete;
  WakeLog& operator=(const WakeLog&) = delete;

  // The environment of the measured program; the write end is inherited by the next program
  // started, and closed here by Started once it has.
  std::vector<std::string> Env() {
    fcntl(write_, F_SETFD, 0);
    return {std::string("LD_PRELOAD=") + WORDGAME_WAKE_PROBE, "WAKE_PROBE_FD=" + std::to_string(write_)};
  }
  void Started() {
    close(write_);
    write_ = -1;
  }
  // The times of the records of a kind ('F' frame, 'P' present) in [from, to).
  std::vector<Clock::time_point> Times(char kind, Clock::time_point from, Clock::time_point to) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Clock::time_point> out;
    for (const Record& r : records_) {
      const Clock::time_point at{std::chrono::nanoseconds(r.ns)};
      if (r.kind == kind && at >= from && at < to) out.push_back(at);
    }
    return out;
  }

 private:
  struct Record {
    int64_t kind;
    int64_t ns;
  };
  void Read() {
    Record r{};
    size_t have = 0;
    while (!stop_) {
      pollfd p{read_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      const ssize_t n = read(read_, reinterpret_cast<char*>(&r) + have, sizeof r - have);
      if (n <= 0) {
        Sleep(0.01);  // the game is gone; nothing more comes
        continue;
      }
      have += static_cast<size_t>(n);
      if (have < sizeof r) continue;
      have = 0;
      std::lock_guard<std::mutex> lock(mutex_);
      records_.push_back(r);
    }
  }
  int read_ = -1, write_ = -1;
  std::atomic<bool> stop_{false};
  std::thread reader_;
  std::mutex mutex_;
  std::vector<Record> records_;
};

// How often the process's main thread has gone to sleep of its own accord so far.
double MainThreadSleeps(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stod(line.substr(24));
  }
  return 0;
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
std::string DataDir(const GameRun& run) { return run.Args()[4]; }

// What the measured seconds showed of the game and of the floor beside it.
struct Sample {
  double wakes = 0, frames = 0, presents = 0, cpu = 0, floorWakes = 0, floorCpu = 0;
  std::vector<Clock::time_point> presentTimes;
};

// Starts the game (with the wake probe) and the floor, lets the game settle, then counts over seconds.
bool Measure(const GameRun& run, double seconds, Sample& out) {
  WakeLog log;
  Process g(run.Args(), log.Env());
  log.Started();
  Process f({WORDGAME_FLOOR_EMPTY}, {});
  if (g.WaitForPresent() < 0 || f.WaitForPresent() < 0) return false;
  Sleep(kSettleSeconds);
  const double gc = g.CpuSeconds(), fc = f.CpuSeconds(), gs = MainThreadSleeps(g.pid()), fs = MainThreadSleeps(f.pid());
  const Clock::time_point t0 = Clock::now();
  Sleep(seconds);
  const Clock::time_point t1 = Clock::now();
  const double span = std::chrono::duration<double>(t1 - t0).count();
  out.wakes = (MainThreadSleeps(g.pid()) - gs) / span;
  out.floorWakes = (MainThreadSleeps(f.pid()) - fs) / span;
  out.cpu = (g.CpuSeconds() - gc) / span * 100;
  out.floorCpu = (f.CpuSeconds() - fc) / span * 100;
  out.frames = static_cast<double>(log.Times('F', t0, t1).size()) / span;
  out.presentTimes = log.Times('P', t0, t1);
  out.presents = static_cast<double>(out.presentTimes.size()) / span;
  return true;
}

// A fresh run with the prize wheel on: the real game's configuration but for the start-of-play
// advertisement.
void WheelOn(const GameRun& run) {
  WriteText(DataDir(run) + "/remote_config.json", R"({"when_show_first_start_interstitial": 99})");
}

struct StillScreen {
  const char* name;
  const char* replay;
};
constexpr StillScreen kStillScreens[] = {
    {"home", ""}, {"game", "1.0 click playButton\n"}, {"pack_list", "1.0 click packsButton\n"}};

// A still screen (home, game, pack list; state.range(0)), settled, then 6 s counted.
void BM_StillScreenWakes(benchmark::State& state) {
  if (!NeedsDisplay(state)) return;
  const StillScreen& screen = kStillScreens[state.range(0)];
  state.SetLabel(screen.name);
  std::vector<double> wakes, frames, presents, cpu, floorWakes, floorCpu;
  for (auto _ : state) {
    GameRun run(screen.replay);
    WheelOn(run);
    Sample sample;
    if (!Measure(run, 6.0, sample)) {
      state.SkipWithError("a program did not present");
      return;
    }
    wakes.push_back(sample.wakes);
    frames.push_back(sample.frames);
    presents.push_back(sample.presents);
    cpu.push_back(sample.cpu);
    floorWakes.push_back(sample.floorWakes);
    floorCpu.push_back(sample.floorCpu);
    state.SetIterationTime(6.0);
  }
  state.counters["wakes_per_s"] = Median(wakes);
  state.counters["wakes_per_s_max"] = *std::max_element(wakes.begin(), wakes.end());
  state.counters["frames_per_s"] = Median(frames);
  state.counters["presents_per_s"] = Median(presents);
  state.counters["cpu_percent"] = Median(cpu);
  state.counters["floor_wakes_per_s"] = Median(floorWakes);
  state.counters["floor_cpu_percent"] = Median(floorCpu);
  state.counters["wakes_over_floor"] = Median(wakes) - Median(floorWakes);
}
BENCHMARK(BM_StillScreenWakes)->ArgName("screen")->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

// The preferences of a player who spun once today: the wheel's ten-minute wait runs from now.
std::string WheelWaitPreferences(bool secondSession) {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  local.tm_isdst = -1;
  const time_t midnight = mktime(&local);
  std::string prefs = "{\"spinner_count\": 1, \"spinner_date\": \"" + std::to_string(midnight) +
                      "\", \"spinner_skip_time\": \"" + std::to_string(now + 600) + "\"";
  // From the second session the wheel's popup opens by itself, showing the wait.
  if (secondSession) prefs += ", \"session_count\": 1";
  return prefs + "}";
}

struct Countdown {
  const char* name;
  const char* replay;
  int kind;  // 0 the home screen's wheel wait, 1 the wheel popup's, 2 an interstitial's
};
constexpr Countdown kCountdowns[] = {{"home_wheel_wait", "", 0},
                                     {"wheel_popup", "", 1},
                                     {"interstitial", "0.5 click playButton\n2.0 ad interstitial\n", 2}};

// The spacing of a countdown's ticks: the presents of one tick (a tick may present more than once
// in a few milliseconds) count as one, and the time from each tick to the next is taken.
std::vector<double> TickSpacingMs(const std::vector<Clock::time_point>& presents) {
  std::vector<Clock::time_point> ticks;
  for (const Clock::time_point& at : presents) {
    if (ticks.empty() || at - ticks.back() > std::chrono::milliseconds(150)) ticks.push_back(at);
  }
  std::vector<double> spacing;
  for (size_t i = 1; i < ticks.size(); ++i) spacing.push_back(Ms(ticks[i] - ticks[i - 1]));
  return spacing;
}

// A ticking countdown (state.range(0): the home screen's wheel wait, the wheel popup's, an
// interstitial's of 40 s), settled, then 8 s of its ticks timed.
void BM_CountdownTicks(benchmark::State& state) {
  if (!NeedsDisplay(state)) return;
  const Countdown& countdown = kCountdowns[state.range(0)];
  state.SetLabel(countdown.name);
  std::vector<double> spacing, wakes, cpu, floorWakes;
  for (auto _ : state) {
    GameRun run(countdown.replay);
    WheelOn(run);
    if (countdown.kind < 2) WriteText(DataDir(run) + "/prefs.json", WheelWaitPreferences(countdown.kind == 1));
    if (countdown.kind == 2) WriteText(DataDir(run) + "/ad_network.json", R"({"interstitial": {"countdownSeconds": 40}})");
    Sample sample;
    if (!Measure(run, 8.0, sample)) {
      state.SkipWithError("a program did not present");
      return;
    }
    const std::vector<double> ticks = TickSpacingMs(sample.presentTimes);
    spacing.insert(spacing.end(), ticks.begin(), ticks.end());
    wakes.push_back(sample.wakes);
    cpu.push_back(sample.cpu);
    floorWakes.push_back(sample.floorWakes);
    state.SetIterationTime(8.0);
  }
  if (spacing.empty()) {
    state.SkipWithError("the countdown did not tick");
    return;
  }
  state.counters["tick_ms_min"] = *std::min_element(spacing.begin(), spacing.end());
  state.counters["tick_ms_median"] = Median(spacing);
  state.counters["tick_ms_max"] = *std::max_element(spacing.begin(), spacing.end());
  state.counters["ticks"] = static_cast<double>(spacing.size());
  state.counters["wakes_per_s"] = Median(wakes);
  state.counters["cpu_percent"] = Median(cpu);
  state.counters["floor_wakes_per_s"] = Median(floorWakes);
}
BENCHMARK(BM_CountdownTicks)->ArgName("countdown")->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
