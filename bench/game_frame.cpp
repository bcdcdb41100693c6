// A frame of play on the game screen as the player sees it (the pack's picture faded in over the
// home screen's, the top bar with the level's title and the coins, the reward button and the
// banner): a finger dragging across the wheel (one pointer event a frame) while the board reveals
// a word (a new word every 40 frames), on a 10x10 crossword and on the largest list the level
// loader admits (48 words of 8 letters). Measured apart: the frame's update and layout (against
// one frame of the SDL + SDL_ttf floor), and its software render at 540x960, as the game draws a
// changed frame (only the region that changed) and whole, against a frame of SDL's software
// renderer drawing the same full-window picture and a line of text. Floors are timed in the same
// run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Floors.h"
#include "app/scenes/GameScreenLayout.h"
#include "app/scenes/MainGridScene.h"
#include "app/scenes/MenuScreensLayout.h"
#include "app/scenes/RewardAdLayout.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/TextAssets.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Pictures.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/input/EventSystem.h"
#include "framework/Sound/SoundManager.h"
#include "game/Board/WordBoardGrid.h"
#include "game/Board/WordBoardList.h"
#include "game/Counters/CountersLayout.h"
#include "game/Data/ActiveLevel.h"
#include "game/Data/LevelSaveData.h"
#include "game/Wheel/LetterUI.h"
#include "game/Wheel/LetterWheel.h"
#include "menus/UI/UIController.h"
#include "sdk/ad_mediation/AdOverlay.h"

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

// 48 distinct eight-letter words, permutations of the wheel's letters: the loader's largest list.
std::string LargestListLevel() {
  static_assert(Vellum::LevelData::MaxWords == 48 && Vellum::LevelData::MaxLetters == 8);
  std::string words;
  std::string word = "ABCDEFGH";
  for (int i = 0; i < Vellum::LevelData::MaxWords; ++i) {
    words += std::string(words.empty() ? "" : ",") + "{\"word\":\"" + word + "\"}";
    std::next_permutation(word.begin(), word.end());
  }
  return "{\"id\":\"bench\",\"type\":1,\"letters\":\"ABCDEFGH\",\"words\":[" + words + "]}";
}

enum class Board { Grid, List };

constexpr const char* kPackBackground = "backgrounds/riverine.png";

double FloorMs() {
  static const double ms = benchfloor::SdlTtfFrameMs();
  return ms;
}
double PictureFloorMs() {
  static const double ms = benchfloor::BackgroundTextFrameMs(std::string(WORDGAME_ASSETS) + "/" + kPackBackground);
  return ms;
}

// Wall time of the timed part of the loop, for the ratio to a floor.
class Stopwatch {
 public:
  void Start() { start_ = std::chrono::steady_clock::now(); }
  void Stop() { total_ += std::chrono::steady_clock::now() - start_; }
  void Report(benchmark::State& state, double floorMs) const {
    const double ms = std::chrono::duration<double, std::milli>(total_).count() / static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorMs;
    if (floorMs > 0) state.counters["vs_floor"] = ms / floorMs;
  }

 private:
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::duration total_{};
};

