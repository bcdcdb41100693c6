// The process's analytics entry point.
#include "analytics/AnalyticsManager.h"

#include "engine/core/ProcessState.h"

namespace CoreModule::Analytics {

AnalyticsManager& AnalyticsManager::GetInstance() {
  // A new process has no dispatcher.
  static engine::ProcessLocal<AnalyticsManager> instance;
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
