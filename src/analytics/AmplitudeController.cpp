// Starting the product-analytics client.
#include "analytics/AmplitudeController.h"

#include <exception>

#include "analytics/FailureReport.h"
#include "engine/core/ProcessState.h"
#include "sdk/common/SdkSettings.h"
#include "sdk/product_analytics/ProductAnalytics.h"

namespace CoreModule::Analytics {
namespace {

// Reads the API key from the SDK settings, starts the product-analytics client with it and raises
// the flag that AmplitudeDriver tests before it hands over an event.
const engine::Registration availableReset = engine::ProcessState::RegisterField(AmplitudeController::IsAmplitudeAvailable);

}  // namespace

std::string AmplitudeController::APP_KEY() { return sdk::SdkSettings::GetString(ApiKeySetting, PlaceholderApiKey); }

void AmplitudeController::Init() {
  try {
    sdk::product_analytics::ProductAnalytics& client = sdk::product_analytics::ProductAnalytics::Instance();
    client.SetLogging(true);
    client.Start(APP_KEY());
    // Set last: if a call above throws, this line is skipped and the driver goes on dropping
    // events.
    IsAmplitudeAvailable = true;
  } catch (...) {
    ReportFailure("[AmplitudeController] The product analytics could not start; its events are dropped this run",
                  std::current_exception());
  }
}

}  // namespace CoreModule::Analytics
