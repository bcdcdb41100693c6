// The attribution start.
#include "services/TenjinController.h"

#include <exception>

#include "engine/core/Log.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/common/SdkSettings.h"

namespace Utility::Attribution {

// Runs the key lookup, the store type and the connect in one try block, so a std::exception from
// any step skips the rest and does not reach the engine callback that called it.
void TenjinController::TenjinConnect() {
  try {
    sdk::attribution::Attribution& instance =
        sdk::attribution::Attribution::GetInstance(sdk::SdkSettings::GetString(ApiKeySetting, PlaceholderApiKey));
    instance.SetAppStoreType(sdk::attribution::AppStoreType::GooglePlay);
    instance.Connect();
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("[TenjinController] ") + e.what());
  }
}

}  // namespace Utility::Attribution
