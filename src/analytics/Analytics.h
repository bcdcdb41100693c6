// The dispatcher's interface: what AnalyticsManager hands every event to.
#pragma once

#include "analytics/AnalyticsEvent.h"

namespace CoreModule::Analytics {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void action(const AnalyticsEvent& event) = 0;
  virtual void track(const AnalyticsEvent& event) = 0;
};

}  // namespace CoreModule::Analytics
