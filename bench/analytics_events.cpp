// One level-start report (its milestone event and the level event) through the installed
// dispatcher to both back ends, each appending its JSON line to its file in a temporary data
// folder; and the same with no dispatcher installed, the cost of a report sent too early.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analytics/AmplitudeController.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/ApplicationAnalyticsInitializer.h"
#include "analytics/MonitoringActions.h"
#include "config/FirebaseController.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace {

using namespace CoreModule::Analytics;

std::string MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-bench-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  return mkdtemp(buffer.data()) ? std::string(buffer.data()) : std::string();
}

void BM_LevelStartToBothBackEnds(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  const std::string folder = MakeTempFolder();
  engine::DataFolder::SetPath(folder);
  {
    engine::Engine engine(std::make_unique<engine::SimulatedClock>(60));
    engine::Engine::RegisterScene("Bench", [](engine::Scene&) {});
    engine.LoadSceneNow("Bench");
    Utility::FirebaseController::InitializeFirebase();
    engine.Step();
    engine::GameObject* object = engine::GameObject::Create("AppInitializer");
    object->AddComponent<AmplitudeController>()->Init();
    object->AddComponent<ApplicationAnalyticsInitializer>()->SetupAnalyticsManager();
    for (auto _ : state) MonitoringActions::LevelStart(5);
    state.SetItemsProcessed(state.iterations() * 2);
    AnalyticsManager::GetInstance().Init(nullptr);
    engine.Shutdown();
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  engine::DataFolder::SetPath("");
}
BENCHMARK(BM_LevelStartToBothBackEnds);

void BM_LevelStartBeforeTheDispatcher(benchmark::State& state) {
  AnalyticsManager::GetInstance().Init(nullptr);
  for (auto _ : state) MonitoringActions::LevelStart(5);
}
BENCHMARK(BM_LevelStartBeforeTheDispatcher);

}  // namespace

BENCHMARK_MAIN();
