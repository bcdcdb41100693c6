// Both back ends behind the installed dispatcher, as the start-up sets them up: what each one's
// stand-in receives with the app services unavailable or up, for each shape of event, and when the
// first back end throws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analytics/AmplitudeController.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/ApplicationAnalyticsInitializer.h"
#include "analytics/MonitoringActions.h"
#include "config/ConfigFixture.h"
#include "sdk/app_services/Analytics.h"
#include "sdk/app_services/CrashReports.h"
#include "sdk/product_analytics/ProductAnalytics.h"

namespace CoreModule::Analytics {
namespace {

using ::testing::ElementsAre;
using AppCall = sdk::app_services::AnalyticsCall;
using sdk::app_services::CrashReports;
using sdk::product_analytics::ProductAnalytics;
using AppAnalytics = sdk::app_services::Analytics;
using Type = AnalyticsEvent::Type;

class BackEndsTest : public config_test::ConfigTest {
 protected:
  BackEndsTest() { engine::WallClock::Set(clock); }

  // The start-up's analytics steps: the product analytics' start, then the dispatcher.
  void SetUp() override {
    GameObject* object = engine::GameObject::Create("AppInitializer");
    object->AddComponent<AmplitudeController>()->Init();
    initializer = object->AddComponent<ApplicationAnalyticsInitializer>();
  }
  void ServicesUp() {
    Utility::FirebaseController::InitializeFirebase();
    Frames(1);
    ASSERT_TRUE(Utility::FirebaseController::IsFirebaseAvailable());
  }
  // The app-services calls as "name", "name {k=v;}" or "collection on".
  static std::vector<std::string> AppCalls() {
    std::vector<std::string> lines;
    for (const AppCall& call : AppAnalytics::Calls()) {
      if (call.kind == AppCall::Kind::CollectionEnabled) {
        lines.push_back(call.enabled ? "collection on" : "collection off");
        continue;
      }
      std::string line = call.name;
      if (call.hasParameters) {
        line += " {";
        for (const auto& p : call.parameters) line += p.name + "=" + p.value + ";";
        line += "}";
      }
      lines.push_back(line);
    }
    return lines;
  }
  std::string File(const char* name) const { return engine::iotest::ReadFile(data / name); }

  using GameObject = engine::GameObject;
  ApplicationAnalyticsInitializer* initializer = nullptr;
  std::shared_ptr<engine::FakeWallClock> clock = std::make_shared<engine::FakeWallClock>(1711843200000);
};

TEST_F(BackEndsTest, EventsBeforeTheDispatcherAreLostAndWithoutTheServicesOnlyTheProductAnalyticsGetsThem) {
  ServicesUp();
  MonitoringActions::ScreenOpened(MonitoringActions::SrcSplash);
  EXPECT_TRUE(AppAnalytics::Calls().empty());
  EXPECT_TRUE(ProductAnalytics::Instance().Events().empty());

  Utility::FirebaseController::ResetForTests();  // a run on a device without the services
  initializer->SetupAnalyticsManager();
  MonitoringActions::LevelStart(1);
  EXPECT_TRUE(AppAnalytics::Calls().empty());
  EXPECT_EQ(File(AppAnalytics::FileName), "");
  EXPECT_EQ(File(ProductAnalytics::FileName),
            "{\"time\":1711843200000,\"event\":\"action_level_1_start\",\"properties\":{}}\n"
            "{\"time\":1711843200000,\"event\":\"action_level_start\",\"properties\":{\"level\":\"1\"}}\n");
}

TEST_F(BackEndsTest, WithTheServicesUpCollectionGoesOnOnceAndEachShapeOfEventReachesBothBackEnds) {
  initializer->Init();
  MonitoringActions::IsInterShow();  // services not up yet: dropped there, and not kept for later
  ServicesUp();
  engine::LogCapture lines;
  MonitoringActions::ScreenOpened("main_menu");
  AnalyticsManager::fireEvent(AnalyticsEvent(Type::EVENT, "empty_map", AnalyticsParameters{}));
  AnalyticsManager::fireEvent(AnalyticsEvent(Type::EVENT, "ordered", AnalyticsParameters{{"z", "1"}, {"a", "2"}}));
  AnalyticsManager::fireEvent(AnalyticsEvent(Type::ACTION, "services_only", AnalyticsParameters{{"k", "v"}}, false));

  EXPECT_THAT(AppCalls(), ElementsAre("collection on", "scr_main_menu", "empty_map {}", "ordered {z=1;a=2;}",
                                      "services_only {k=v;}"));
  EXPECT_TRUE(lines.Contains("<color=red>sendFirebaseEvent: </color>scr_main_menu"));
  EXPECT_TRUE(lines.Contains("sendFirebaseEvent:empty_map, "));
  EXPECT_TRUE(lines.Contains("sendFirebaseEvent:ordered, z=1, a=2, "));
  EXPECT_EQ(File(AppAnalytics::FileName),
            "{\"time\":1711843200000,\"collection_enabled\":true}\n"
            "{\"time\":1711843200000,\"event\":\"scr_main_menu\"}\n"
            "{\"time\":1711843200000,\"event\":\"empty_map\",\"parameters\":{}}\n"
            "{\"time\":1711843200000,\"event\":\"ordered\",\"parameters\":{\"z\":\"1\",\"a\":\"2\"}}\n"
            "{\"time\":1711843200000,\"event\":\"services_only\",\"parameters\":{\"k\":\"v\"}}\n");
  EXPECT_EQ(File(ProductAnalytics::FileName),
            "{\"time\":1711843200000,\"event\":\"action_is_inter_show\",\"properties\":{}}\n"
            "{\"time\":1711843200000,\"event\":\"scr_main_menu\",\"properties\":{}}\n"
            "{\"time\":1711843200000,\"event\":\"empty_map\",\"properties\":{}}\n"
            "{\"time\":1711843200000,\"event\":\"ordered\",\"properties\":{\"z\":\"1\",\"a\":\"2\"}}\n");
}

TEST_F(BackEndsTest, AThrowingServicesBackEndIsReportedAndTheProductAnalyticsStillGetsTheEvent) {
  initializer->SetupAnalyticsManager();
  ServicesUp();
  sdk::app_services::Script().analytics = sdk::Outcome::Throw("back end down");
  engine::LogCapture lines;
  MonitoringActions::LevelComplete(3);
  ASSERT_EQ(CrashReports::Exceptions().size(), 2u);
  EXPECT_EQ(CrashReports::Exceptions()[0].kind, "std::runtime_error");
  EXPECT_EQ(CrashReports::Exceptions()[0].message, "back end down");
  EXPECT_EQ(lines.Count(engine::LogLevel::Exception,
                        "[AnalyticsImpl] CoreModule::Analytics::FireBasePlugin::FireBaseDriver failed on the event"),
            2);
  EXPECT_EQ(File(ProductAnalytics::FileName),
            "{\"time\":1711843200000,\"event\":\"action_level_3_complete\",\"properties\":{}}\n"
            "{\"time\":1711843200000,\"event\":\"action_level_complete\",\"properties\":{\"level\":\"3\"}}\n");

  // The collection switch failed with the back end, so the first event that gets through
  // switches it on; the next one does not repeat it.
  sdk::app_services::Script().analytics = sdk::Outcome::Succeed();
  MonitoringActions::IsRewardShow();
  MonitoringActions::IsInterShow();
  EXPECT_THAT(AppCalls(), ElementsAre("collection on", "action_is_rewarded_show", "action_is_inter_show"));
}

}  // namespace
}  // namespace CoreModule::Analytics
