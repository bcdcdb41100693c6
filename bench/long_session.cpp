// A long session against a short one, from outside the process: the real program, headless on the
// simulated clock, plays the catalogue's levels in order word by word, and its peak resident size
// after 200 levels is compared with its peak after 20 in the same run. What grows with every level
// played (pictures of packs left behind, records that are never trimmed) shows as a ratio above 1.
// The program is $WORDGAME_BINARY, or src/wordgame of the build folder this benchmark is in.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "Spawn.h"


namespace {

namespace fs = std::filesystem;

constexpr double kStart = 1.0;      // the home screen is up well before
constexpr double kWordGap = 0.5;    // a word's drag takes a few frames
constexpr double kPopupWait = 1.5;  // from a level's last word to its popup's next-level button

std::string Binary() {
  if (const char* env = std::getenv("WORDGAME_BINARY"); env && *env) return env;
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return (self.parent_path().parent_path() / "src" / "wordgame").string();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

engine::JsonNode ReadJson(const fs::path& path) {
  engine::Result<std::string> text = engine::Files::ReadAll(path.string());
  if (!text) return {};
  engine::Result<engine::JsonNode> node = engine::JsonNode::Parse(*text, path.string());
  return node ? *node : engine::JsonNode();
}

// The packs in catalogue order and the answer words of every level in play order.
struct Catalogue {
  std::string packOrder;
  std::vector<std::vector<std::string>> levels;
};

Catalogue ReadCatalogue() {
  const fs::path assets = WORDGAME_ASSETS;
  Catalogue catalogue;
  for (const engine::JsonNode& pack : ReadJson(assets / "catalogue.json")["packs"].Items()) {
    catalogue.packOrder += (catalogue.packOrder.empty() ? "" : ",") + pack["packName"].AsString();
    for (const engine::JsonNode& category : pack["categoryInfos"].Items()) {
      for (const engine::JsonNode& file : category["levelFiles"].Items()) {
        std::vector<std::string> words;
        for (const engine::JsonNode& word : ReadJson(assets / file.AsString())["words"].Items())
          words.push_back(word["word"].AsString());
        catalogue.levels.push_back(std::move(words));
      }
    }
  }
  return catalogue;
}

// A fresh data folder whose replay plays the first `levels` levels; no prize wheel and no
// advertisement, so the run is about the levels.
class LevelsRun {
 public:
  LevelsRun(const Catalogue& catalogue, int levels) : levels_(levels) {
    folder_ = fs::temp_directory_path() / ("bench_long_session_" + std::to_string(getpid()) + "_" + std::to_string(levels));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
    std::ofstream(folder_ / "data" / "remote_config.json")
        << R"({"is_spinner_enabled": false, "when_show_first_start_interstitial": 1000000, )"
        << R"("when_show_first_next_level_interstitial": 1000000, "pack_order": ")" << catalogue.packOrder << "\"}";
    std::ofstream replay(folder_ / "replay.txt");
    double t = kStart;
    replay << t << " click playButton\n";
    for (int level = 0; level < levels && level < static_cast<int>(catalogue.levels.size()); ++level) {
      for (const std::string& word : catalogue.levels[static_cast<size_t>(level)]) replay << (t += kWordGap) << " word " << word << "\n";
      replay << (t += kPopupWait) << " click nextLevelButton\n";
    }
    seconds_ = t + kPopupWait;
  }
  ~LevelsRun() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // The peak resident size of the whole run in MiB, or a negative number when it did not run or
  // completed fewer levels than asked.
  double PeakMiB() const {
    std::vector<std::string> args = {Binary(), "--headless", "--fixed-fps", "60", "--seconds", std::to_string(seconds_),
                                      "--assets", WORDGAME_ASSETS, "--data-dir", (folder_ / "data").string(),
                                      "--input", (folder_ / "replay.txt").string()};
    const pid_t pid = benchspawn::SpawnQuiet(std::move(args));
    if (pid == 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) return -1;
    return CompletedLevels() >= levels_ ? static_cast<double>(usage.ru_maxrss) / 1024.0 : -1;
  }

 private:
  // Each completed level is one analytics event, sent once its save is written.
  int CompletedLevels() const {
    std::ifstream events(folder_ / "data" / "analytics_app_services.jsonl");
    int count = 0;
    for (std::string line; std::getline(events, line);) count += line.find("\"action_level_complete\"") != std::string::npos;
    return count;
  }

  fs::path folder_;
  int levels_;
  double seconds_ = 0;
};

// Peak memory after 200 levels against the peak after 20 (the first pack), both runs in each
// iteration; the target is a ratio of at most 1.1.
void BM_PeakMemoryAfter200Levels(benchmark::State& state) {
  const Catalogue catalogue = ReadCatalogue();
  if (catalogue.levels.size() < 200) {
    state.SkipWithError("the catalogue has fewer than 200 levels");
    return;
  }
  std::vector<double> short20, long200, ratio;
  for (auto _ : state) {
    const double peak20 = LevelsRun(catalogue, 20).PeakMiB();
    const double peak200 = LevelsRun(catalogue, 200).PeakMiB();
    if (peak20 <= 0 || peak200 <= 0) {
      state.SkipWithError("a run did not complete its levels");
      return;
    }
    short20.push_back(peak20);
    long200.push_back(peak200);
    ratio.push_back(peak200 / peak20);
  }
  state.counters["peak_20_levels_mib"] = Median(short20);
  state.counters["peak_200_levels_mib"] = Median(long200);
  state.counters["vs_20_levels"] = Median(ratio);
}
BENCHMARK(BM_PeakMemoryAfter200Levels)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
