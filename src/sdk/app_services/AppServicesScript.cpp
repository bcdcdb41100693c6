// The stand-in's process state and its reset.
#include "sdk/app_services/AppServicesScript.h"

#include "sdk/app_services/StandInState.h"

namespace sdk::app_services {

StandInState& State() {
  static StandInState state;
  return state;
}

AppServicesScript& Script() { return State().script; }

void ResetForTests() {
  State() = StandInState();
  RemoteConfig::DefaultInstance().Reset();
}

}  // namespace sdk::app_services
