// The app-services analytics stand-in: events with string parameters, user properties and the
// collection switch. Every call is recorded for tests, and every event and property is appended as
// one JSON line to "analytics_app_services.jsonl" in the data folder, parameters in the order given.
#pragma once

#include <string>
#include <vector>

namespace sdk::app_services {

struct Parameter {
  std::string name;
  std::string value;
};

struct AnalyticsCall {
  enum class Kind { Event, UserProperty, CollectionEnabled };
  Kind kind = Kind::Event;
  std::string name;                  // event or property name
  std::vector<Parameter> parameters;  // an event's, in the order given
  bool hasParameters = false;         // logged with a list (possibly empty) rather than by name alone
  std::string value;                  // a property's value
  bool enabled = false;               // the collection switch
};

class Analytics {
 public:
  static constexpr const char* FileName = "analytics_app_services.jsonl";

  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
  static void SetUserProperty(const std::string& name, const std::string& value);

  // Everything asked since the last reset, in order.
  static const std::vector<AnalyticsCall>& Calls();
  static bool CollectionEnabled();
};

}  // namespace sdk::app_services
