// A frame of play on the full game screen: a finger dragging across a 7-letter wheel (one pointer
// event a frame) while a 10x10 crossword reveals a word (a new word every 40 frames). Measured
// apart: the frame's update and layout, and its software render at 540x960.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/GameScreenLayout.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/TextAssets.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/input/EventSystem.h"
#include "framework/Sound/SoundManager.h"
#include "game/Board/WordBoardGrid.h"
#include "game/Board/WordBoardList.h"
#include "game/Counters/CountersLayout.h"
#include "game/Data/ActiveLevel.h"
#include "game/Data/LevelSaveData.h"
#include "game/Wheel/LetterUI.h"
#include "game/Wheel/LetterWheel.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Two five-letter words across in each of the ten rows: every cell of the 10x10 grid is used.
std::string TenByTenLevel() {
  std::string words;
  std::string word = "AINST";
  for (int r = 0; r < 10; ++r) {
    for (int c : {0, 5}) {
      words += std::string(words.empty() ? "" : ",") + "{\"word\":\"" + word + "\",\"vertical\":false,\"rowIndex\":" +
               std::to_string(r) + ",\"colIndex\":" + std::to_string(c) + "}";
      std::next_permutation(word.begin(), word.end());
    }
  }
  return "{\"id\":\"bench\",\"type\":0,\"letters\":\"SATINWO\",\"rowCount\":10,\"colCount\":10,\"words\":[" + words +
         "]}";
}

class GameFrameScene {
 public:
  GameFrameScene() : engine_(std::make_unique<engine::SimulatedClock>(60)) {
    engine::Log::SetEnabled(false);
    engine::Canvas::SetScreenPixels(540, 960);
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::AudioSystem::UseNullBackend();
    engine::Engine::RegisterScene("GameFrameBench", [](engine::Scene&) {});
    engine_.LoadSceneNow("GameFrameBench");
    events_ = &engine::EventSystem::Install(engine_);
    engine::UiSystem::Install(engine_);
    // The game's scene has its sound manager; without one, every selected letter looks for it.
    GameObject::Create("SoundManager")->AddComponent<Tamsk::SoundManager>();

    GameObject* canvas = engine::CreateCanvas("Canvas");
    GameObject* screen = engine::CreateUIObject("game", canvas);
    static_cast<engine::RectTransform*>(screen->transform())->Stretch();
    parts_ = app::BuildGameScreenContent(screen, 210);
    Vellum::BuildCoinCounter(canvas);
    parts_.wordBoardList->gameObject()->SetActive(false);

    pack_.color = engine::Color(0.36f, 0.42f, 0.75f);
    level_.packInfo = &pack_;
    level_.levelData = std::make_shared<Vellum::LevelData>(TenByTenLevel(), "bench");
    parts_.wordBoardGrid->Initialize();
    parts_.letterWheel->Initialize();
    parts_.letterWheel->Setup(level_);
    ResetBoard();
    engine_.StepFor(0.5);
  }

  // One frame: the next pointer event, and every 40 frames the next word revealed.
  void Step() {
    auto& tiles = parts_.letterWheel->LetterUIs();
    Vector2 at = engine::WorldToScreen(tiles[pointer_ % tiles.size()]->RectT()->TransformPoint({0, 0}));
    if (pointer_ % tiles.size() == 0) events_->PointerDown(at);
    else if (pointer_ % tiles.size() == tiles.size() - 1) events_->PointerUp(at);
    else events_->PointerMove(at);
    ++pointer_;
    if (frame_++ % 40 == 0) {
      const auto& words = level_.levelData->Words();
      if (nextWord_ == words.size()) ResetBoard();
      parts_.wordBoardGrid->ShowWord(words[nextWord_++]);
    }
    engine_.Step();
  }

  void Render(engine::SdlRenderer& renderer) { engine::CanvasDrawer::Draw(renderer); }
  size_t CellCount() const { return parts_.wordBoardGrid->CellPlacements().size(); }

 private:
  void ResetBoard() {
    level_.levelSaveData = std::make_shared<Vellum::LevelSaveData>(*level_.levelData);
    parts_.wordBoardGrid->Setup(level_);
    nextWord_ = 0;
  }

  engine::Engine engine_;
  engine::EventSystem* events_ = nullptr;
  app::GameScreenParts parts_;
  Vellum::PackInfo pack_;
  Vellum::ActiveLevel level_;
  size_t nextWord_ = 0;
  size_t pointer_ = 0;
  int frame_ = 0;
};

void BM_GameFrameUpdateAndLayout(benchmark::State& state) {
  GameFrameScene scene;
  for (auto _ : state) scene.Step();
  state.counters["cells"] = static_cast<double>(scene.CellCount());
}
BENCHMARK(BM_GameFrameUpdateAndLayout)->Unit(benchmark::kMicrosecond);

void BM_GameFrameSoftwareRender(benchmark::State& state) {
  GameFrameScene scene;
  auto renderer = engine::SdlRenderer::Software(540, 960);
  for (auto _ : state) {
    state.PauseTiming();
    scene.Step();
    state.ResumeTiming();
    scene.Render(*renderer);
  }
}
BENCHMARK(BM_GameFrameSoftwareRender)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
