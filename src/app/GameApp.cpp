// Runs the frame loop on the game's scenes until quit or the time limit.
#include "app/GameApp.h"

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TextAssets.h"

namespace app {

int GameApp::Run() {
  if (!options_.dataDir.empty()) engine::DataFolder::SetPath(options_.dataDir);
  if (!options_.assetsDir.empty()) engine::TextAssets::SetRoot(options_.assetsDir);
  if (options_.seed) engine::Random::InitState(*options_.seed);

  std::unique_ptr<engine::Clock> clock;
  if (options_.fixedFps > 0) clock = std::make_unique<engine::SimulatedClock>(options_.fixedFps);
  else clock = std::make_unique<engine::RealClock>();
  engine::Engine engine(std::move(clock));
  engine::Engine::RegisterScene("Main_Grid", [](engine::Scene&) {});
  engine.LoadSceneNow("Main_Grid");
  // Without a window there is nothing to close, so a headless run needs a limit.
  double limit = options_.seconds;
  if (options_.headless && limit < 0) limit = 10;
  engine.Run(limit);
  engine.Shutdown();
  return 0;
}

}  // namespace app
