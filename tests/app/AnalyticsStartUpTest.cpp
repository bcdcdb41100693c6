// The analytics steps of the start-up: the product analytics starts on the start-up object's
// first frame, the dispatcher three frames later, and "scr_splash" goes out once the app services
// are up: lost when they come up before the dispatcher, delivered to both back ends after it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "analytics/AmplitudeController.h"
#include "analytics/AnalyticsManager.h"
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
#include "sdk/product_analytics/ProductAnalytics.h"
#include "support/EngineFixture.h"

namespace app {
namespace {

using CoreModule::Analytics::AmplitudeController;
using CoreModule::Analytics::AnalyticsManager;
using sdk::product_analytics::ProductAnalytics;

void NewProcess() {
  engine::Preferences::Reload();
  engine::Log::SetEnabled(true);
  sdk::SdkSettings::Reload();
  sdk::app_services::ResetForTests();
  Utility::FirebaseController::ResetForTests();
  Utility::Constants::CompleteLevel = 1;
  Utility::Constants::IsShowedRateUs = false;
  AnalyticsManager::GetInstance().Init(nullptr);
  AmplitudeController::IsAmplitudeAvailable = false;
  ProductAnalytics::ResetForTests();
}

class AnalyticsStartUpTest : public testing_support::EngineTest {
 protected:
  AnalyticsStartUpTest() {
    engine::AudioSystem::UseNullBackend();
    engine::DataFolder::SetPath(data.Path());
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::Canvas::SetScreenPixels(540, 960);
    engine::Input::Reset();
    engine::EventSystem::Install(engine);
    engine::UiSystem::Install(engine);
    NewProcess();
  }
  ~AnalyticsStartUpTest() override {
    NewProcess();
    engine::TextAssets::SetRoot("");
    engine::DataFolder::SetPath("");
  }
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

  engine::iotest::TempFolder data;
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

}  // namespace
}  // namespace app
