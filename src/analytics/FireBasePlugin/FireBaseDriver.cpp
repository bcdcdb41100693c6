// Handing events to the app-services analytics.
#include "analytics/FireBasePlugin/FireBaseDriver.h"

#include <string>
#include <vector>

#include "config/FirebaseController.h"
#include "engine/core/Log.h"
#include "sdk/app_services/Analytics.h"

namespace CoreModule::Analytics::FireBasePlugin {

void FireBaseDriver::action(const AnalyticsEvent& event) {
  if (!Utility::FirebaseController::IsFirebaseAvailable()) return;
  if (!isFirebaseAppInitialized) {
    // Marked only once the switch has gone through: a switch that failed is tried again with the
    // next event instead of leaving collection off for the rest of the run.
    AppInitializingOnInitialized(true);
    isFirebaseAppInitialized = true;
  }
  if (!event.Parameters()) {
    sdk::app_services::Analytics::LogEvent(event.EventID());
    engine::Log::Info("<color=red>sendFirebaseEvent: </color>" + event.EventID());
    return;
  }
  std::vector<sdk::app_services::Parameter> parameters;
  std::string text;
  for (const auto& [key, value] : *event.Parameters()) {
    parameters.push_back({key, value});
    text += key + "=" + value + ", ";
  }
  sdk::app_services::Analytics::LogEvent(event.EventID(), parameters);
  engine::Log::Info("sendFirebaseEvent:" + event.EventID() + ", " + text);
}

void FireBaseDriver::AppInitializingOnInitialized(bool initialized) {
  if (initialized) sdk::app_services::Analytics::SetAnalyticsCollectionEnabled(true);
}

}  // namespace CoreModule::Analytics::FireBasePlugin
