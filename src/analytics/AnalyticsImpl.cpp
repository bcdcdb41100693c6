// Fan-out of one event to the drivers.
#include "analytics/AnalyticsImpl.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "analytics/FailureReport.h"
#include "engine/core/TypeName.h"

namespace CoreModule::Analytics {

void AnalyticsImpl::action(const AnalyticsEvent& event) {
  for (const std::unique_ptr<MonitoringDriver>& driver : drivers) {
    try {
      driver->action(event);
    } catch (...) {
      const MonitoringDriver& failed = *driver;
      ReportFailure("[AnalyticsImpl] " + engine::TypeName(typeid(failed)) + " failed on the event \"" +
                        event.EventID() + "\"",
                    std::current_exception());
    }
  }
}

}  // namespace CoreModule::Analytics
