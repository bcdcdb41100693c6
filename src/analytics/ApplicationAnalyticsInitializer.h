// Installs the analytics dispatcher with its two back ends, app services first, on the start-up
// object. Events sent before it runs are dropped.
#pragma once

#include "engine/core/Component.h"

namespace CoreModule::Analytics {

class ApplicationAnalyticsInitializer : public engine::Component {
  ENGINE_COMPONENT(ApplicationAnalyticsInitializer)

 public:
  void SetupAnalyticsManager();
  void Init() { SetupAnalyticsManager(); }
};

}  // namespace CoreModule::Analytics
