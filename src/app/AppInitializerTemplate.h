// The resource "AppInitializer": the start-up object with the services that live as long as it.
#pragma once

#include "engine/core/GameObject.h"

namespace app {

// Builds the template on root. The one place a layer adds a component the start-up carries.
void BuildAppInitializerTemplate(engine::GameObject& root);

}  // namespace app
