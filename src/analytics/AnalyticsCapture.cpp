// A recording dispatcher for tests.
#include "analytics/AnalyticsCapture.h"

#include "analytics/AnalyticsManager.h"

namespace CoreModule::Analytics {

// Records events by standing in for the installed dispatcher. The constructor keeps the earlier
// dispatcher and installs a Recorder, AnalyticsManager then hands each event to the Recorder's
// track, and the destructor puts the earlier one back. The accessors read the Recorder's list.
class AnalyticsCapture::Recorder : public ::CoreModule::Analytics::Analytics {
 public:
  Recorder(std::shared_ptr<::CoreModule::Analytics::Analytics> next) : next_(std::move(next)) {}
  void action(const AnalyticsEvent& event) override {
    // A copy, since the sender's event may be gone by the time a test reads the list.
    events.push_back(event);
    if (next_) next_->track(event);
  }
  void track(const AnalyticsEvent& event) override { action(event); }

  std::vector<AnalyticsEvent> events;

 private:
  std::shared_ptr<::CoreModule::Analytics::Analytics> next_;
};

AnalyticsCapture::AnalyticsCapture(bool passThrough) : previous_(AnalyticsManager::GetInstance().Analytics()) {
  recorder_ = std::make_shared<Recorder>(passThrough ? previous_ : nullptr);
  AnalyticsManager::GetInstance().Init(recorder_);
}

AnalyticsCapture::~AnalyticsCapture() {
  // A dispatcher installed while the capture lived (the start-up's own) stays; only ours goes.
  if (AnalyticsManager::GetInstance().Analytics() == recorder_) AnalyticsManager::GetInstance().Init(previous_);
}

// The live list, not a snapshot: later events are added to it and Clear empties it.
const std::vector<AnalyticsEvent>& AnalyticsCapture::Events() const { return recorder_->events; }

std::vector<std::string> AnalyticsCapture::Names() const {
  std::vector<std::string> names;
  for (const AnalyticsEvent& event : recorder_->events) names.push_back(event.EventID());
  return names;
}

std::vector<std::string> AnalyticsCapture::Lines() const {
  std::vector<std::string> lines;
  for (const AnalyticsEvent& event : recorder_->events) {
    std::string line = event.EventID();
    // Parameters a=1 and b=2 on the event X give "X {a=1, b=2}"; without parameters the line stays
    // "X".
    if (event.Parameters()) {
      line += " {";
      bool first = true;
      for (const auto& [key, value] : *event.Parameters()) {
        if (!first) line += ", ";
        first = false;
        line += key + "=" + value;
      }
      line += "}";
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void AnalyticsCapture::Clear() { recorder_->events.clear(); }

}  // namespace CoreModule::Analytics
