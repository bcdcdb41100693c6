// The second session counter (runs in which the app services came up) and two values of the run:
// the level-complete openings so far plus one, and whether the home screen asked for a rating.
#pragma once

#include <string>

namespace Utility {

class Constants {
 public:
  Constants() = delete;

  static constexpr const char* SESSIONS_COUNT = "sessions_count";
  static int SessionsCount();  // absent: 0
  static void SetSessionsCount(int value);

  // 1 at every process start; the popup manager adds one at each "level_complete" opening.
  static inline int CompleteLevel = 1;
  // Set once the home screen has asked for a rating in this run.
  static inline bool IsShowedRateUs = false;
};

}  // namespace Utility
