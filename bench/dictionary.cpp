// Building the bonus-word set from the shipped dictionary file, beside a naive baseline that only
// splits at line feeds (no carriage returns, trimming or lower-casing). Both read the file whole.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/io/TextAssets.h"
#include "game/Controller/LoadExtraWordsWorker.h"

namespace {

constexpr const char* kDictionary = "words/bonus_words.txt";

std::optional<std::string> ReadDictionary() {
  engine::TextAssets::SetRoot(WORDGAME_ASSETS);
  return engine::TextAssets::Read(kDictionary);
}

void BM_DictionaryWorker(benchmark::State& state) {
  size_t words = 0;
  for (auto _ : state) {
    std::optional<std::string> text = ReadDictionary();
    if (!text) {
      state.SkipWithError("no dictionary under " WORDGAME_ASSETS);
      return;
    }
    Vellum::LoadExtraWordsWorker worker(std::move(*text));
    worker.Run();  // Begin, the one pass and the stopped mark, on this thread
    words = worker.allWords.size();
    benchmark::DoNotOptimize(worker.allWords);
  }
  state.counters["words"] = static_cast<double>(words);
}

void BM_NaiveBaseline(benchmark::State& state) {
  size_t words = 0;
  for (auto _ : state) {
    std::optional<std::string> text = ReadDictionary();
    if (!text) {
      state.SkipWithError("no dictionary under " WORDGAME_ASSETS);
      return;
    }
    std::string_view rest = *text;
    std::unordered_set<std::string> set;
    set.reserve(static_cast<size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1);
    while (true) {
      const size_t end = rest.find('\n');
      set.insert(std::string(rest.substr(0, end)));
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    words = set.size();
    benchmark::DoNotOptimize(set);
  }
  state.counters["words"] = static_cast<double>(words);
}

BENCHMARK(BM_DictionaryWorker)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaiveBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
