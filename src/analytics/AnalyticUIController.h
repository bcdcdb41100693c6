// Knows the scene's screen and popup monitors and answers which screen is on top once one goes
// away: an open popup first, else the topmost visible screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace CoreModule::Analytics {

class AnalyticUIController : public engine::Component {
  ENGINE_COMPONENT(AnalyticUIController)

 public:
  AnalyticUIController() = default;

  // The screens' monitors, bottom to top, and the popups' monitors in the order they are asked.
  std::vector<engine::Ref<AnalyticScreen>> analyticScreens;
  std::vector<engine::Ref<AnalyticScreen>> popupScreens;

  std::optional<std::string> GetActualScreenName(MonitoringScreen leaving) const;

 protected:
  void Awake() override;
};

}  // namespace CoreModule::Analytics
