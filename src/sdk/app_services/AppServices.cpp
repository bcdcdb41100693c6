// The dependency check and the scripted state of the app-services stand-in.
#include "sdk/app_services/AppServices.h"

#include "sdk/app_services/AppServicesScript.h"

namespace sdk::app_services {

// Turns dependency states into log text, starts the dependency check with the outcome and status
// held in the script, and hands out the one application handle.
const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators. With no default case above, compilers can
  // warn when a new status lacks its name.
  return "UnavailableOther";
}

Operation<DependencyStatus> App::CheckAndFixDependenciesAsync() {
  return Operation<DependencyStatus>::Scripted(Script().dependencyCheck, Script().dependencyStatus,
                                               "The app-services dependency check");
}

App& App::DefaultInstance() {
  // Built on the first call and kept for the process; ResetForTests does not replace it.
  static App app;
  return app;
}

}  // namespace sdk::app_services
