// The splash scene's installer: the splash needs nothing injected, so it binds nothing.
#pragma once

#include "engine/core/DiContainer.h"

namespace app {

class SplashInstaller : public engine::Installer {
  ENGINE_COMPONENT(SplashInstaller)

 public:
  void InstallBindings(engine::DiContainer&) override {}
};

}  // namespace app
