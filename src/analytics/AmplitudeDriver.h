// The product-analytics back end: every event meant for it, with its parameters as properties.
#pragma once

#include "analytics/MonitoringDriver.h"

namespace CoreModule::Analytics {

class AmplitudeDriver : public MonitoringDriver {
 public:
  // Drops the event while the client has not started or when the event is not meant for it.
  void action(const AnalyticsEvent& event) override;
};

}  // namespace CoreModule::Analytics
