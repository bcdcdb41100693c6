// Sees every event fired while it lives, for tests: it installs a recording dispatcher in place
// of the installed one and puts the earlier one back when it ends. Like LogCapture for the log.
//
//   CoreModule::Analytics::AnalyticsCapture analytics;
//   ... play ...
//   EXPECT_THAT(analytics.Names(), ElementsAre("action_level_1_start", "action_level_start"));
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsEvent.h"

namespace CoreModule::Analytics {

class AnalyticsCapture {
 public:
  // passThrough: the earlier dispatcher still gets each event after it is recorded.
  explicit AnalyticsCapture(bool passThrough = false);
  ~AnalyticsCapture();
  AnalyticsCapture(const AnalyticsCapture&) = delete;
  AnalyticsCapture& operator=(const AnalyticsCapture&) = delete;

  const std::vector<AnalyticsEvent>& Events() const;
  std::vector<std::string> Names() const;
  // Each event as one line: "NAME" or "NAME {k=v, k=v}" (an empty map reads "NAME {}").
  std::vector<std::string> Lines() const;
  void Clear();

 private:
  class Recorder;
  std::shared_ptr<Recorder> recorder_;
  std::shared_ptr<::CoreModule::Analytics::Analytics> previous_;
};

}  // namespace CoreModule::Analytics
