// A calendar date and time to the millisecond, marked as UTC or local time, on the injectable
// wall clock. Local time is UTC plus the local zone's offset at that instant.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace Vellum {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  // Milliseconds from 1970-01-01 00:00 to 0001-01-01 00:00 and to 9999-12-31 23:59:59.999.
  static constexpr int64_t kMinMillis = -62135596800000;
  static constexpr int64_t kMaxMillis = 253402300799999;

  // 0001-01-01 00:00, the smallest value.
  constexpr DateTime() = default;
  // millis counts from 1970-01-01 00:00 on this value's own clock face (UTC or local); values
  // beyond the calendar's range are clamped to it.
  DateTime(int64_t millis, DateTimeKind kind);
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0, DateTimeKind kind = DateTimeKind::Local);

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(kMaxMillis, DateTimeKind::Unspecified); }

  int64_t Millis() const { return millis_; }
  DateTimeKind Kind() const { return kind_; }

  // A value that is not marked UTC is taken as local time, and the other way round.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  DateTime Date() const;  // midnight that began the same day, same kind
  DateTime AddMilliseconds(double ms) const;
  DateTime AddSeconds(double s) const { return AddMilliseconds(s * 1000.0); }
  DateTime AddMinutes(double m) const { return AddMilliseconds(m * 60000.0); }
  DateTime AddDays(double d) const { return AddMilliseconds(d * 86400000.0); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;

  // Instants compare by their clock-face values, whatever their kinds.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.millis_ == b.millis_; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.millis_ <=> b.millis_; }
  friend std::chrono::milliseconds operator-(const DateTime& a, const DateTime& b) {
    return std::chrono::milliseconds(a.millis_ - b.millis_);
  }

 private:
  int64_t millis_ = kMinMillis;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Vellum
