// The one entry point of every analytics report. Until a dispatcher is installed, events are
// dropped without a word: the start-up installs it a few frames in, and what is sent before that
// is not kept for later.
#pragma once

#include <memory>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsEvent.h"
#include "engine/core/ProcessState.h"

namespace CoreModule::Analytics {

class AnalyticsManager {
 public:
  // The process's manager, made on the first call. Main thread only.
  static AnalyticsManager& GetInstance();

  // Installs the dispatcher, replacing any earlier one (nullptr: none, so events are dropped).
  void Init(std::shared_ptr<::CoreModule::Analytics::Analytics> dispatcher);
  // The installed dispatcher, or null.
  const std::shared_ptr<::CoreModule::Analytics::Analytics>& Analytics() const { return analytics; }

  // Hands the event to the installed dispatcher of the process's manager, or drops it.
  static void fireEvent(const AnalyticsEvent& event);

 private:
  friend class engine::ProcessLocal<AnalyticsManager>;
  AnalyticsManager() = default;

  std::shared_ptr<::CoreModule::Analytics::Analytics> analytics;
};

}  // namespace CoreModule::Analytics
