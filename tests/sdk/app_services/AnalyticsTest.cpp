// The app-services analytics and crash reporter record every call and append it, parameters in
// the order given, as one JSON line to their files in the data folder.
#include "engine/core/ProcessState.h"
#include "sdk/app_services/Analytics.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TempFolder.h"
#include "sdk/app_services/AppServicesScript.h"
#include "sdk/app_services/CrashReports.h"
#include "support/NewProcessTest.h"

namespace sdk::app_services {
namespace {

// Fixture for both recorders: the files they write land in a temporary folder, and the fake clock
// stands still, so each expected line can spell out the same time, 1700000000123, and be compared
// byte for byte.
class AnalyticsTest : public testing_support::NewProcessTest {
 protected:
  // Members are initialized before this body runs, so the folder and the clock exist by the time
  // they are handed over.
  AnalyticsTest() {
    engine::DataFolder::SetPath(data.Path());
    engine::WallClock::Set(clock);
  }
  engine::iotest::TempFolder data;
  std::shared_ptr<engine::FakeWallClock> clock = std::make_shared<engine::FakeWallClock>(1700000000123);
};

TEST_F(AnalyticsTest, CallsAreRecordedAndWrittenAsJsonLinesInOrder) {
  Analytics::SetAnalyticsCollectionEnabled(true);
  Analytics::LogEvent("scr_splash");
  Analytics::LogEvent("ad_impression", {{"ad_platform", "x"}, {"ad_source", ""}, {"currency", "USD"}, {"value", "0"}});
  Analytics::LogEvent("empty", {});
  Analytics::SetUserProperty("first_launch", "1700000000");

  // Five rather than four: the collection switch is itself recorded, at index 0, so the first
  // event sits at index 1. ASSERT stops the test here, because the indexing below would otherwise
  // run past the end.
  ASSERT_EQ(Analytics::Calls().size(), 5u);
  EXPECT_TRUE(Analytics::CollectionEnabled());
  EXPECT_EQ(Analytics::Calls()[1].name, "scr_splash");
  // A call without a parameter list differs from one with an empty list: "scr_splash" gets no
  // "parameters" member in the file, while "empty" gets "parameters":{}.
  EXPECT_FALSE(Analytics::Calls()[1].hasParameters);
  EXPECT_EQ(Analytics::Calls()[2].parameters[1].name, "ad_source");
  EXPECT_TRUE(Analytics::Calls()[3].hasParameters);
  EXPECT_EQ(Analytics::Calls()[4].value, "1700000000");

  EXPECT_EQ(engine::iotest::ReadFile(data / "analytics_app_services.jsonl"),
            "{\"time\":1700000000123,\"collection_enabled\":true}\n"
            "{\"time\":1700000000123,\"event\":\"scr_splash\"}\n"
            "{\"time\":1700000000123,\"event\":\"ad_impression\",\"parameters\":{\"ad_platform\":\"x\",\"ad_source\":\"\","
            "\"currency\":\"USD\",\"value\":\"0\"}}\n"
            "{\"time\":1700000000123,\"event\":\"empty\",\"parameters\":{}}\n"
            "{\"time\":1700000000123,\"user_property\":\"first_launch\",\"value\":\"1700000000\"}\n");
}

TEST_F(AnalyticsTest, AScriptedFailureThrowsAndCrashReportsAreKept) {
  Script().analytics = Outcome::Throw("back end down");
  EXPECT_THROW(Analytics::LogEvent("x"), std::runtime_error);
  // A call that throws leaves no record behind.
  EXPECT_TRUE(Analytics::Calls().empty());

  CrashReports::Log("Firebase initialize error: boom");
  CrashReports::LogException("std::runtime_error", "boom");
  ASSERT_EQ(CrashReports::Breadcrumbs().size(), 1u);
  EXPECT_EQ(CrashReports::Exceptions()[0].message, "boom");
  // Breadcrumbs and exceptions are read back through separate lists but share one file, in call
  // order.
  EXPECT_EQ(engine::iotest::ReadFile(data / "crash_reports.jsonl"),
            "{\"time\":1700000000123,\"breadcrumb\":\"Firebase initialize error: boom\"}\n"
            "{\"time\":1700000000123,\"exception\":\"std::runtime_error\",\"message\":\"boom\"}\n");
}

}  // namespace
}  // namespace sdk::app_services
