// Reporting swallowed failures.
#include "analytics/FailureReport.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "sdk/app_services/CrashReports.h"

namespace CoreModule::Analytics {

// Rethrows the captured exception to read its type and message, then sends both to the crash
// reporter and the message, with its context, to the log.
void ReportFailure(const std::string& context, const std::exception_ptr& failure) {
  std::string kind = "unknown";
  std::string message = "an exception of unknown type";
  try {
    // A null pointer is not rethrown; the defaults above are reported.
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    kind = engine::TypeName(typeid(e));
    message = e.what();
  } catch (...) {
  }
  sdk::app_services::CrashReports::LogException(kind, message);
  engine::Log::Exception(context + ": " + message);
}

}  // namespace CoreModule::Analytics
