// The app-services stand-in's entry: the dependency check that says whether the services can run
// on this device, and the default application handle. In the app the check reports available;
// tests script its answer and timing (AppServicesScript.h).
#pragma once

#include <string>

#include "sdk/common/Operation.h"

namespace sdk::app_services {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};

// The status's name, as a log line shows it ("Available", "UnavailableMissing").
const char* ToString(DependencyStatus status);

class App {
 public:
  // Checks (and would repair) what the services need; answers on the main thread during a frame.
  static Operation<DependencyStatus> CheckAndFixDependenciesAsync();
  // The default application; one per process.
  static App& DefaultInstance();

  const std::string& Name() const { return name_; }

 private:
  App() = default;
  std::string name_ = "[DEFAULT]";
};

}  // namespace sdk::app_services
