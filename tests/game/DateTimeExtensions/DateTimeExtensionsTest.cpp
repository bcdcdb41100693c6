// Stored times: Unix-seconds text written from UTC or local times and read back as local time.
#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "game/DateTimeExtensions/DateTimeExtensions.h"
#include "support/ZoneScope.h"

namespace {

using Vellum::DateTime;
using Vellum::DateTimeExtensions;
using Vellum::DateTimeKind;

// In seconds, 7200, so 14:00 local is 12:00 UTC.
constexpr int kOffset = 2 * 3600;  // local time is UTC+2 in these tests

// Puts a fake clock with a fixed offset in place of the process-wide one, so neither the current
// time nor the machine's time zone affects the results. It stands at 2024-03-01 12:00 UTC.
class DateTimeExtensionsTest : public ::testing::Test {
 protected:
  DateTimeExtensionsTest() : clock(std::make_shared<engine::FakeWallClock>(1709294400000, kOffset)) {
    engine::WallClock::Set(clock);
  }
  // The clock is shared by the whole process, so the fake has to be taken out before other tests
  // run.
  ~DateTimeExtensionsTest() override { engine::WallClock::Set(nullptr); }
  // Held here as well as by WallClock, so a test can move the time after the clock is installed.
  std::shared_ptr<engine::FakeWallClock> clock;
};

// Fractions are cut toward zero, not rounded or floored: 1900 ms gives 1, and -1500 ms gives -1
// where a floor would give -2.
TEST_F(DateTimeExtensionsTest, ToUnixTimeCountsWholeSecondsOfUtc) {
  struct Case {
    DateTime time;
    const char* text;
  };
  const Case cases[] = {
      {DateTime(0, DateTimeKind::Utc), "0"},
      {DateTime(1900, DateTimeKind::Utc), "1"},
      {DateTime(-1500, DateTimeKind::Utc), "-1"},
      {DateTime::FromCivil(1970, 1, 1, 2, 0, 0, 0, DateTimeKind::Local), "0"},
      {DateTime::FromCivil(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc), "1709294400"},
      {DateTime::FromCivil(2024, 3, 1, 14, 0, 0, 999, DateTimeKind::Unspecified), "1709294400"},  // taken as local
      {DateTime::Now(), "1709294400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DateTimeExtensions::ToUnixTime(c.time), c.text);
  }
}

// Here nothing is cut: the 999 ms dropped from the seconds text stay as the last three digits.
TEST_F(DateTimeExtensionsTest, ToUnixTimeMilliSecondsCountsMillisecondsOfUtc) {
  struct Case {
    DateTime time;
    const char* text;
  };
  const Case cases[] = {
      {DateTime(0, DateTimeKind::Utc), "0"},
      {DateTime(1900, DateTimeKind::Utc), "1900"},
      {DateTime(-1500, DateTimeKind::Utc), "-1500"},
      {DateTime::FromCivil(1970, 1, 1, 2, 0, 0, 0, DateTimeKind::Local), "0"},
      {DateTime::FromCivil(2024, 3, 1, 14, 0, 0, 999, DateTimeKind::Unspecified), "1709294400999"},  // taken as local
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DateTimeExtensions::ToUnixTimeMilliSeconds(c.time), c.text);
  }
}

TEST_F(DateTimeExtensionsTest, StoredTextReadsBackAsLocalTimeAndBadTextAs1970) {
  const DateTime epochLocal = DateTime(0, DateTimeKind::Utc).ToLocalTime();
  EXPECT_EQ(epochLocal.Kind(), DateTimeKind::Local);
  EXPECT_EQ(epochLocal.Hour(), 2);

  struct Case {
    const char* text;
    bool usable;
    int64_t utcMillis;
  };
  // Usable text is one finite number, with spaces around it, a fraction, a sign or an exponent
  // allowed: "1.5" gives 1500 ms. Trailing letters, a decimal comma, NaN and infinities are
  // refused, as is a time outside years 1 to 9999. The last row is 86400 s below the first refused
  // second, so it still fits after two hours are added for local time.
  const Case cases[] = {
      {"0", true, 0},
      {"1709294400", true, 1709294400000},
      {" 42 ", true, 42000},
      {"1.5", true, 1500},
      {"-86400", true, -86400000},
      {"1e3", true, 1000000},
      {"", false, 0},
      {"   ", false, 0},
      {"abc", false, 0},
      {"12abc", false, 0},
      {"1,5", false, 0},
      {"NaN", false, 0},
      {"inf", false, 0},
      {"-infinity", false, 0},
      {"1e300", false, 0},
      {"253402300800", false, 0},    // just past 9999-12-31
      {"-62135596801", false, 0},   // just before 0001-01-01
      {"253402214400", true, 253402214400000},  // 9999-12-31 00:00 UTC
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    DateTime read;
    EXPECT_EQ(DateTimeExtensions::TryUnixTimeStampToDateTime(c.text, &read), c.usable);
    DateTime plain = DateTimeExtensions::UnixTimeStampToDateTime(c.text);
    // Both calls must agree on bad text too: a false result still leaves the start of 1970 in
    // read, the same value the plain call returns.
    EXPECT_EQ(plain, read);
    EXPECT_EQ(plain.Kind(), DateTimeKind::Local);
    EXPECT_EQ(plain.ToUniversalTime().Millis(), c.utcMillis);
  }
}

TEST_F(DateTimeExtensionsTest, ARoundTripKeepsTheInstantToTheSecond) {
  // This is 13:53:54.567 UTC, so local time is 15:53:54.567. Storing whole seconds loses the 567
  // ms, which is the difference expected below.
  clock->SetUtcMillis(1709301234567);
  DateTime now = DateTime::Now();
  DateTime back = DateTimeExtensions::UnixTimeStampToDateTime(DateTimeExtensions::ToUnixTime(now));
  EXPECT_EQ(back.Kind(), DateTimeKind::Local);
  EXPECT_EQ(now - back, std::chrono::milliseconds(567));
  EXPECT_EQ(back.Year(), 2024);
  EXPECT_EQ(back.Month(), 3);
  EXPECT_EQ(back.Day(), 1);
  EXPECT_EQ(back.Hour(), 15);  // 13:53:54 UTC
  EXPECT_EQ(back.Minute(), 53);
  EXPECT_EQ(back.Second(), 54);
  EXPECT_EQ(back.Date(), DateTime::FromCivil(2024, 3, 1));
}

// Berlin's clocks go forward at 2024-03-31 01:00 UTC: each time converts with the offset of its own
// instant, so the day of the change is 23 hours long.
TEST(DateTimeZoneRulesTest, TimesOnEitherSideOfADaylightSavingChangeConvertByTheirOwnOffset) {
  // A fixed offset can't show a clock change, so this test uses a real zone's rules and not the
  // fixture's fake clock.
  testing_support::ZoneScope zone("Europe/Berlin");
  struct Case {
    DateTime local;
    const char* unixTime;
  };
  // Midnight at UTC+1 is 23:00 UTC the day before. 01:59:59 and 03:00:00 are neighbouring seconds,
  // ending in 799 and 800, because the hour from 02:00 does not exist that day.
  const Case cases[] = {
      {DateTime::FromCivil(2024, 3, 31), "1711839600"},                 // midnight, winter time
      {DateTime::FromCivil(2024, 3, 31, 1, 59, 59), "1711846799"},
      {DateTime::FromCivil(2024, 3, 31, 3, 0, 0), "1711846800"},        // summer time
      {DateTime::FromCivil(2024, 4, 1), "1711922400"},                  // the next midnight
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unixTime);
    EXPECT_EQ(DateTimeExtensions::ToUnixTime(c.local), c.unixTime);
    EXPECT_EQ(DateTimeExtensions::UnixTimeStampToDateTime(c.unixTime), c.local);
  }
  // The two midnights are a calendar day apart, but 1711922400 - 1711839600 is 82800 s, or 23
  // hours.
  EXPECT_EQ(DateTime::FromCivil(2024, 4, 1).ToUniversalTime() - DateTime::FromCivil(2024, 3, 31).ToUniversalTime(),
            std::chrono::hours(23));
}

}  // namespace
