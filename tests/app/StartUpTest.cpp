// The start-up of a process as the program runs it, on the simulated clock: when the splash gives
// way to "Main_Grid" (configuration ready before its first frame, during its wait, never, after
// the load), the two session counters and "first_launch", the starters the start-up object brings
// up (the ad front among them), and what a pause and resume does.
#include "app/StartUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/StartUpFixture.h"
#include "analytics/AmplitudeController.h"
#include "analytics/AnalyticsManager.h"
#include "ads/AdsShower.h"
#include "app/AppInitializer.h"
#include "config/Constants.h"
#include "config/FirebaseController.h"
#include "config/RemoteConfigController.h"
#include "config/UserDataStorage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/FolderWrites.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/Input.h"
#include "sdk/ad_mediation/AdMediationSdk.h"
#include "menus/UI/UIController.h"
#include "sdk/app_services/Analytics.h"
#include "sdk/app_services/AppServicesScript.h"
#include "sdk/app_services/CrashReports.h"
#include "sdk/app_services/RemoteConfig.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/common/SdkSettings.h"
#include "sdk/localization/LocalizationSettings.h"
#include "sdk/notifications/GameNotificationsManager.h"
#include "sdk/product_analytics/ProductAnalytics.h"
#include "sdk/social/Social.h"
#include "sdk/store_review/ReviewManager.h"
#include "services/LocalizedManager.h"

namespace app {
namespace {


using sdk::Outcome;
using sdk::app_services::Analytics;
using sdk::app_services::AnalyticsCall;
using sdk::app_services::DependencyStatus;
using sdk::app_services::Script;
using Utility::AppInitializer;
using Utility::Constants;
using Utility::UserDataStorage;

class StartUpTest : public startup_test::StartUpFixture {
 protected:
  std::string Scene() const { return const_cast<engine::Engine&>(engine).ActiveScene().name(); }
  // Frames until "Main_Grid" is the scene; the count, or -1 when it never came.
  int FramesUntilMain(int limit = 400) {
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (Scene() == "Main_Grid") return i;
    }
    return -1;
  }
  int FirstLaunchProperties() const {
    int n = 0;
    for (const AnalyticsCall& call : Analytics::Calls())
      n += call.kind == AnalyticsCall::Kind::UserProperty && call.name == "first_launch";
    return n;
  }

