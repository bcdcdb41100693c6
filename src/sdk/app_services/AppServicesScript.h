// How the app-services stand-in answers, for tests: each call kind's outcome and timing, and the
// values a fetch without a server brings. The app runs on the defaults below.
#pragma once

#include "sdk/app_services/AppServices.h"
#include "sdk/app_services/RemoteConfig.h"
#include "sdk/common/Operation.h"

namespace sdk::app_services {

struct AppServicesScript {
  // The dependency check: its outcome and the status a successful check reports.
  Outcome dependencyCheck = Outcome::Succeed();
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  Outcome setDefaults = Outcome::Succeed();
  // A fetch without a server: its outcome (Failure: completed, status Failure) and what it brings.
  Outcome fetch = Outcome::Succeed(RemoteConfig::MinimumFetchSeconds);
  // Pending: the fetch completes but its status still reads pending.
  bool fetchStaysPending = false;
  RemoteValues remoteValues;
  Outcome activate = Outcome::Succeed();
  // An Exception outcome makes the analytics calls throw (a back end failing under its caller).
  Outcome analytics = Outcome::Succeed();
};

// The script in force; tests change it before the calls it is for.
AppServicesScript& Script();
// A new process's stand-in: default script, no recorded calls, no defaults or fetched values.
void ResetForTests();

}  // namespace sdk::app_services
