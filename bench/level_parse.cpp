// Parsing every shipped level file, as starting each level once would.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/Data/CatalogueLoader.h"
#include "game/Data/LevelData.h"

namespace {

// Reads all the texts before timing starts, so the loop measures parsing and not disk access. A
// failed load becomes an empty list, which the caller reports as a skip, and a file entry whose
// contents are null is left out.
std::vector<std::pair<std::string, std::string>> ShippedLevelTexts() {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const Vellum::PackInfo& pack : Vellum::CatalogueLoader::Load(WORDGAME_ASSETS).ValueOr({})) {
    for (const Vellum::CategoryInfo& category : pack.categoryInfos) {
      for (const Vellum::CategoryInfo::LevelFile& file : category.levelFiles) {
        if (file.contents) texts.emplace_back(file.path, *file.contents);
      }
    }
  }
  return texts;
}

void BM_ParseEveryShippedLevel(benchmark::State& state) {
  const auto texts = ShippedLevelTexts();
  if (texts.empty()) {
    state.SkipWithError("no level files under " WORDGAME_ASSETS);
    return;
  }
  size_t words = 0;
  for (auto _ : state) {
    for (const auto& [path, text] : texts) {
      // Built anew on every pass, because an object kept from an earlier pass would already hold
      // its parsed words.
      Vellum::LevelData level(text, path);
      words += level.Words().size();  // the first parsed read parses the whole file
    }
  }
  // Using the sum keeps the compiler from dropping the parse as unused work.
  benchmark::DoNotOptimize(words);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
  state.counters["levels"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_ParseEveryShippedLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
