// The preference keys of the prize wheel and the hint discount. Times are whole seconds since
// 1970-01-01 UTC as decimal text (DateTimeExtensions).
#pragma once

namespace Vellum {

struct PlayerPrefsConst {
  // Local midnight that began the day the spin count belongs to.
  static constexpr const char* SPINNER_DATE = "spinner_date";
  // Spins used on that day.
  static constexpr const char* SPINNER_COUNT = "spinner_count";
  // When the wait before the next spin ends.
  static constexpr const char* SPINNER_SKIP_TIME = "spinner_skip_time";
  // When the hint discount ends.
  static constexpr const char* DISCOUNT_END_TIME = "discount_end_time";
};

}  // namespace Vellum
