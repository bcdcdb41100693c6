// When the store's rating flow was last launched: a file-time count (100-nanosecond intervals
// since 1601-01-01 UTC) in decimal, "" while it never was.
#pragma once

#include <string>

namespace Utility {

class StatisticsManager {
 public:
  StatisticsManager() = delete;

  static constexpr const char* LAST_RATE_US_TIME_SHOWED = "last_rate_us_time_showed";
  static std::string LastRateUsShowed();
  static void SetLastRateUsShowed(const std::string& value);
};

}  // namespace Utility
