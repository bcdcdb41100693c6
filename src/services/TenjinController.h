// Starts the install-attribution SDK on the first frame and on every resume.
#pragma once

#include "engine/core/Component.h"

namespace Utility::Attribution {

class TenjinController : public engine::Component {
  ENGINE_COMPONENT(TenjinController)

 public:
  // The account's API key is the setting "attribution_api_key" (32 upper-case letters and
  // digits); this placeholder of that form stands in until a build sets it.
  static constexpr const char* ApiKeySetting = "attribution_api_key";
  static constexpr const char* PlaceholderApiKey = "ATTRIBUTIONAPIKEYPLACEHOLDER0000";

  // Gets the SDK for the key, sets the store and connects; a failure is an information line and
  // the next resume tries again.
  void TenjinConnect();

 protected:
  void Start() override { TenjinConnect(); }
  void OnApplicationPause(bool paused) override {
    if (!paused) TenjinConnect();
  }
};

}  // namespace Utility::Attribution
