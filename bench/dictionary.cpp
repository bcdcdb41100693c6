// Building the bonus-word set from the shipped dictionary file and handing it over to its owner,
// beside a naive baseline that only splits at line feeds into a hash set (no carriage returns,
// trimming or lower-casing). Both read the file whole. The pair is also timed turn about in one
// benchmark, which prints the hand-over's ratio to the baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/io/TextAssets.h"
#include "game/Controller/LoadExtraWordsWorker.h"

namespace {

constexpr const char* kDictionary = "words/bonus_words.txt";

engine::Result<std::string> ReadDictionary() {
  engine::TextAssets::SetRoot(WORDGAME_ASSETS);
  return engine::TextAssets::Read(kDictionary);
}

// Each returns the number of words, or 0 when the file cannot be read.
size_t HandOver() {
  engine::Result<std::string> text = ReadDictionary();
  if (!text) return 0;
  Vellum::LoadExtraWordsWorker worker(std::move(*text));
  worker.Run();  // Begin, the one pass and the stopped mark, on this thread
  engine::Result<Vellum::WordSet> words = worker.TakeResult(kDictionary);
  if (!words) return 0;
  benchmark::DoNotOptimize(*words);
  return words->size();
}

size_t NaiveSplit() {
  engine::Result<std::string> text = ReadDictionary();
  if (!text) return 0;
  std::string_view rest = *text;
  std::unordered_set<std::string> set;
  set.reserve(static_cast<size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1);
  while (true) {
    const size_t end = rest.find('\n');
    set.insert(std::string(rest.substr(0, end)));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  benchmark::DoNotOptimize(set);
  return set.size();
}

void Measure(benchmark::State& state, size_t (*build)()) {
  size_t words = 0;
  for (auto _ : state) words = build();
  if (words == 0) state.SkipWithError("no dictionary under " WORDGAME_ASSETS);
  state.counters["words"] = static_cast<double>(words);
}

void BM_DictionaryWorker(benchmark::State& state) { Measure(state, HandOver); }
void BM_NaiveBaseline(benchmark::State& state) { Measure(state, NaiveSplit); }

double Seconds(size_t (*build)(), size_t& words) {
  const auto start = std::chrono::steady_clock::now();
  words = build();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_HandOverVsNaiveSplit(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    size_t words = 0, naiveWords = 0;
    const double naive = Seconds(NaiveSplit, naiveWords);
    const double handOver = Seconds(HandOver, words);
    if (words == 0 || naiveWords == 0) {
      state.SkipWithError("no dictionary under " WORDGAME_ASSETS);
      return;
    }
    state.SetIterationTime(handOver);
    ratios.push_back(handOver / naive);
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["vs_naive"] = ratios[ratios.size() / 2];
}

BENCHMARK(BM_DictionaryWorker)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaiveBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandOverVsNaiveSplit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
