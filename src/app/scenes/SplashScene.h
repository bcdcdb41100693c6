// The first scene, "Splash": the game's title over the forest while the start-up runs.
#pragma once

#include "engine/core/Scene.h"

namespace app {

void BuildSplashScene(engine::Scene& scene);

}  // namespace app
