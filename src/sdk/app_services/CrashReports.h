// The app-services crash reporter stand-in: breadcrumbs (messages kept with a later report) and
// exception reports. Recorded for tests and appended as JSON lines to "crash_reports.jsonl" in the
// data folder, so a person can see what would have been sent.
#pragma once

#include <string>
#include <vector>

namespace sdk::app_services {

class CrashReports {
 public:
  static constexpr const char* FileName = "crash_reports.jsonl";

  static void Log(const std::string& message);
  // kind: the exception's type as the reporter names it; message: its text.
  static void LogException(const std::string& kind, const std::string& message);

  struct Report {
    std::string kind;
    std::string message;
  };
  static const std::vector<std::string>& Breadcrumbs();
  static const std::vector<Report>& Exceptions();
};

}  // namespace sdk::app_services
