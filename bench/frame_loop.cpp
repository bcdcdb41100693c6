// One frame of 1,000 objects with a per-frame update and 1,000 suspended routines.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

namespace {

struct Spinner : engine::Component {
  ENGINE_COMPONENT(Spinner)
  float angle = 0;
  // A single addition, so a frame's time goes almost wholly to the engine reaching 1,000 updates.
  void Update() override { angle += 1.5f; }
};

struct Waiter : engine::Component {
  ENGINE_COMPONENT(Waiter)
  static engine::Routine Wait() { co_await engine::WaitForSeconds(1e9); }
  // The wait is 1e9 seconds, over thirty years, so the routine stays suspended through the whole
  // run.
  void Start() override { StartRoutine(Wait()); }
};

void BM_FrameWithObjectsAndRoutines(benchmark::State& state) {
  engine::Engine engine(std::make_unique<engine::SimulatedClock>(60));
  engine::Engine::RegisterScene("Bench", [](engine::Scene&) {
    for (int i = 0; i < 1000; ++i) {
      std::string name = "o";  // appended: GCC 12 warns falsely (-Wrestrict) on "o" + std::to_string(i)
      name += std::to_string(i);
      auto* o = engine::GameObject::Create(name);
      o->AddComponent<Spinner>();
      o->AddComponent<Waiter>();
    }
  });
  engine.LoadSceneNow("Bench");
  // One step outside the timed loop keeps the first frame's one-off work out of the measurement.
  engine.Step();
  for (auto _ : state) engine.Step();
  // Read after the timed frames: one Waiter on each of 1,000 objects starts one routine, so a
  // count under 1,000 means the frames carried fewer suspended routines than intended.
  state.counters["routines"] = static_cast<double>(engine.Routines().Count());
}
BENCHMARK(BM_FrameWithObjectsAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
