// The event record's constructors.
#include "analytics/AnalyticsEvent.h"

namespace CoreModule::Analytics {

// Builds the event record and names its kinds. A constructor without parameters leaves them
// absent, and one without the flag leaves the event meant for product analytics.
AnalyticsEvent::AnalyticsEvent(Type type, std::string id, AnalyticsParameters parameters)
    : type(type), id(std::move(id)), parameters(std::move(parameters)) {}

AnalyticsEvent::AnalyticsEvent(Type type, std::string id) : type(type), id(std::move(id)) {}

// A bare {} as the third argument selects this overload with false, not the one taking parameters;
// pass AnalyticsParameters{} for an empty list.
AnalyticsEvent::AnalyticsEvent(Type type, std::string id, bool isForAmplitupe)
    : _IsForAmplitupe(isForAmplitupe), type(type), id(std::move(id)) {}

AnalyticsEvent::AnalyticsEvent(Type type, std::string id, AnalyticsParameters parameters, bool isForAmplitupe)
    : _IsForAmplitupe(isForAmplitupe), type(type), id(std::move(id)), parameters(std::move(parameters)) {}

const char* ToString(AnalyticsEvent::Type type) {
  switch (type) {
    case AnalyticsEvent::Type::SCREEN: return "SCREEN";
    case AnalyticsEvent::Type::EVENT: return "EVENT";
    case AnalyticsEvent::Type::ACTION: return "ACTION";
  }
  return "?";
}

}  // namespace CoreModule::Analytics
