// The process's analytics entry point.
#include "analytics/AnalyticsManager.h"

namespace CoreModule::Analytics {

AnalyticsManager& AnalyticsManager::GetInstance() {
  // Never destroyed: a report sent while static objects end must still find a manager.
  static AnalyticsManager* instance = new AnalyticsManager();
  return *instance;
}

void AnalyticsManager::Init(std::shared_ptr<::CoreModule::Analytics::Analytics> dispatcher) {
  analytics = std::move(dispatcher);
}

void AnalyticsManager::fireEvent(const AnalyticsEvent& event) {
  // Held for the call, so a dispatcher replaced during delivery lives until it returns.
  std::shared_ptr<::CoreModule::Analytics::Analytics> dispatcher = GetInstance().analytics;
  if (!dispatcher) return;
  dispatcher->track(event);
}

}  // namespace CoreModule::Analytics
