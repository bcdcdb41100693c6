// Handing events to the product-analytics client.
#include "analytics/AmplitudeDriver.h"

#include "analytics/AmplitudeController.h"
#include "sdk/product_analytics/ProductAnalytics.h"

namespace CoreModule::Analytics {

void AmplitudeDriver::action(const AnalyticsEvent& event) {
  if (!AmplitudeController::IsAmplitudeAvailable || !event.isForAmplitupe()) return;
  // Always with a map, empty when the event has no parameters.
  sdk::product_analytics::EventProperties properties;
  if (event.Parameters()) {
    for (const auto& [key, value] : *event.Parameters()) properties.emplace_back(key, value);
  }
  sdk::product_analytics::ProductAnalytics::Instance().LogEvent(event.EventID(), properties);
}

}  // namespace CoreModule::Analytics
