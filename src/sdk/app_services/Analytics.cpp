// The app-services analytics stand-in: records and appends every call.
#include "sdk/app_services/Analytics.h"

#include <stdexcept>

#include "sdk/app_services/AppServicesScript.h"
#include "sdk/app_services/StandInState.h"

namespace sdk::app_services {
namespace {

// Gives each logging call the same path: the scripted outcome is checked first, then an
// AnalyticsCall and a matching JSON line are built and handed to Record. Because the check comes
// first, a scripted exception leaves the list, the file and the collection switch as they were.
// Outcomes of other kinds have no effect here.
void ThrowIfScripted() {
  const Outcome& outcome = Script().analytics;
  if (outcome.kind == Outcome::Kind::Exception) throw std::runtime_error(outcome.error);
}

void Record(AnalyticsCall call, nlohmann::ordered_json line) {
  State().analyticsCalls.push_back(std::move(call));
  State().analyticsFile.Append(line);
}

}  // namespace

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
  ThrowIfScripted();
  State().collectionEnabled = enabled;
  AnalyticsCall call;
  call.kind = AnalyticsCall::Kind::CollectionEnabled;
  call.enabled = enabled;
  Record(std::move(call), {{"collection_enabled", enabled}});
}

void Analytics::LogEvent(const std::string& name) {
  ThrowIfScripted();
  AnalyticsCall call;
  call.name = name;
  Record(std::move(call), {{"event", name}});
}

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  ThrowIfScripted();
  // Starts as an object so that an empty list is written as {} rather than null.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  // Keys are unique in the JSON but not in the recorded call: a=1, b=2, a=3 is written as a=3,
  // b=2, while call.parameters keeps all three.
  for (const Parameter& p : parameters) values[p.name] = p.value;
  AnalyticsCall call;
  call.name = name;
  call.parameters = parameters;
  // Set even for an empty list, which is what tells this overload's record from the name-only one.
  call.hasParameters = true;
  Record(std::move(call), {{"event", name}, {"parameters", values}});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
  ThrowIfScripted();
  AnalyticsCall call;
  call.kind = AnalyticsCall::Kind::UserProperty;
  call.name = name;
  call.value = value;
  Record(std::move(call), {{"user_property", name}, {"value", value}});
}

const std::vector<AnalyticsCall>& Analytics::Calls() { return State().analyticsCalls; }
bool Analytics::CollectionEnabled() { return State().collectionEnabled; }

}  // namespace sdk::app_services
