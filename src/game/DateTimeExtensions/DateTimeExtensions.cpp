// Unix-seconds text and back.
#include "game/DateTimeExtensions/DateTimeExtensions.h"

#include <cmath>

#include "engine/io/Text.h"

namespace Vellum {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::string DateTimeExtensions::ToUnixTime(const DateTime& dateTime) {
  // Seconds count from 1970 in UTC, so a local or unmarked value is moved off its own clock face
  // before dividing.
  DateTime utc = dateTime.Kind() == DateTimeKind::Utc ? dateTime : dateTime.ToUniversalTime();
  // Integer division truncates toward zero, dropping the fraction on both sides of 1970.
  return std::to_string(utc.Millis() / 1000);
}

// The readers below take their text as seconds and multiply by 1000, so this text is not meant for
// them.
std::string DateTimeExtensions::ToUnixTimeMilliSeconds(const DateTime& dateTime) {
  DateTime utc = dateTime.Kind() == DateTimeKind::Utc ? dateTime : dateTime.ToUniversalTime();
  return std::to_string(utc.Millis());
}

bool DateTimeExtensions::TryUnixTimeStampToUtc(std::string_view text, DateTime* result) {
  // Set before any check, so each failing return below leaves the start of 1970 in the result.
  if (result != nullptr) *result = DateTime(0, DateTimeKind::Utc);
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  // Always the invariant number format: the text is written by this program, not typed by a user.
  double seconds = 0;
  if (!engine::Text::ParseNumber(text, seconds)) return false;
  // A fraction in the text survives to the millisecond: "1.5" gives 1500.
  const double millis = std::round(seconds * 1000.0);
  // Tested while still a double, because casting a value too large for int64_t is undefined.
  if (millis < static_cast<double>(DateTime::kMinMillis) || millis > static_cast<double>(DateTime::kMaxMillis)) {
    return false;
  }
  if (result != nullptr) *result = DateTime(static_cast<int64_t>(millis), DateTimeKind::Utc);
  return true;
}

bool DateTimeExtensions::TryUnixTimeStampToDateTime(std::string_view text, DateTime* result) {
  DateTime utc;
  const bool ok = TryUnixTimeStampToUtc(text, &utc);
  // Converted even on failure, when utc holds the start of 1970. A null result still gets the
  // return value.
  if (result != nullptr) *result = utc.ToLocalTime();
  return ok;
}

DateTime DateTimeExtensions::UnixTimeStampToDateTime(std::string_view text) {
  DateTime result;
  TryUnixTimeStampToDateTime(text, &result);
  return result;
}

}  // namespace Vellum
