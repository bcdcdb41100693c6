// The main scene's bindings: its managers and controllers, each the one component of its kind in
// the scene, and the game's own interfaces bound to the components the app puts behind them.
#pragma once

#include "engine/core/DiContainer.h"

namespace app {

class GameInstaller : public engine::Installer {
  ENGINE_COMPONENT(GameInstaller)

 public:
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace app
