// One analytics back end, as the dispatcher sees it.
#pragma once

#include "analytics/AnalyticsEvent.h"

namespace CoreModule::Analytics {

class MonitoringDriver {
 public:
  virtual ~MonitoringDriver() = default;
  // May throw: the dispatcher catches it, so a failing back end never reaches the sender.
  virtual void action(const AnalyticsEvent& event) = 0;
};

}  // namespace CoreModule::Analytics
