// The crash reporter stand-in: records and appends breadcrumbs and reports.
#include "sdk/app_services/CrashReports.h"

#include "sdk/app_services/StandInState.h"

namespace sdk::app_services {

// Keeps breadcrumbs and exceptions in separate lists, each in call order, while both append to one
// file, where their relative order survives.
void CrashReports::Log(const std::string& message) {
  State().breadcrumbs.push_back(message);
  State().crashFile.Append({{"breadcrumb", message}});
}

void CrashReports::LogException(const std::string& kind, const std::string& message) {
  State().exceptions.push_back({kind, message});
  State().crashFile.Append({{"exception", kind}, {"message", message}});
}

// Refers to the live list, so a later Log or ResetForTests changes what the caller sees.
const std::vector<std::string>& CrashReports::Breadcrumbs() { return State().breadcrumbs; }
const std::vector<CrashReports::Report>& CrashReports::Exceptions() { return State().exceptions; }

}  // namespace sdk::app_services