class GameFrameScene {
 public:
  explicit GameFrameScene(Board board) : board_(board), engine_(std::make_unique<engine::SimulatedClock>(60)) {
    engine::Log::SetEnabled(false);
    engine::Canvas::SetScreenPixels(540, 960);
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::AudioSystem::UseNullBackend();
    engine::Engine::RegisterScene("GameFrameBench", [](engine::Scene&) {});
    engine_.LoadSceneNow("GameFrameBench");
    events_ = &engine::EventSystem::Install(engine_);
    engine::UiSystem::Install(engine_);
    // The game's scene has its sound manager with the board's and wheel's sounds (played on the
    // silent backend); without them, every selected letter looks for its sound and logs.
    auto* sounds = GameObject::Create("SoundManager")->AddComponent<Tamsk::SoundManager>();
    for (const char* id : {"letter-selected", "word-correct", "word-extra", "word-invalid", "word-already-found"}) {
      sounds->soundInfos.push_back({id, engine::AudioClips::Get(std::string("sounds/") + id + ".wav"),
                                    Tamsk::SoundManager::SoundType::SoundEffect});
    }

    GameObject* canvas = engine::CreateCanvas("Canvas");
    // The home screen's picture, and the pack's faded in over it as the menus do.
    auto* menu = GameObject::Create("UIController")->AddComponent<Vellum::UIController>();
    menu->backgroundImage = app::BuildBackground(canvas);
    menu->mainBackgroundSprite = engine::PictureRef("backgrounds/forest.png");
    GameObject* screen = engine::CreateUIObject("game", canvas);
    static_cast<engine::RectTransform*>(screen->transform())->Stretch();
    parts_ = app::BuildGameScreenContent(screen, 210);
    app::BuildGameScreenRewardAdButton(screen, 210);
    app::BuildTopBar(canvas, menu, 210);
    menu->topBarLevelText->text = "LEVEL 1";
    menu->topBarLevelText->GetComponent<engine::CanvasGroup>()->alpha = 1;
    menu->topBarBackButton->GetComponent<engine::CanvasGroup>()->alpha = 1;
    AdMediation::AdOverlay::Build()->ShowBanner(0);
    menu->SetBackground(engine::Pictures::Get(kPackBackground));
    parts_.wordBoardGrid->gameObject()->SetActive(board == Board::Grid);
    parts_.wordBoardList->gameObject()->SetActive(board == Board::List);

    pack_.color = engine::Color(0.36f, 0.42f, 0.75f);
    level_.packInfo = &pack_;
    level_.levelData = std::make_shared<Vellum::LevelData>(
        board == Board::Grid ? TenByTenLevel() : LargestListLevel(), "bench");
    Shown()->Initialize();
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
      Shown()->ShowWord(words[nextWord_++]);
    }
    engine_.Step();
  }

  // As the game draws a changed frame: only where it differs from the frame shown.
  void Render(engine::SdlRenderer& renderer) { engine::CanvasDrawer::DrawIfChanged(renderer, shown_); }
  void RenderWhole(engine::SdlRenderer& renderer) { engine::CanvasDrawer::Draw(renderer); }
  // Letters on the board (a grid's crossing cells counted once for each word).
  size_t CellCount() const {
    size_t cells = 0;
    for (const Vellum::WordData& word : level_.levelData->Words()) cells += static_cast<size_t>(word.Length());
    return cells;
  }

 private:
  Vellum::WordBoard* Shown() const {
    return board_ == Board::Grid ? static_cast<Vellum::WordBoard*>(parts_.wordBoardGrid)
                                 : static_cast<Vellum::WordBoard*>(parts_.wordBoardList);
  }
  void ResetBoard() {
    level_.levelSaveData = std::make_shared<Vellum::LevelSaveData>(*level_.levelData);
    Shown()->Setup(level_);
    nextWord_ = 0;
  }

  Board board_;
  engine::Engine engine_;
  engine::EventSystem* events_ = nullptr;
  app::GameScreenParts parts_;
  Vellum::PackInfo pack_;
  Vellum::ActiveLevel level_;
  size_t nextWord_ = 0;
  size_t pointer_ = 0;
  int frame_ = 0;
  engine::DrawList shown_;
};

void UpdateAndLayout(benchmark::State& state, Board board) {
  FloorMs();
  GameFrameScene scene(board);
  Stopwatch watch;
  watch.Start();
  for (auto _ : state) scene.Step();
  watch.Stop();
  watch.Report(state, FloorMs());
  state.counters["cells"] = static_cast<double>(scene.CellCount());
}

// whole: every frame drawn whole, as after a switch of screens; else as the game draws a frame
// that changed.
void SoftwareRender(benchmark::State& state, Board board, bool whole) {
  PictureFloorMs();
  GameFrameScene scene(board);
  auto renderer = engine::SdlRenderer::Software(540, 960);
  Stopwatch watch;
  for (auto _ : state) {
    state.PauseTiming();
    scene.Step();
    state.ResumeTiming();
    watch.Start();
    if (whole) scene.RenderWhole(*renderer);
    else scene.Render(*renderer);
    watch.Stop();
  }
  watch.Report(state, PictureFloorMs());
}

void BM_GameFrameUpdateAndLayout(benchmark::State& state) { UpdateAndLayout(state, Board::Grid); }
void BM_GameFrameSoftwareRender(benchmark::State& state) { SoftwareRender(state, Board::Grid, false); }
void BM_GameFrameWholeSoftwareRender(benchmark::State& state) { SoftwareRender(state, Board::Grid, true); }
void BM_LargestListFrameUpdateAndLayout(benchmark::State& state) { UpdateAndLayout(state, Board::List); }
void BM_LargestListFrameSoftwareRender(benchmark::State& state) { SoftwareRender(state, Board::List, false); }
void BM_LargestListFrameWholeSoftwareRender(benchmark::State& state) { SoftwareRender(state, Board::List, true); }
BENCHMARK(BM_GameFrameUpdateAndLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameSoftwareRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameFrameWholeSoftwareRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestListFrameUpdateAndLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargestListFrameSoftwareRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestListFrameWholeSoftwareRender)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
