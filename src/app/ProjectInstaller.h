// The project's installer: it binds nothing; it stands where bindings every scene shares would go.
#pragma once

#include "engine/core/DiContainer.h"

namespace app {

class ProjectInstaller : public engine::Installer {
  ENGINE_COMPONENT(ProjectInstaller)

 public:
  void InstallBindings(engine::DiContainer&) override {}
};

}  // namespace app
