// The replaceable calendar clock, the local zone's rules through localtime_r, and ISO 8601 times.
#include "engine/core/WallClock.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/core/Clock.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

// Floor division: a time before 1970 belongs to the second (or millisecond) that began before it.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::atomic<const Clock*> gFrameClock{nullptr};

// The engine's frame clock while there is one, so a simulated run reads its own calendar time.
class FrameWallClock : public WallClock {
 public:
  int64_t UtcMicros() const override {
    const Clock* clock = gFrameClock.load();
    return clock ? clock->WallUtcMicros() : SystemUtcMicros();
  }
};

std::mutex gMutex;
// Set by tests and the command line; a new process reads the frame clock.
std::shared_ptr<WallClock>& Slot() {
  static ProcessLocal<std::shared_ptr<WallClock>> clock([](std::shared_ptr<WallClock>& c) {
    std::lock_guard<std::mutex> lock(gMutex);
    c = std::make_shared<FrameWallClock>();
  });
  return *clock;
}

// Reads exactly n digits at text[pos]; moves pos past them.
bool Digits(std::string_view text, size_t& pos, size_t n, int& out) {
  if (pos + n > text.size()) return false;
  for (size_t i = pos; i < pos + n; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  std::from_chars(text.data() + pos, text.data() + pos + n, out);
  pos += n;
  return true;
}

bool Take(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

int WallClock::LocalOffsetSecondsAt(int64_t utcSeconds) const {
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;  // beyond what the zone data can say
  return static_cast<int>(local.tm_gmtoff);
}

int64_t WallClock::UtcSecondsFromLocal(int64_t localSeconds) const {
  // The offsets a day either side cover any change near this time; each gives a candidate instant,
  // which is right when the zone, at that instant, shows this clock face.
  constexpr int64_t kDay = 86400;
  const int64_t before = localSeconds - LocalOffsetSecondsAt(localSeconds - kDay);
  const int64_t after = localSeconds - LocalOffsetSecondsAt(localSeconds + kDay);
  const bool beforeShows = before + LocalOffsetSecondsAt(before) == localSeconds;
  const bool afterShows = after + LocalOffsetSecondsAt(after) == localSeconds;
  if (beforeShows && afterShows) return std::min(before, after);
  if (afterShows) return after;
  return before;  // shown by the earlier offset, or skipped: the earlier offset either way
}

int64_t WallClock::UtcMillis() const { return FloorDiv(UtcMicros(), 1000); }

// The slot is taken before the lock: made on first use, it locks to set its first value.
const WallClock& WallClock::Get() {
  std::shared_ptr<WallClock>& slot = Slot();
  std::lock_guard<std::mutex> lock(gMutex);
  return *slot;
}

void WallClock::Set(std::shared_ptr<WallClock> clock) {
  std::shared_ptr<WallClock>& slot = Slot();
  std::lock_guard<std::mutex> lock(gMutex);
  slot = clock ? std::move(clock) : std::make_shared<FrameWallClock>();
}

void WallClock::Follow(const Clock* frameClock) { gFrameClock = frameClock; }

int64_t WallClock::NowUtcSeconds() { return FloorDiv(NowUtcMicros(), 1000000); }

int64_t WallClock::NowLocalSeconds() {
  const WallClock& clock = Get();
  const int64_t utc = FloorDiv(clock.UtcMicros(), 1000000);
  return utc + clock.LocalOffsetSecondsAt(utc);
}

std::optional<int64_t> WallClock::ParseIso8601(std::string_view text) {
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!Digits(text, pos, 4, year) || !Take(text, pos, '-') || !Digits(text, pos, 2, month) || !Take(text, pos, '-') ||
      !Digits(text, pos, 2, day))
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (year < 1 || !date.ok()) return std::nullopt;
  if (!Take(text, pos, 'T') && !Take(text, pos, ' ')) return std::nullopt;
  if (!Digits(text, pos, 2, hour) || !Take(text, pos, ':') || !Digits(text, pos, 2, minute)) return std::nullopt;
  if (Take(text, pos, ':') && !Digits(text, pos, 2, second)) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  int64_t micros = 0;
  if (Take(text, pos, '.') || Take(text, pos, ',')) {
    // Fraction digits beyond the microsecond are read and dropped.
    int64_t scale = 100000;
    const size_t start = pos;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, scale /= 10) micros += (text[pos] - '0') * scale;
    if (pos == start) return std::nullopt;
  }
  const int64_t clockFace = static_cast<int64_t>(std::chrono::sys_days(date).time_since_epoch().count()) * 86400 +
                            (hour * 60 + minute) * 60 + second;
  int64_t utcSeconds = 0;
  if (Take(text, pos, 'Z')) {
    utcSeconds = clockFace;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    const int sign = text[pos++] == '-' ? -1 : 1;
    int offsetHours = 0, offsetMinutes = 0;
    if (!Digits(text, pos, 2, offsetHours)) return std::nullopt;
    const bool colon = Take(text, pos, ':');
    if ((colon || pos < text.size()) && !Digits(text, pos, 2, offsetMinutes)) return std::nullopt;
    if (offsetHours > 23 || offsetMinutes > 59) return std::nullopt;
    utcSeconds = clockFace - sign * (offsetHours * 3600 + offsetMinutes * 60);
  } else {
    utcSeconds = Get().UtcSecondsFromLocal(clockFace);
  }
  if (pos != text.size()) return std::nullopt;
  return utcSeconds * 1000000 + micros;
}

std::string WallClock::FormatIso8601Utc(int64_t utcMicros) {
  const int64_t seconds = FloorDiv(utcMicros, 1000000);
  const int64_t days = FloorDiv(seconds, 86400);
  const int64_t inDay = seconds - days * 86400;
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(inDay / 3600),
                static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60));
  return text;
}

int64_t SystemWallClock::UtcMicros() const { return SystemUtcMicros(); }

}  // namespace engine
