// How the analytics code reports a failure it swallows, so it never reaches the game: to the
// crash reporter and to the error log.
#pragma once

#include <exception>
#include <string>

namespace CoreModule::Analytics {

// context: who failed and on what ("[AnalyticsImpl] AmplitudeDriver failed on the event ...").
void ReportFailure(const std::string& context, const std::exception_ptr& failure);

}  // namespace CoreModule::Analytics
