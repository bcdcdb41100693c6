// The dispatcher: hands each event to every driver in list order, synchronously. No queue and no
// retry: an event is delivered during the call or lost.
#pragma once

#include <memory>
#include <vector>

#include "analytics/Analytics.h"
#include "analytics/MonitoringDriver.h"

namespace CoreModule::Analytics {

class AnalyticsImpl : public Analytics {
 public:
  using DriverList = std::vector<std::unique_ptr<MonitoringDriver>>;

  // The installer adds to this list; empty when made.
  DriverList& Drivers() { return drivers; }

  // Every driver gets the event, even after one before it threw; a failure is reported to the
  // crash reporter and logged, never passed back to the sender.
  void action(const AnalyticsEvent& event) override;
  void track(const AnalyticsEvent& event) override { action(event); }

 private:
  DriverList drivers;
};

}  // namespace CoreModule::Analytics
