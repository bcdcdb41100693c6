// The analytics steps of the start-up: the product analytics starts on the start-up object's
// first frame, the dispatcher three frames later, and "scr_splash" goes out once the app services
// are up: lost when they come up before the dispatcher, delivered to both back ends after it; and
// the timing table of one cold start for services that come up at different times.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/StartUpFixture.h"
#include "analytics/AmplitudeController.h"
#include "analytics/AnalyticsManager.h"
#include "ads/AdsShower.h"
#include "app/StartUp.h"
#include "config/Constants.h"
#include "config/FirebaseController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/Input.h"
#include "sdk/app_services/Analytics.h"
#include "sdk/app_services/AppServicesScript.h"
#include "sdk/common/SdkSettings.h"
#include "sdk/localization/LocalizationSettings.h"
#include "sdk/product_analytics/ProductAnalytics.h"

namespace app {
namespace {


using CoreModule::Analytics::AmplitudeController;
using CoreModule::Analytics::AnalyticsManager;
using sdk::product_analytics::ProductAnalytics;

class AnalyticsStartUpTest : public startup_test::StartUpFixture {
 protected:
  std::string File(const char* name) const { return engine::iotest::ReadFile(data / name); }
  // The first frame of the run (counted from 1) at whose end the condition holds; -1 when it does
  // not within 60 more frames.
  template <class F>
  int FrameWhen(F holds) {
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      ++frame;
      if (holds()) return frame;
    }
    return -1;
  }
  int frame = 0;

  engine::LogCapture log;
};

bool DispatcherInstalled() { return AnalyticsManager::GetInstance().Analytics() != nullptr; }

TEST_F(AnalyticsStartUpTest, ServicesUpBeforeTheDispatcherLoseTheSplashEvent) {
  StartUp({});
  EXPECT_FALSE(AmplitudeController::IsAmplitudeAvailable);
  EXPECT_EQ(FrameWhen([] { return AmplitudeController::IsAmplitudeAvailable; }), 1);
  EXPECT_TRUE(Utility::FirebaseController::IsFirebaseAvailable());
  EXPECT_EQ(FrameWhen(DispatcherInstalled), 4);
  Frames(30);
  EXPECT_EQ(File(ProductAnalytics::FileName), "");
  EXPECT_EQ(File(sdk::app_services::Analytics::FileName).find("scr_splash"), std::string::npos);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AnalyticsStartUpTest, ServicesUpAfterTheDispatcherDeliverTheSplashEventToBothBackEnds) {
  sdk::app_services::Script().dependencyCheck = sdk::Outcome::Succeed(0.5);
  StartUp({});
  EXPECT_EQ(FrameWhen(DispatcherInstalled), 4);
  EXPECT_EQ(FrameWhen([] { return Utility::FirebaseController::IsFirebaseAvailable(); }), 30);
  Frames(2);
  EXPECT_THAT(File(ProductAnalytics::FileName), ::testing::MatchesRegex(R"(\{"time":[0-9]+,"event":"scr_splash","properties":\{\}\}
)"));
  EXPECT_THAT(File(sdk::app_services::Analytics::FileName),
              ::testing::ContainsRegex(R"(\{"time":[0-9]+,"collection_enabled":true\}
\{"time":[0-9]+,"event":"scr_splash"\}
)"));
}

TEST_F(AnalyticsStartUpTest, AMalformedKeyLeavesOnlyTheProductAnalyticsOff) {
  engine::iotest::WriteFile(data / sdk::SdkSettings::FileName, R"({"product_analytics_api_key": "not-a-key"})");
  sdk::SdkSettings::Reload();
  sdk::app_services::Script().dependencyCheck = sdk::Outcome::Succeed(0.5);
  StartUp({});
  Frames(40);
  EXPECT_FALSE(AmplitudeController::IsAmplitudeAvailable);
  EXPECT_EQ(log.Count(engine::LogLevel::Exception, "[AmplitudeController] The product analytics could not start"), 1);
  EXPECT_EQ(File(ProductAnalytics::FileName), "");
  EXPECT_NE(File(sdk::app_services::Analytics::FileName).find("\"event\":\"scr_splash\""), std::string::npos);
}

// One cold start, frame by frame, for app services that come up at different times. The starters
// go one frame apart from the first frame whatever the services do: the product analytics on the
// first, the string table (asked for on the second) and the ad front on the third, the dispatcher on
// the fourth. The session is counted and "scr_splash" sent by the first per-frame test that finds
// the services up; within the fourth frame that test runs before the dispatcher is installed, so
// the event is lost until the fifth. The main scene follows the configuration, 17 frames after the
// services, or the splash's 3-second wait.
struct ColdStart {
  const char* name;
  double servicesDelay;  // seconds; negative: the check never answers
  int servicesUp, counted, mainScene;  // frames from 1; -1: not within the first 200
  bool splashDelivered;
};

class ColdStartTimingTest : public AnalyticsStartUpTest, public ::testing::WithParamInterface<ColdStart> {};

TEST_P(ColdStartTimingTest, FollowsTheTimingTable) {
  const ColdStart& row = GetParam();
  sdk::app_services::Script().dependencyCheck =
      row.servicesDelay < 0 ? sdk::Outcome::Hang() : sdk::Outcome::Succeed(row.servicesDelay);
  StartUp({});
  int servicesUp = -1, counted = -1, mainScene = -1, amplitude = -1, table = -1, ads = -1, dispatcher = -1;
  for (int f = 1; f <= 200; ++f) {
    Frames(1);
    auto first = [f](int& at, bool now) {
      if (at < 0 && now) at = f;
    };
    first(servicesUp, Utility::FirebaseController::IsFirebaseAvailable());
    first(counted, Utility::Constants::SessionsCount() == 1);
    first(mainScene, engine.ActiveScene().name() == "Main_Grid");
    first(amplitude, AmplitudeController::IsAmplitudeAvailable);
    first(table, sdk::localization::LocalizationSettings::GetTable("Localization") != nullptr);
    first(ads, AdsShower::Instance() && AdsShower::Instance()->Initialized());
    first(dispatcher, DispatcherInstalled());
  }
  EXPECT_EQ(amplitude, 1);
  EXPECT_EQ(table, 3);
  EXPECT_EQ(ads, 3);
  EXPECT_EQ(dispatcher, 4);
  EXPECT_EQ(servicesUp, row.servicesUp);
  EXPECT_EQ(counted, row.counted);
  EXPECT_EQ(mainScene, row.mainScene);
  const char* sent = row.splashDelivered ? "delivered" : "not delivered";
  EXPECT_EQ(File(sdk::app_services::Analytics::FileName).find("\"event\":\"scr_splash\"") != std::string::npos,
            row.splashDelivered) << "app services: " << sent;
  EXPECT_EQ(File(ProductAnalytics::FileName).find("\"event\":\"scr_splash\"") != std::string::npos, row.splashDelivered)
      << "product analytics: " << sent;
}

INSTANTIATE_TEST_SUITE_P(
    AnalyticsStartUp, ColdStartTimingTest,
    ::testing::Values(ColdStart{"AtOnce", 0, 1, 1, 18, false}, ColdStart{"OnTheThirdFrame", 2.5 / 60, 3, 3, 20, false},
                      ColdStart{"OnTheFourthFrame", 3.5 / 60, 4, 4, 21, false},
                      ColdStart{"OnTheFifthFrame", 4.5 / 60, 5, 5, 22, true},
                      ColdStart{"AtHalfASecond", 0.5, 30, 30, 47, true}, ColdStart{"Never", -1, -1, -1, 181, false}),
    [](const ::testing::TestParamInfo<ColdStart>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
