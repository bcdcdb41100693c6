// Fan-out of one event to the drivers.
#include "analytics/AnalyticsImpl.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace CoreModule::Analytics {
namespace {

// Passes an event to the drivers one after another on the caller's thread and turns a driver's
// exception into a log entry naming the driver, the event and the cause.
void ReportDriverFailure(const MonitoringDriver& driver, const AnalyticsEvent& event, const std::string& what) {
  engine::Log::Exception("[AnalyticsImpl] " + engine::TypeName(typeid(driver)) + " failed on the event \"" +
                         event.EventID() + "\": " + what);
}

}  // namespace

void AnalyticsImpl::action(const AnalyticsEvent& event) {
  // The try sits inside the loop so that a throw ends one driver's turn, not the loop.
  for (const std::unique_ptr<MonitoringDriver>& driver : drivers) {
    try {
      driver->action(event);
    } catch (const std::exception& e) {
      ReportDriverFailure(*driver, event, e.what());
    } catch (...) {
      ReportDriverFailure(*driver, event, "an exception of unknown type");
    }
  }
}

}  // namespace CoreModule::Analytics
