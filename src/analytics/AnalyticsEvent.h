// One analytics report: its kind, its name and, optionally, string parameters in the order the
// sender added them. The sender owns it; the dispatcher and the back ends only read it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CoreModule::Analytics {

// Parameters as the sender added them. Both back ends report them in this order, so a list
// rather than a sorted map.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsEvent {
 public:
  // Travels with the event; no back end reads it.
  enum class Type { SCREEN = 0, EVENT = 1, ACTION = 2 };

  AnalyticsEvent(Type type, std::string id, AnalyticsParameters parameters);
  AnalyticsEvent(Type type, std::string id);
  AnalyticsEvent(Type type, std::string id, bool isForAmplitupe);
  AnalyticsEvent(Type type, std::string id, AnalyticsParameters parameters, bool isForAmplitupe);

  // Whether the product-analytics back end takes the event.
  bool isForAmplitupe() const { return _IsForAmplitupe; }
  void isForAmplitupe(bool value) { _IsForAmplitupe = value; }
  Type EventType() const { return type; }
  const std::string& EventID() const { return id; }
  // Absent (not merely empty) for an event made without parameters.
  const std::optional<AnalyticsParameters>& Parameters() const { return parameters; }

 private:
  bool _IsForAmplitupe = true;
  Type type;
  std::string id;
  std::optional<AnalyticsParameters> parameters;
};

const char* ToString(AnalyticsEvent::Type type);

}  // namespace CoreModule::Analytics
