// The calendar clock: a simulated run's own date and time, the local zone's rules on either side
// of a daylight-saving change (Berlin, 2024), and ISO 8601 start times.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "support/EngineFixture.h"
#include "support/ZoneScope.h"

namespace {

using engine::WallClock;

// 2024-03-31 00:00:00 UTC; Berlin goes from +1 to +2 at 01:00 UTC that day, and back on
// 2024-10-27 at 01:00 UTC.
constexpr int64_t kSpringDay = 1711843200;
// Both constants are UTC midnights, 210 days of 86400 seconds apart, and both changes fall at
// 01:00 UTC, so adding kHour to either one lands exactly on the change.
constexpr int64_t kAutumnDay = 1729987200;
constexpr int64_t kHour = 3600;

using testing_support::ZoneScope;

// Members are built in declaration order and destroyed in reverse, so the zone is in force before
// the clock exists and until after it is gone. Keep zone first.
class BerlinTest : public ::testing::Test {
 protected:
  ZoneScope zone{"Europe/Berlin"};
  engine::SystemWallClock clock;
};

// Each change is probed one second apart on its two sides. An offset taken from today's rules, or
// one fixed for the whole year, would fail at least two of the four rows.
TEST_F(BerlinTest, UtcToLocalUsesTheOffsetInForceAtThatInstant) {
  struct Case {
    const char* when;
    int64_t utc;
    int offset;
  };
  const Case cases[] = {
      {"spring, the last second of winter time", kSpringDay + kHour - 1, 3600},
      {"spring, the first second of summer time", kSpringDay + kHour, 7200},
      {"autumn, the last second of summer time", kAutumnDay + kHour - 1, 7200},
      {"autumn, the first second of winter time", kAutumnDay + kHour, 3600},
  };
  for (const Case& c : cases) EXPECT_EQ(clock.LocalOffsetSecondsAt(c.utc), c.offset) << c.when;
}

// The input is the clock face counted as if it were UTC. For 03:00 on 03-31 that is kSpringDay + 3
// h; taking off the summer offset of 2 h gives kSpringDay + 1 h, the instant of the change.
TEST_F(BerlinTest, LocalToUtcUsesTheRulesAtThatLocalTime) {
  struct Case {
    const char* local;  // clock face, all on 2024-03-31 or 2024-10-27
    int64_t localSeconds;
    int64_t utc;
  };
  // Two rows have no single natural answer. The skipped 02:30 less the winter hour is 01:30 UTC,
  // which Berlin then shows as 03:30. The repeated 02:30 is both 00:30 UTC (summer) and 01:30 UTC
  // (winter), and the earlier one is expected.
  const Case cases[] = {
      {"03-31 00:00, winter time", kSpringDay, kSpringDay - kHour},
      {"03-31 01:59:59, winter time", kSpringDay + 2 * kHour - 1, kSpringDay + kHour - 1},
      {"03-31 02:30 does not exist: read as winter time", kSpringDay + 2 * kHour + 1800, kSpringDay + kHour + 1800},
      {"03-31 03:00, summer time", kSpringDay + 3 * kHour, kSpringDay + kHour},
      {"04-01 00:00, summer time", kSpringDay + 24 * kHour, kSpringDay + 22 * kHour},
      {"10-27 01:59:59, summer time", kAutumnDay + 2 * kHour - 1, kAutumnDay - 1},
      {"10-27 02:30 shows twice: the first time", kAutumnDay + 2 * kHour + 1800, kAutumnDay + 1800},
      {"10-27 03:00, winter time", kAutumnDay + 3 * kHour, kAutumnDay + 2 * kHour},
  };
  for (const Case& c : cases) EXPECT_EQ(clock.UtcSecondsFromLocal(c.localSeconds), c.utc) << c.local;
}

class SimulatedWallClockTest : public testing_support::EngineTest {};

TEST_F(SimulatedWallClockTest, ASimulatedRunReadsItsStartTimePlusSimulatedTime) {
  ZoneScope zone("Europe/Berlin");
  // A cast to a reference throws std::bad_cast on a mismatch, so the test fails here if the engine
  // runs on another kind of clock.
  auto& clock = dynamic_cast<engine::SimulatedClock&>(engine.GetClock());
  // Half a second before Berlin's spring change, at local 01:59:59.5.
  clock.SetWallTime((kSpringDay + kHour - 1) * 1000000 + 500000);
  EXPECT_EQ(WallClock::NowUtcMicros(), (kSpringDay + kHour - 1) * 1000000 + 500000);
  // Local time comes in whole seconds: the half second is dropped and the winter offset of one
  // hour added, which gives 01:59:59.
  EXPECT_EQ(WallClock::NowLocalSeconds(), kSpringDay + 2 * kHour - 1);
  Frames(1);  // a 60th of a second, kept to the microsecond
  // 1000000 / 60 is 16666.67, cut to 16666, and 500000 + 16666 = 516666.
  EXPECT_EQ(WallClock::NowUtcMicros(), (kSpringDay + kHour - 1) * 1000000 + 516666);
  Frames(29);
  // Thirty frames make exactly half a second. Adding 16666 each time would give 499980 and miss
  // the change by 20 microseconds, so the fractions of a frame must not be lost.
  EXPECT_EQ(WallClock::NowUtcMicros(), (kSpringDay + kHour) * 1000000);
  EXPECT_EQ(WallClock::NowLocalSeconds(), kSpringDay + 3 * kHour);  // 03:00:00 summer time

  // A test's own clock wins while it is set; without it the run's clock is read again.
  WallClock::Set(std::make_shared<engine::FakeWallClock>(42000));
  EXPECT_EQ(WallClock::NowUtcMillis(), 42000);
  // The clock set here is shared by the whole process, so leaving the fake in place would also
  // affect later tests.
  WallClock::Set(nullptr);
  EXPECT_EQ(WallClock::NowUtcMicros(), (kSpringDay + kHour) * 1000000);
}

// The zone matters only to the texts with neither Z nor an offset, which are read as Berlin time.
TEST(WallClockIsoTest, StartTimesInIso8601) {
  ZoneScope zone("Europe/Berlin");
  struct Case {
    const char* text;
    std::optional<int64_t> utcMicros;
  };
  // Most of the accepted rows write the same instant, 01:00 UTC, in different ways: 20:00 on 03-30
  // at -05 is 01:00 the next day. Fractions are cut after six digits, so .1234567 gives 123456
  // microseconds. The refused rows hold impossible dates and times, missing digits, a date alone
  // and extra characters at either end.
  const Case cases[] = {
      {"2024-03-31T01:00:00Z", (kSpringDay + kHour) * 1000000},
      {"2024-03-31T01:00Z", (kSpringDay + kHour) * 1000000},
      {"2024-03-31 01:00:00.25Z", (kSpringDay + kHour) * 1000000 + 250000},
      {"2024-03-31T01:00:00.1234567Z", (kSpringDay + kHour) * 1000000 + 123456},
      {"2024-03-31T03:00:00+02:00", (kSpringDay + kHour) * 1000000},
      {"2024-03-31T03:00:00+0200", (kSpringDay + kHour) * 1000000},
      {"2024-03-30T20:00:00-05", (kSpringDay + kHour) * 1000000},
      {"2024-03-31T03:00:00", (kSpringDay + kHour) * 1000000},  // local: summer time
      {"2024-03-31T00:30:00", (kSpringDay - 1800) * 1000000},  // local: winter time
      {"1970-01-01T00:00:00Z", 0},
      {"1969-12-31T23:59:59Z", -1000000},
      {"2024-02-29T00:00:00Z", 1709164800 * int64_t{1000000}},
      {"2023-02-29T00:00:00Z", std::nullopt},
      {"2024-13-01T00:00:00Z", std::nullopt},
      {"2024-03-31T24:00:00Z", std::nullopt},
      {"2024-03-31T01:60:00Z", std::nullopt},
      {"2024-03-31", std::nullopt},
      {"2024-3-31T01:00:00Z", std::nullopt},
      {"2024-03-31T01:00:00.Z", std::nullopt},
      {"2024-03-31T01:00:00Zjunk", std::nullopt},
      {"2024-03-31T01:00:00+2:00", std::nullopt},
      {"0000-01-01T00:00:00Z", std::nullopt},
      {" 2024-03-31T01:00:00Z", std::nullopt},
      {"", std::nullopt},
  };
  // The comparison is between optionals, so a parsed 0 (the start of 1970) stays distinct from a
  // refused text.
  for (const Case& c : cases) EXPECT_EQ(WallClock::ParseIso8601(c.text), c.utcMicros) << '"' << c.text << '"';
}

}  // namespace

namespace {

TEST(WallClockFormatTest, WritesUtcToTheSecond) {
  // The fraction is dropped, not rounded: 999999 microseconds past midnight still prints 00:00:00.
  EXPECT_EQ(engine::WallClock::FormatIso8601Utc(1711843200LL * 1000000 + 999999), "2024-03-31T00:00:00Z");
  EXPECT_EQ(engine::WallClock::FormatIso8601Utc(0), "1970-01-01T00:00:00Z");
  // Before 1970 the division must round down. Cutting toward zero would turn -1 microsecond into
  // second 0 and print 1970-01-01T00:00:00Z.
  EXPECT_EQ(engine::WallClock::FormatIso8601Utc(-1), "1969-12-31T23:59:59Z");
  // This is the largest signed 32-bit count of seconds; the LL suffix keeps the multiplication in
  // 64 bits.
  EXPECT_EQ(engine::WallClock::FormatIso8601Utc(2147483647LL * 1000000), "2038-01-19T03:14:07Z");
}

}  // namespace
