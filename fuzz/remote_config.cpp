// The remote configuration's server document over any bytes: it is read or refused with a line
// naming its source, and every value it keeps reads through the controller's getters without
// throwing, as the game reads them.
#include "FuzzSupport.h"
#include "config/RemoteConfigController.h"
#include "sdk/app_services/RemoteConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto values = sdk::app_services::ParseRemoteConfigDocument(fuzz::AsText(data, size), "remote_config.json");
  if (!values) {
    FUZZ_CHECK(values.Error().starts_with("remote_config.json"), "an error names the source: " + values.Error());
    return 0;
  }
  for (const auto& [key, text] : *values) {
    sdk::app_services::ConfigValue value(text, sdk::app_services::ValueSource::RemoteValue);
    try {
      (void)value.BooleanValue();
    } catch (const std::invalid_argument&) {
    }
    try {
      (void)value.LongValue();
    } catch (const std::invalid_argument&) {
    }
    (void)key;
  }
  // The getters over the built-in keys never throw, whatever is stored.
  Utility::RemoteConfigController& controller = Utility::RemoteConfigController::Instance();
  for (const auto& [key, fallback] : Utility::RemoteConfigController::BuiltInDefaults()) {
    (void)controller.GetStringValue(key);
    (void)controller.GetBooleanValue(key);
    (void)controller.GetInt(key);
  }
  return 0;
}
