// Calendar arithmetic on the civil calendar of std::chrono.
#include "game/DateTimeExtensions/DateTime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/WallClock.h"

namespace Vellum {
namespace {

using std::chrono::days;
using std::chrono::milliseconds;

int64_t Clamp(int64_t millis) { return std::clamp(millis, DateTime::kMinMillis, DateTime::kMaxMillis); }

// Floor division, so a time before 1970 falls in the second that began before it.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::chrono::sys_days DayOf(int64_t millis) {
  return std::chrono::floor<days>(std::chrono::sys_time<milliseconds>(milliseconds(millis)));
}

std::chrono::year_month_day CivilOf(int64_t millis) { return std::chrono::year_month_day(DayOf(millis)); }

// Milliseconds since the day's midnight.
int64_t TimeOfDay(int64_t millis) {
  return millis - std::chrono::duration_cast<milliseconds>(DayOf(millis).time_since_epoch()).count();
}

}  // namespace

DateTime::DateTime(int64_t millis, DateTimeKind kind) : millis_(Clamp(millis)), kind_(kind) {}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
  std::chrono::sys_days date = std::chrono::year_month_day(
      std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)), std::chrono::day(static_cast<unsigned>(day)));
  int64_t millis = std::chrono::duration_cast<milliseconds>(date.time_since_epoch()).count() +
                   ((hour * 60 + minute) * 60 + second) * int64_t{1000} + millisecond;
  return DateTime(millis, kind);
}

DateTime DateTime::Now() { return DateTime(engine::WallClock::NowUtcMillis(), DateTimeKind::Utc).ToLocalTime(); }

DateTime DateTime::UtcNow() { return DateTime(engine::WallClock::NowUtcMillis(), DateTimeKind::Utc); }

// The zone's rules at the instant itself, not today's offset: a day or a countdown that spans a
// daylight-saving change comes out right.
DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  const int64_t seconds = FloorDiv(millis_, 1000);
  const int64_t utcSeconds = engine::WallClock::Get().UtcSecondsFromLocal(seconds);
  return DateTime(millis_ + (utcSeconds - seconds) * 1000, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const int64_t offset = engine::WallClock::Get().LocalOffsetSecondsAt(FloorDiv(millis_, 1000));
  return DateTime(millis_ + offset * 1000, DateTimeKind::Local);
}

DateTime DateTime::Date() const { return DateTime(millis_ - TimeOfDay(millis_), kind_); }

DateTime DateTime::AddMilliseconds(double ms) const {
  double target = static_cast<double>(millis_) + std::round(ms);
  // Out of the calendar's range (or not a number) lands on its edge instead of wrapping.
  if (!(target > static_cast<double>(kMinMillis))) return DateTime(kMinMillis, kind_);
  if (!(target < static_cast<double>(kMaxMillis))) return DateTime(kMaxMillis, kind_);
  return DateTime(static_cast<int64_t>(target), kind_);
}

int DateTime::Year() const { return static_cast<int>(CivilOf(millis_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilOf(millis_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilOf(millis_).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(millis_) / 3600000); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(millis_) / 60000 % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(millis_) / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDay(millis_) % 1000); }

}  // namespace Vellum
