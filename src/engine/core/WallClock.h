// The calendar clock: UTC now and the local time zone. It follows the running engine's frame clock,
// so in a simulated run the date and time are the run's own (a start time plus simulated time);
// tests may put a clock of their own in its place.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Clock;

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual int64_t UtcMicros() const = 0;  // microseconds since 1970-01-01 UTC
  // Local time minus UTC at that instant, by the local zone's rules at that instant (daylight
  // saving included). The zone is the process's (TZ).
  virtual int LocalOffsetSecondsAt(int64_t utcSeconds) const;
  // The instant a local clock-face time names, by the rules at that time. A time a change forward
  // skips reads with the offset from before the change (02:30 on a spring-forward day in Berlin is
  // 01:30 UTC); a time that a change back shows twice is its first showing.
  virtual int64_t UtcSecondsFromLocal(int64_t localSeconds) const;

  int64_t UtcMillis() const;  // whole milliseconds, rounded down

  // The clock in use: one a test set, else the running engine's frame clock, else the system's.
  static const WallClock& Get();
  static void Set(std::shared_ptr<WallClock> clock);  // nullptr: back to the default
  // The engine's frame clock while it lives (nullptr when it goes); only a clock set by Set wins.
  static void Follow(const Clock* frameClock);
  static int64_t NowUtcMicros() { return Get().UtcMicros(); }
  static int64_t NowUtcMillis() { return Get().UtcMillis(); }
  static int64_t NowUtcSeconds();
  static int64_t NowLocalSeconds();

  // ISO 8601 date and time, "2024-03-31T01:30:00Z", "2024-03-31T03:30:00+02:00" or without a
  // zone as local time; seconds and a fraction are optional, a space may stand for the T. Nothing
  // when the text is not such a time of the years 1 to 9999.
  static std::optional<int64_t> ParseIso8601(std::string_view text);
  // The instant as UTC ISO 8601 to the second, "2024-03-31T01:30:00Z" (a fraction is dropped).
  static std::string FormatIso8601Utc(int64_t utcMicros);
};

// Reads the system clock.
class SystemWallClock : public WallClock {
 public:
  int64_t UtcMicros() const override;
};

// A clock that stands still unless moved, in a zone of a fixed offset: for tests of calendar rules.
class FakeWallClock : public WallClock {
 public:
  explicit FakeWallClock(int64_t utcMillis = 0, int offsetSeconds = 0) : now_(utcMillis * 1000), offset_(offsetSeconds) {}
  int64_t UtcMicros() const override { return now_; }
  int LocalOffsetSecondsAt(int64_t) const override { return offset_; }
  int64_t UtcSecondsFromLocal(int64_t localSeconds) const override { return localSeconds - offset_; }
  void SetUtcMillis(int64_t v) { now_ = v * 1000; }
  void AdvanceSeconds(double s) { now_ += std::llround(s * 1000000); }
  void SetOffsetSeconds(int s) { offset_ = s; }

 private:
  int64_t now_;
  int offset_;
};

}  // namespace engine
