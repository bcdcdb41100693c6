// Starts the product-analytics client on the start-up object. Until it has started, and for the
// whole run when it could not, the product-analytics driver drops every event.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace CoreModule::Analytics {

class AmplitudeController : public engine::Component {
  ENGINE_COMPONENT(AmplitudeController)

 public:
  // The setting that holds the API key, and the placeholder that stands in for a project's key.
  static constexpr const char* ApiKeySetting = "product_analytics_api_key";
  static constexpr const char* PlaceholderApiKey = "00000000000000000000000000000000";

  // True once the client has started; never set back.
  static inline bool IsAmplitudeAvailable = false;

  // The API key: 32 lower-case hexadecimal characters, from the SDK settings.
  static std::string APP_KEY();

  // Starts the client with its logging on. A failure (a missing or malformed key among them) is
  // reported and logged, and leaves the product-analytics back end off for the run.
  void Init();
};

}  // namespace CoreModule::Analytics
