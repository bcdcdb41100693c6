// What the app-services stand-in remembers in a process: its script and the calls it recorded.
#pragma once

#include <string>
#include <vector>

#include "sdk/app_services/Analytics.h"
#include "sdk/app_services/AppServicesScript.h"
#include "sdk/app_services/CrashReports.h"
#include "sdk/common/JsonLinesFile.h"

namespace sdk::app_services {

struct StandInState {
  AppServicesScript script;
  std::vector<AnalyticsCall> analyticsCalls;
  bool collectionEnabled = false;
  std::vector<std::string> breadcrumbs;
  std::vector<CrashReports::Report> exceptions;
  JsonLinesFile analyticsFile{Analytics::FileName};
  JsonLinesFile crashFile{CrashReports::FileName};
};

StandInState& State();

}  // namespace sdk::app_services
