// Filling the boards of the real game screen with a level, as starting a level does (the board is
// cleared into its pools first, then filled from them), and the pool's hand-out on its own. Each
// reports its growth: filling must cost in proportion to the words and cells, not their square.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/scenes/GameScreenLayout.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/input/EventSystem.h"
#include "game/Board/WordBoardGrid.h"
#include "game/Board/WordBoardList.h"
#include "game/Data/ActiveLevel.h"
#include "game/Data/LevelSaveData.h"
#include "game/Utilities/ObjectPool.h"

namespace {

using engine::GameObject;

// n distinct words of `length` letters (at most 8): the first letters of ABCDEFGH's permutations,
// each prefix taken once.
std::vector<std::string> Words(int n, int length = 8) {
  std::vector<std::string> words;
  std::set<std::string> seen;
  std::string letters = "ABCDEFGH";
  while (static_cast<int>(words.size()) < n) {
    std::string word = letters.substr(0, static_cast<size_t>(length));
    if (seen.insert(word).second) words.push_back(word);
    if (!std::next_permutation(letters.begin(), letters.end())) break;
  }
  return words;
}

std::string ListLevel(int wordCount) {
  std::string words;
  for (const std::string& word : Words(wordCount))
    words += std::string(words.empty() ? "" : ",") + "{\"word\":\"" + word + "\",\"awardCoins\":true}";
  return "{\"id\":\"bench\",\"type\":1,\"letters\":\"ABCDEFGH\",\"words\":[" + words + "]}";
}

// A side x side grid (side a multiple of 4) covered by four-letter words across: the board holds
// side x side cells.
std::string GridLevel(int side) {
  const std::vector<std::string> pool = Words(side * (side / 4), 4);
  std::string words;
  size_t next = 0;
  for (int row = 0; row < side; ++row) {
    for (int col = 0; col + 4 <= side; col += 4) {
      words += std::string(words.empty() ? "" : ",") + "{\"word\":\"" + pool[next++] +
               "\",\"rowIndex\":" + std::to_string(row) + ",\"colIndex\":" + std::to_string(col) + "}";
    }
  }
  return "{\"id\":\"bench\",\"type\":0,\"letters\":\"ABCDEFGH\",\"rowCount\":" + std::to_string(side) +
         ",\"colCount\":" + std::to_string(side) + ",\"words\":[" + words + "]}";
}

class BoardScene {
 public:
  BoardScene() : engine_(std::make_unique<engine::SimulatedClock>(60)) {
    engine::Log::SetEnabled(false);
    engine::Canvas::SetScreenPixels(540, 960);
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::AudioSystem::UseNullBackend();
    engine::Engine::RegisterScene("BoardFillBench", [](engine::Scene&) {});
    engine_.LoadSceneNow("BoardFillBench");
    engine::EventSystem::Install(engine_);
    engine::UiSystem::Install(engine_);
    GameObject* canvas = engine::CreateCanvas("Canvas");
    GameObject* screen = engine::CreateUIObject("game", canvas);
    static_cast<engine::RectTransform*>(screen->transform())->Stretch();
    parts_ = app::BuildGameScreenContent(screen, 210);
    parts_.wordBoardGrid->Initialize();
    parts_.wordBoardList->Initialize();
    level_.packInfo = &pack_;
  }
  ~BoardScene() { engine_.Shutdown(); }

  void Use(const std::string& levelText) {
    level_.levelData = std::make_shared<Vellum::LevelData>(levelText, "bench");
    level_.levelSaveData = std::make_shared<Vellum::LevelSaveData>(*level_.levelData);
  }
  // The board is filled and the frame run, so its layout is done as for the first frame shown.
  void FillList() {
    parts_.wordBoardList->Setup(level_);
    engine_.Step();
  }
  void FillGrid() {
    parts_.wordBoardGrid->Setup(level_);
    engine_.Step();
  }
  const Vellum::LevelData& Level() const { return *level_.levelData; }

 private:
  engine::Engine engine_;
  app::GameScreenParts parts_;
  Vellum::PackInfo pack_;
  Vellum::ActiveLevel level_;
};

void BM_FillListBoard(benchmark::State& state) {
  BoardScene scene;
  scene.Use(ListLevel(static_cast<int>(state.range(0))));
  if (scene.Level().IsRefused()) {
    state.SkipWithError(scene.Level().RefusalReason().c_str());
    return;
  }
  for (auto _ : state) scene.FillList();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FillListBoard)->RangeMultiplier(2)->Range(6, 48)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_FillGridBoard(benchmark::State& state) {
  BoardScene scene;
  scene.Use(GridLevel(static_cast<int>(state.range(0))));
  if (scene.Level().IsRefused()) {
    state.SkipWithError(scene.Level().RefusalReason().c_str());
    return;
  }
  for (auto _ : state) scene.FillGrid();
  state.SetComplexityN(state.range(0) * state.range(0));
}
BENCHMARK(BM_FillGridBoard)->DenseRange(4, 12, 4)->Unit(benchmark::kMicrosecond)->Complexity();

// Handing out every copy of a pool whose copies are all free, in the order made, as refilling a
// board does, with far more copies than any level needs.
void BM_PoolHandOut(benchmark::State& state) {
  engine::Engine engine(std::make_unique<engine::SimulatedClock>(60));
  engine::Log::SetEnabled(false);
  engine::Engine::RegisterScene("PoolBench", [](engine::Scene&) {});
  engine.LoadSceneNow("PoolBench");
  GameObject* board = engine::CreateUIObject("board");
  GameObject* cell = engine::CreateUIObject("cell", board);
  cell->SetActive(false);
  GameObject* row = engine::CreateUIObject("row", board);
  const int copies = static_cast<int>(state.range(0));
  Vellum::ObjectPool pool(cell, copies, Vellum::ObjectPool::CreatePoolContainer(board->transform(), "pool"));
  for (auto _ : state) {
    for (int i = 0; i < copies; ++i) benchmark::DoNotOptimize(pool.GetObject(row->transform()));
    state.PauseTiming();
    pool.ReturnAllObjectsToPool();
    state.ResumeTiming();
  }
  state.SetComplexityN(copies);
  engine.Shutdown();
}
BENCHMARK(BM_PoolHandOut)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
