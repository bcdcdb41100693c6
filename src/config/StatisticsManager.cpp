// The rating-prompt time in the preferences.
#include "config/StatisticsManager.h"

#include "engine/io/Preferences.h"

namespace Utility {

std::string StatisticsManager::LastRateUsShowed() { return engine::Preferences::GetString(LAST_RATE_US_TIME_SHOWED, ""); }
void StatisticsManager::SetLastRateUsShowed(const std::string& value) {
  engine::Preferences::SetString(LAST_RATE_US_TIME_SHOWED, value);
}

}  // namespace Utility
