// One frame with 500 running tweens (position, scale, colour and alpha on 500 elements).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "framework/UI/UIAnimation.h"

namespace {

// A Graphic with nothing added, so that the colour tweens have a component to act on.
struct Swatch : engine::Graphic {
  ENGINE_COMPONENT(Swatch)
};

// Builds the elements and starts their tweens before the timed loop, so each measured iteration is
// one engine step and none of the set-up.
void BM_FrameWith500Tweens(benchmark::State& state) {
  using Tamsk::UIAnimation;
  engine::Engine engine(std::make_unique<engine::SimulatedClock>(60));
  engine::Engine::RegisterScene("Bench", [](engine::Scene&) {});
  engine.LoadSceneNow("Bench");
  for (int i = 0; i < 500; ++i) {
    engine::GameObject* o = engine::CreateUIObject("tweened" + std::to_string(i));
    auto* rt = dynamic_cast<engine::RectTransform*>(o->transform());
    UIAnimation* tween = nullptr;
    // Reverse loops never finish, so every tween runs in every measured frame.
    switch (i % 4) {
      case 0: tween = UIAnimation::PositionX(rt, 0, 300, 1.0f); break;
      case 1: tween = UIAnimation::ScaleY(rt, 1, 1.5f, 0.7f); break;
      case 2:
        tween = UIAnimation::Color(o->AddComponent<Swatch>(), engine::Color(1, 0, 0, 1),
                                   engine::Color(0, 0, 1, 0.5f), 0.9f);
        break;
      case 3: tween = UIAnimation::Alpha(o, 1, 0, 0.8f); break;
    }
    // Kinds repeat every 4 elements and easing every 3, so each kind gets both styles: elements 0,
    // 9, 6 and 3 ease out with kinds 0, 1, 2 and 3. In all 167 of the 500 ease out.
    tween->style = (i % 3 == 0) ? UIAnimation::Style::EaseOut : UIAnimation::Style::Linear;
    tween->loopType = UIAnimation::LoopType::Reverse;
    tween->Play();
  }
  // One step outside the timing keeps the first frame's work out of the results.
  engine.Step();
  for (auto _ : state) engine.Step();
  // A literal, not a count of live tweens: change it together with the loop bound above.
  state.counters["tweens"] = 500;
}
BENCHMARK(BM_FrameWith500Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
