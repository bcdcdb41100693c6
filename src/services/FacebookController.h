// Starts the social SDK when it wakes and logs the app's activation then and on every resume.
#pragma once

#include "engine/core/Component.h"

namespace Utility {

class FacebookController : public engine::Component {
  ENGINE_COMPONENT(FacebookController)

 protected:
  void Awake() override { Activate(); }
  void OnApplicationPause(bool paused) override {
    if (!paused) Activate();
  }

 private:
  // Logs the activation, initialising the SDK first when it is not yet.
  static void Activate();
};

}  // namespace Utility
