// A frame of play with a finger dragging across a 7-letter wheel: one pointer event per frame
// through the event system (press on a tile, through every tile, lift, again), the strip showing
// the letters. Measured apart: the frame's update and layout, and its software render at 540x960.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/TextAssets.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Texture.h"
#include "engine/ui/input/EventSystem.h"
#include "framework/Sound/SoundManager.h"
#include "game/Data/ActiveLevel.h"
#include "game/Wheel/LetterUI.h"
#include "game/Wheel/LetterWheel.h"
#include "game/Wheel/SelectedLetters.h"
#include "game/Wheel/WheelLayout.h"

namespace {

using engine::GameObject;
using engine::Vector2;

engine::RectTransform* Rt(GameObject* o) { return static_cast<engine::RectTransform*>(o->transform()); }

// The wheel on the game screen, set up for a 7-letter level, with a finger path to replay.
class DragScene {
 public:
  enum class Kind { Down, Move, Up };
  struct Step {
    Kind kind;
    Vector2 screen;
  };

  DragScene() : engine_(std::make_unique<engine::SimulatedClock>(60)) {
    engine::Log::SetEnabled(false);
    engine::Canvas::SetScreenPixels(540, 960);
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::AudioSystem::UseNullBackend();
    engine::Engine::RegisterScene("WheelBench", [](engine::Scene&) {});
    engine_.LoadSceneNow("WheelBench");
    events_ = &engine::EventSystem::Install(engine_);
    engine::UiSystem::Install(engine_);

    auto* sounds = GameObject::Create("SoundManager")->AddComponent<Tamsk::SoundManager>();
    sounds->soundInfos = {{"letter-selected", engine::AudioClips::Get("sounds/letter-selected.wav"),
                           Tamsk::SoundManager::SoundType::SoundEffect, false, 1}};

    GameObject* canvas = engine::CreateCanvas("Canvas");
    GameObject* background = engine::CreateUIObject("backgroundImage", canvas);
    Rt(background)->Stretch();
    auto* picture = background->AddComponent<engine::Image>();
    picture->sprite = engine::Texture::LoadPng("backgrounds/forest.png");
    picture->raycastTarget = false;

    GameObject* strip = Vellum::BuildSelectedLetters(canvas);
    Rt(strip)->SetAnchoredPosition({0, 960 - 1070});
    GameObject* area = Vellum::BuildLetterWheel(canvas);
    Rt(area)->SetAnchoredPosition({0, 960 - 1520});
    wheel_ = area->GetComponentInChildren<Vellum::LetterWheel>();
    wheel_->Initialize();
    engine::Ref<Vellum::SelectedLetters> selected(strip->GetComponent<Vellum::SelectedLetters>());
    pack_.color = engine::Color::FromBytes(62, 142, 65);
    engine::Color packColor = pack_.color;
    wheel_->OnSelectedLettersUpdated.Add([selected, packColor](const std::string& letters) {
      if (selected) selected->SetSelectedLetters(letters, packColor);
    });

    level_.packInfo = &pack_;
    level_.levelData = std::make_shared<Vellum::LevelData>(
        R"({"id":"bench","type":1,"letters":"PLANETS","words":[]})", "bench.json");
    engine::Random::InitState(5);
    wheel_->Setup(level_);

    // Down on the first tile, six steps to each next tile, up on the last: 44 frames a word.
    std::vector<Vector2> tiles;
    for (const auto& ref : wheel_->LetterUIs()) tiles.push_back(ref->RectT()->anchoredPosition());
    path_.push_back({Kind::Down, Screen(tiles[0])});
    for (size_t i = 1; i < tiles.size(); ++i) {
      for (int s = 1; s <= 6; ++s) path_.push_back({Kind::Move, Screen(Vector2::Lerp(tiles[i - 1], tiles[i], s / 6.0f))});
    }
    path_.push_back({Kind::Up, Screen(tiles.back())});
    engine_.StepFor(0.5);
  }
  ~DragScene() {
    engine_.Shutdown();
    engine::TextAssets::SetRoot("");
  }

  // Queues the finger's next event; the next frame dispatches it.
  void NextEvent() {
    const Step& step = path_[next_++ % path_.size()];
    switch (step.kind) {
      case Kind::Down: events_->PointerDown(step.screen); break;
      case Kind::Move: events_->PointerMove(step.screen); break;
      case Kind::Up: events_->PointerUp(step.screen); break;
    }
  }
  engine::Engine& Engine() { return engine_; }
  size_t Selected() const { return wheel_->SelectedLetterUIs().size(); }

 private:
  Vector2 Screen(Vector2 local) const { return engine::WorldToScreen(wheel_->RectT()->TransformPoint(local)); }

  engine::Engine engine_;
  engine::EventSystem* events_ = nullptr;
  Vellum::LetterWheel* wheel_ = nullptr;
  Vellum::PackInfo pack_;
  Vellum::ActiveLevel level_;
  std::vector<Step> path_;
  size_t next_ = 0;
};

// Input dispatch, the wheel's hit test and line, the strip and its layout, tweens: the whole
// frame but its drawing.
void BM_WheelDragUpdateLayout(benchmark::State& state) {
  DragScene scene;
  size_t maxSelected = 0;
  for (auto _ : state) {
    scene.NextEvent();
    scene.Engine().Step();
    maxSelected = std::max(maxSelected, scene.Selected());
  }
  state.counters["maxSelected"] = static_cast<double>(maxSelected);
}
BENCHMARK(BM_WheelDragUpdateLayout)->Unit(benchmark::kMicrosecond);

// The same frames drawn by the software renderer; the line's mesh is rebuilt in the draw.
void BM_WheelDragRender(benchmark::State& state) {
  DragScene scene;
  auto renderer = engine::SdlRenderer::Software(540, 960);
  engine::CanvasDrawer::Stats stats = engine::CanvasDrawer::Draw(*renderer);
  for (auto _ : state) {
    state.PauseTiming();
    scene.NextEvent();
    scene.Engine().Step();
    state.ResumeTiming();
    stats = engine::CanvasDrawer::Draw(*renderer);
  }
  state.counters["graphics"] = stats.graphics;
  state.counters["vertices"] = stats.vertices;
}
BENCHMARK(BM_WheelDragRender)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
