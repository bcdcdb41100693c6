// The product-analytics back end: its start with the API key setting, and what reaches the
// client's file for each kind of event.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analytics/AmplitudeController.h"
#include "analytics/AmplitudeDriver.h"
#include "analytics/AnalyticsImpl.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/MonitoringActions.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TempFolder.h"
#include "sdk/app_services/AppServicesScript.h"
#include "sdk/app_services/CrashReports.h"
#include "sdk/common/SdkSettings.h"
#include "sdk/product_analytics/ProductAnalytics.h"
#include "support/NewProcessTest.h"

namespace CoreModule::Analytics {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using sdk::product_analytics::ProductAnalytics;

class AmplitudeTest : public testing_support::NewProcessTest {
 protected:
  AmplitudeTest() {
    engine::DataFolder::SetPath(folder.Path());
    engine::WallClock::Set(clock);
    auto dispatcher = std::make_shared<AnalyticsImpl>();
    dispatcher->Drivers().push_back(std::make_unique<AmplitudeDriver>());
    AnalyticsManager::GetInstance().Init(dispatcher);
  }

  void Settings(const std::string& json) {
    engine::iotest::WriteFile(folder / sdk::SdkSettings::FileName, json);
    sdk::SdkSettings::Reload();
  }
  std::string EventFile() const { return engine::iotest::ReadFile(folder / ProductAnalytics::FileName); }

  engine::iotest::TempFolder folder;
  engine::LogCapture quiet;
  std::shared_ptr<engine::FakeWallClock> clock = std::make_shared<engine::FakeWallClock>(1711843200000);
};

TEST_F(AmplitudeTest, WithThePlaceholderKeyEveryEventReachesTheFileWithItsParametersInOrder) {
  AmplitudeController controller;
  controller.Init();
  ASSERT_TRUE(AmplitudeController::IsAmplitudeAvailable);
  EXPECT_TRUE(ProductAnalytics::Instance().Logging());

  MonitoringActions::LevelStart(1);
  clock->AdvanceSeconds(1.5);
  AnalyticsManager::fireEvent(AnalyticsEvent(AnalyticsEvent::Type::EVENT, "empty", AnalyticsParameters{}));
  AnalyticsManager::fireEvent(
      AnalyticsEvent(AnalyticsEvent::Type::EVENT, "ordered", AnalyticsParameters{{"z", "1"}, {"a", "\"2\""}}));
  AnalyticsManager::fireEvent(AnalyticsEvent(AnalyticsEvent::Type::EVENT, "not_for_product", false));

  EXPECT_EQ(EventFile(),
            "{\"time\":1711843200000,\"event\":\"action_level_1_start\",\"properties\":{}}\n"
            "{\"time\":1711843200000,\"event\":\"action_level_start\",\"properties\":{\"level\":\"1\"}}\n"
            "{\"time\":1711843201500,\"event\":\"empty\",\"properties\":{}}\n"
            "{\"time\":1711843201500,\"event\":\"ordered\",\"properties\":{\"z\":\"1\",\"a\":\"\\\"2\\\"\"}}\n");
}

TEST_F(AmplitudeTest, AMissingOrMalformedKeyLeavesTheBackEndOffWithOneErrorLine) {
  const char* settings[] = {
      R"({"product_analytics_api_key": ""})",
      R"({"product_analytics_api_key": "0123456789ABCDEF0123456789abcdef"})",
      R"({"product_analytics_api_key": "0123456789abcdef0123456789abcde"})",
      R"({"product_analytics_api_key": "0123456789abcdef0123456789abcdefa"})",
      R"({"product_analytics_api_key": "0123456789abcdef 123456789abcdef"})",
  };
  for (const char* json : settings) {
    SCOPED_TRACE(json);
    Settings(json);
    engine::LogCapture log;
    AmplitudeController controller;
    controller.Init();
    EXPECT_FALSE(AmplitudeController::IsAmplitudeAvailable);
    MonitoringActions::IsInterShow();
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "[AmplitudeController] The product analytics could not start"), 1);
    for (const engine::LogLine& line : log.Lines()) EXPECT_THAT(line.text, Not(HasSubstr("123456789abcde")));
  }
  EXPECT_EQ(EventFile(), "");
  EXPECT_TRUE(ProductAnalytics::Instance().Events().empty());
  ASSERT_EQ(sdk::app_services::CrashReports::Exceptions().size(), 5u);
  EXPECT_EQ(sdk::app_services::CrashReports::Exceptions()[0].kind, "std::invalid_argument");
  EXPECT_EQ(sdk::app_services::CrashReports::Exceptions()[0].message, "no API key was given");
}

TEST_F(AmplitudeTest, AKeyFromTheSettingsIsUsedAndAClientThatThrowsOnStartStaysOff) {
  Settings(R"({"product_analytics_api_key": "0123456789abcdef0123456789abcdef"})");
  EXPECT_EQ(AmplitudeController::APP_KEY(), "0123456789abcdef0123456789abcdef");
  ProductAnalytics::Script().startThrows = "no network stack";
  engine::LogCapture log;
  AmplitudeController controller;
  controller.Init();
  EXPECT_FALSE(AmplitudeController::IsAmplitudeAvailable);
  EXPECT_EQ(log.Count(engine::LogLevel::Exception, "no network stack"), 1);

  ProductAnalytics::Script().startThrows.clear();
  controller.Init();
  EXPECT_TRUE(AmplitudeController::IsAmplitudeAvailable);
}

}  // namespace
}  // namespace CoreModule::Analytics
