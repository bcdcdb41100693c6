// The stand-in's process state and its reset.
#include "engine/core/ProcessState.h"
#include "sdk/app_services/AppServicesScript.h"

#include "sdk/app_services/StandInState.h"

namespace sdk::app_services {

StandInState& State() {
  static engine::ProcessLocal<StandInState> state;
  return *state;
}

AppServicesScript& Script() { return State().script; }

void ResetForTests() {
  State() = StandInState();
  RemoteConfig::DefaultInstance().Reset();
}

}  // namespace sdk::app_services
