// Times stored as text: whole seconds since 1970-01-01 00:00 UTC in decimal digits, read back as
// local time. Text that cannot be a stored time reads as the start of 1970.
#pragma once

#include <string>
#include <string_view>

#include "game/DateTimeExtensions/DateTime.h"

namespace Vellum {

class DateTimeExtensions {
 public:
  DateTimeExtensions() = delete;

  // A value not marked UTC is taken as local time; the fraction of a second is dropped.
  static std::string ToUnixTime(const DateTime& dateTime);
  // The same count in milliseconds.
  static std::string ToUnixTimeMilliSeconds(const DateTime& dateTime);

  // The local time of a stored count of seconds. Empty, unreadable, non-finite or out-of-range
  // text gives 1970-01-01 00:00 UTC in local time.
  static DateTime UnixTimeStampToDateTime(std::string_view text);
  // The same, telling whether the text was a usable time, for callers that report bad values.
  static bool TryUnixTimeStampToDateTime(std::string_view text, DateTime* result);
  // The stored instant itself, in UTC, for arithmetic that must not pass through the local clock
  // face (an hour that a change back shows twice). Unusable text gives 1970-01-01 00:00 UTC.
  static bool TryUnixTimeStampToUtc(std::string_view text, DateTime* result);
};

}  // namespace Vellum