  engine::LogCapture log;
};

TEST_F(StartUpTest, TheSplashLoadsTheMainSceneOnceTheConfigurationIsReadyDuringItsWait) {
  StartUp({});
  EXPECT_EQ(Scene(), "Splash");
  EXPECT_FALSE(engine::Log::Enabled()) << "the start-up object switched the info log off";
  // Dependency check on the first frame, defaults on the second, a fetch of at least 0.25 s and
  // its activation: the scene changes at the end of frame 18.
  EXPECT_EQ(FramesUntilMain(), 18);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Performance OnRemoteConfigFirebaseInitialized LoadMenu"), 1);
  EXPECT_FALSE(log.Contains("Performance WaitRemoteConfig End"));
  // The copy is done before the main scene's components read it.
  EXPECT_EQ(UserDataStorage::ShowSpinnerOnSessionNum(), 2);
  EXPECT_TRUE(UserDataStorage::IsSpinnerEnabled());
  ASSERT_NE(AppInitializer::Instance(), nullptr);
  EXPECT_EQ(AppInitializer::Instance()->gameObject()->scene(), &engine.PersistentScene());
  Frames(240);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Performance WaitRemoteConfig Start"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(StartUpTest, AConfigurationReadyBeforeTheFirstFrameLoadsTheMainSceneOnThatFrame) {
  RegisterScenes();
  Utility::FirebaseController::InitializeFirebase();
  while (!Utility::RemoteConfigController::Instance().Initialized()) Frames(1);
  engine.LoadSceneNow("Splash");
  AppInitializer::InitializeAsync();
  EXPECT_EQ(FramesUntilMain(), 1);
  EXPECT_TRUE(log.Contains("Performance WaitRemoteConfig End"));
  EXPECT_FALSE(log.Contains("Performance OnRemoteConfigFirebaseInitialized LoadMenu"));
}

TEST_F(StartUpTest, WithoutConfigurationTheSplashWaitsThreeSecondsAndALateOneChangesNothing) {
  struct Case {
    const char* name;
    Outcome check;
    DependencyStatus status;
    Outcome fetch;
  };
  const Case cases[] = {
      {"services unavailable", Outcome::Succeed(), DependencyStatus::UnavailableMissing, Outcome::Succeed()},
      {"check never answers", Outcome::Hang(), DependencyStatus::Available, Outcome::Succeed()},
      {"configuration after the load", Outcome::Succeed(), DependencyStatus::Available, Outcome::Succeed(5)},
  };
  for (const Case& c : cases) {
    NewProcess();
    engine.LoadSceneNow("Test");
    Script().dependencyCheck = c.check;
    Script().dependencyStatus = c.status;
    Script().fetch = c.fetch;
    StartUp({});
    // The fetch goes to the script, not the data folder's file, so it can be slower than the wait.
    sdk::app_services::RemoteConfig::DefaultInstance().SetServer("", false);
    // The 3 s wait starts on the first frame (1/60 s): the first frame at or past 3.0167 s.
    EXPECT_EQ(FramesUntilMain(), 181) << c.name;
    EXPECT_TRUE(log.Contains("Performance WaitRemoteConfig End")) << c.name;
    auto* menu = engine.FindObjectOfType<Vellum::UIController>();
    Frames(200);
    EXPECT_EQ(engine.FindObjectOfType<Vellum::UIController>(), menu) << c.name << ": loaded once";
    log.Clear();
  }
}

TEST_F(StartUpTest, TheFirstRunCountsBothSessionsAndSetsTheFirstLaunchOnce) {
  auto clock = std::make_shared<engine::FakeWallClock>(1711843200400, 7200);  // 2024-03-31 02:00:00.4 local
  engine::WallClock::Set(clock);
  StartUp({});
  EXPECT_EQ(UserDataStorage::SessionsCount(), 1) << "before the first frame";
  EXPECT_EQ(Constants::SessionsCount(), 0);
  Frames(2);
  EXPECT_EQ(Constants::SessionsCount(), 1);
  EXPECT_EQ(FirstLaunchProperties(), 1);
  EXPECT_EQ(Analytics::Calls().back().value, "1711850400") << "the local clock face, as if UTC";
  FramesUntilMain();
  EXPECT_TRUE(AppInitializer::Instance()->Initialized());

  // A pause and resume counts no session.
  engine.SendApplicationPause(true);
  engine.SendApplicationPause(false);
  EXPECT_EQ(UserDataStorage::SessionsCount(), 1);
  EXPECT_EQ(Constants::SessionsCount(), 1);

  // The next process: both count again, and "first_launch" is not touched.
  NewProcess();
  engine.LoadSceneNow("Test");
  StartUp({});
  Frames(30);
  EXPECT_EQ(UserDataStorage::SessionsCount(), 2);
  EXPECT_EQ(Constants::SessionsCount(), 2);
  EXPECT_EQ(FirstLaunchProperties(), 0);
}

// The start-up's preferences (the session counters on the first frame, the configuration's copy
// on the second and again when it is ready, the wheel's day on the main scene's load) reach the
// file in two writes, not one a frame that changed them, and the file holds them all.
TEST_F(StartUpTest, AFirstStartWritesThePreferencesTwiceAndLosesNothing) {
  engine::iotest::FolderWrites writes(data.Path());
  ASSERT_TRUE(writes.Watching());
  StartUp({});
  ASSERT_EQ(FramesUntilMain(), 18);
  Frames(162);  // 3 s in all
  EXPECT_EQ(writes.Take("prefs.json"), 2);
  const engine::Result<std::string> text = engine::Files::ReadAll(data.Path() + "/prefs.json");
  ASSERT_TRUE(text);
  for (const char* member : {"\"session_count\": 1", "\"sessions_count\": 1", "\"is_spinner_enabled\": 1",
                             "\"session_num_show_spinner\": 2", "\"spinner_count\": 0", "\"spinner_date\": "})
    EXPECT_NE(text->find(member), std::string::npos) << member;
}

TEST_F(StartUpTest, UnavailableServicesCountOnlyTheColdStart) {
  engine::Preferences::SetInt("session_count", 4);
  engine::Preferences::SetInt("sessions_count", 3);
  Script().dependencyStatus = DependencyStatus::UnavailableDisabled;
  StartUp({});
  FramesUntilMain();
  Frames(60);
  EXPECT_EQ(UserDataStorage::SessionsCount(), 5);
  EXPECT_EQ(Constants::SessionsCount(), 3);
  EXPECT_FALSE(AppInitializer::Instance()->Initialized());
  EXPECT_EQ(FirstLaunchProperties(), 0);
  // The preference fallbacks rule: nothing was copied, so the wheel stays off.
  EXPECT_FALSE(engine::Preferences::HasKey("is_spinner_enabled"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableDisabled"), 1);
  // The starters ran all the same.
  EXPECT_EQ(Utility::LocalizedManager::Instance()->GetLocalizedString("splash_loading"), "Loading\u2026");
}

TEST_F(StartUpTest, AClockPast2038LeavesFirstLaunchUnsetAndTheSequenceGoesOn) {
  engine::WallClock::Set(std::make_shared<engine::FakeWallClock>(2147483647500, 0));  // 2038-01-19 03:14:07.5
  StartUp({});
  FramesUntilMain();
  EXPECT_EQ(FirstLaunchProperties(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Firebase initialize error: Value was either too large or too small"), 1);
  ASSERT_EQ(sdk::app_services::CrashReports::Exceptions().size(), 1u);
  // Named as a person reads the type, not by its mangled name.
  EXPECT_EQ(sdk::app_services::CrashReports::Exceptions()[0].kind, "std::overflow_error");
  EXPECT_EQ(Constants::SessionsCount(), 1);
  EXPECT_TRUE(AppInitializer::Instance()->Initialized());
}

TEST(FirstLaunchSecondsTest, RoundsHalfToEvenWithinThe32BitRange) {
  struct Case {
    int64_t micros;
    int64_t seconds;  // -1: refused
  };
  const Case cases[] = {
      {500000, 0},          {1500000, 2},         {2500000, 2},     {1711850400400000, 1711850400},
      {2147483647400000, 2147483647}, {2147483647500000, -1}, {-2147483648000000, -2147483648LL},
      {-2147483649000000, -1},
  };
  for (const Case& c : cases) {
    if (c.seconds == -1) {
      EXPECT_THROW(AppInitializer::FirstLaunchSeconds(c.micros), std::overflow_error) << c.micros;
    } else {
      EXPECT_EQ(AppInitializer::FirstLaunchSeconds(c.micros), c.seconds) << c.micros;
    }
  }
}

TEST_F(StartUpTest, TheStartUpObjectBringsUpTheStartersAndKeepsThemAcrossTheSceneChange) {
  StartUp({});
  Frames(1);
  // The table is asked for on the second frame and arrives on the third.
  EXPECT_EQ(sdk::localization::LocalizationSettings::GetTable("Localization"), nullptr);
  Frames(3);
  EXPECT_NE(sdk::localization::LocalizationSettings::GetTable("Localization"), nullptr);
  EXPECT_EQ(sdk::attribution::Attribution::Connects(), 1);
  EXPECT_TRUE(sdk::social::Social::IsInitialized());
  FramesUntilMain();
  // The game controller asks for the channels 0.3 s after it starts.
  Frames(25);
  EXPECT_EQ(sdk::notifications::GameNotificationsManager::Registered().size(), 3u);
  // A resume reconnects the attribution and logs the activation again.
  const int activations = sdk::social::Social::Activations();
  engine.SendApplicationPause(true);
  engine.SendApplicationPause(false);
  EXPECT_EQ(sdk::attribution::Attribution::Connects(), 2);
  EXPECT_EQ(sdk::social::Social::Activations(), activations + 1);
}

TEST_F(StartUpTest, TheAdFrontStartsOnTheThirdFrameAndServesTheMainScene) {
  StartUp({});
  Frames(2);
  AdsShower* front = AdsShower::Instance();
  ASSERT_TRUE(front);
  EXPECT_EQ(front->gameObject()->name(), "AppInitializer");
  EXPECT_FALSE(front->Initialized());
  Frames(1);
  EXPECT_TRUE(front->Initialized());
  EXPECT_TRUE(AdMediation::AdMediationSdk::IsStarted());
  ASSERT_NE(FramesUntilMain(), -1);
  // Both it and the overlay survive the scene change, and the first interstitial is there.
  Frames(40);
  EXPECT_EQ(AdsShower::Instance(), front);
  EXPECT_TRUE(front->IsInterstitialAvailable(AdsPlacement::StartLevelInterstitial));
  EXPECT_NE(engine.FindObject("AdOverlay", true), nullptr);
}

TEST_F(StartUpTest, TheRemotePackOrderDecidesTheHomeScreensFirstLevel) {
  engine::iotest::WriteFile(data / "remote_config.json", R"({"pack_order": "CITY,FOREST"})");
  StartUp({});
  FramesUntilMain();
  Frames(2);
  auto* menu = engine.FindObjectOfType<Vellum::UIController>();
  ASSERT_NE(menu, nullptr);
  // The pack list leads with the city, whose first level is level 1.
  engine::GameObject* first = menu->packListContainer->GetChild(0)->gameObject();
  EXPECT_EQ(first->GetComponent<Vellum::PackItemUI>()->displayNameText->text, "CITY");
  auto* row = first->GetComponent<Vellum::PackItemUI>()->categoryListContainer->GetChild(0)->gameObject();
  EXPECT_EQ(row->GetComponent<Vellum::CategoryItemUI>()->numberOfLevelsText->text, "Levels 1 - 8");
  EXPECT_EQ(menu->playButtonText->text, "Play level 1");
}

}  // namespace
}  // namespace app
