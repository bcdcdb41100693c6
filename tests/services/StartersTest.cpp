// The service starters: notification channels once and in their order, the attribution and social
// SDKs on start and on every resume, the Android helpers, and the safe-area fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "services/AndroidNativeUtils.h"
#include "services/FacebookController.h"
#include "services/PushNotificationsController.h"
#include "services/SafeArea.h"
#include "services/ServicesFixture.h"
#include "services/TenjinController.h"

namespace services_test {
namespace {

using sdk::Outcome;
using sdk::notifications::GameNotificationsManager;

using StartersTest = ServicesTest;

// The first two calls come in the same frame, before the set-up has had a frame to end, and the
// third after it has had three. A guard raised only at the end of the set-up would let the second
// call register every channel again.
TEST_F(StartersTest, NotificationChannelsAreRegisteredOnceInTheirOrder) {
  auto* controller = Add<Messaging::PushNotificationsController>();
  controller->manager = controller->gameObject()->AddComponent<GameNotificationsManager>();
  controller->InitPushNotifications();
  controller->InitPushNotifications();
  Frames(3);
  controller->InitPushNotifications();
  Frames(3);
  const auto& channels = GameNotificationsManager::Registered();
  std::vector<std::string> ids, names;
  for (const auto& c : channels) {
    ids.push_back(c.id);
    names.push_back(c.name + " / " + c.description);
    EXPECT_TRUE(c.showsBadge && c.vibrates && !c.showLights && !c.highPriority);
    EXPECT_EQ(c.importance, 4);
    EXPECT_EQ(c.visibility, sdk::notifications::LockScreenVisibility::Public);
    EXPECT_TRUE(c.vibrationPattern.empty());
  }
  // This is the order of registration, not of the digits in the ids, which run 0, 2, 1. Comparing
  // whole lists also catches a channel registered twice.
  EXPECT_EQ(ids, (std::vector<std::string>{"game_channel0", "news_channel2", "reminder_channel1"}));
  EXPECT_EQ(names, (std::vector<std::string>{"Default Game Channel / Generic notifications",
                                             "News Channel / News feed notifications",
                                             "Reminder Channel / Reminder notifications"}));
  // The written file has to keep the same order, so the places where the ids first appear are
  // compared.
  const std::string file = engine::iotest::ReadFile(data / "notifications.jsonl");
  EXPECT_LT(file.find("\"channel\":\"game_channel0\""), file.find("\"channel\":\"news_channel2\""));
  EXPECT_LT(file.find("\"channel\":\"news_channel2\""), file.find("\"channel\":\"reminder_channel1\""));
}

// Covers two ways to fail: no manager set, and a manager whose initialization fails. In both, the
// second call must stay silent, so each message is counted exactly once.
TEST_F(StartersTest, AFailedNotificationSetUpIsNotRepeatedInTheRun) {
  auto* missing = Add<Messaging::PushNotificationsController>("without");
  missing->InitPushNotifications();
  missing->InitPushNotifications();
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "no notifications manager is set"), 1);

  // Scripted before the set-up starts, so that the first attempt already meets the failure.
  GameNotificationsManager::InitializeScript() = Outcome::Fail("package refused");
  auto* failing = Add<Messaging::PushNotificationsController>("failing");
  failing->manager = failing->gameObject()->AddComponent<GameNotificationsManager>();
  failing->InitPushNotifications();
  Frames(2);
  // The frames before this call let the first attempt fail, so this one meets a finished failure
  // and not a set-up still running. A retry would log the exception a second time.
  failing->InitPushNotifications();
  Frames(2);
  EXPECT_EQ(log.Count(engine::LogLevel::Exception, "package refused"), 1);
  EXPECT_TRUE(GameNotificationsManager::Registered().empty());
}

// The count goes 0 when added, 1 after a frame, still 1 on a pause, 2 on the resume. The thrown
// error and the refused key add nothing, so the last resume, with a good key, makes it 3.
TEST_F(StartersTest, AttributionConnectsOnTheFirstFrameAndOnEveryResume) {
  using sdk::attribution::Attribution;
  Add<Utility::Attribution::TenjinController>();
  EXPECT_EQ(Attribution::Connects(), 0);
  Frames(1);
  EXPECT_EQ(Attribution::Connects(), 1);
  engine.SendApplicationPause(true);
  EXPECT_EQ(Attribution::Connects(), 1);
  engine.SendApplicationPause(false);
  EXPECT_EQ(Attribution::Connects(), 2);
  EXPECT_EQ(Attribution::GetInstance(Utility::Attribution::TenjinController::PlaceholderApiKey).StoreType(),
            sdk::attribution::AppStoreType::GooglePlay);

  // A failure is an information line, and the next resume tries again.
  Attribution::ConnectScript() = Outcome::Throw("offline");
  engine.SendApplicationPause(false);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "[TenjinController] offline"), 1);
  // Put back so that the next resume can fail only because of its key.
  Attribution::ConnectScript() = Outcome::Succeed();
  Settings(R"({"attribution_api_key": "not-a-key"})");
  engine.SendApplicationPause(false);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "not 32 upper-case letters and digits"), 1);
  // 26 letters and 6 digits make the 32 characters that the key check asks for.
  Settings(R"({"attribution_api_key": "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"})");
  engine.SendApplicationPause(false);
  EXPECT_EQ(Attribution::Connects(), 3);
  // The key must not reach the record file. Looking for its first six letters also finds a copy
  // that was cut short after them.
  EXPECT_EQ(engine::iotest::ReadFile(data / "attribution.jsonl").find("ABCDEF"), std::string::npos);
}

// Initialization is counted as soon as the component is added, but the activation needs a frame.
// The later pause and resume add one activation and no second initialization.
TEST_F(StartersTest, TheSocialSdkStartsOnceAndTheActivationIsLoggedOnEveryResume) {
  using sdk::social::Social;
  Add<Utility::FacebookController>();
  EXPECT_EQ(Social::Inits(), 1) << "when it wakes";
  EXPECT_EQ(Social::Activations(), 0);
  Frames(1);
  EXPECT_TRUE(Social::IsInitialized());
  EXPECT_EQ(Social::Activations(), 1);
  engine.SendApplicationPause(true);
  engine.SendApplicationPause(false);
  EXPECT_EQ(Social::Inits(), 1);
  EXPECT_EQ(Social::Activations(), 2);
}

TEST_F(StartersTest, TheAndroidBridgeGivesTheLevelFromItsSettingAndShowsToasts) {
  using Mosaic_board::Scripts::Utility::AndroidNativeUtils;
  EXPECT_EQ(AndroidNativeUtils::GetAndroidOSVersion(), 33);
  EXPECT_TRUE(log.Contains("Android OS Version: 33"));
  Settings(R"({"android_api_level": 20})");
  EXPECT_EQ(AndroidNativeUtils::GetAndroidOSVersion(), 20);
  // A value of the wrong type is reported and the level falls back to 33, the same as with no
  // setting at all.
  Settings(R"({"android_api_level": "high"})");
  EXPECT_EQ(AndroidNativeUtils::GetAndroidOSVersion(), 33);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"android_api_level\" is not a 32-bit integer"), 1);

  AndroidNativeUtils::ShowErrorToast("No network");
  // Asserted, not expected, because the next lines index the first toast and would read past an
  // empty list.
  ASSERT_EQ(sdk::android::Toast::ShownForTests().size(), 1u);
  EXPECT_EQ(sdk::android::Toast::ShownForTests()[0].text, "No network");
  EXPECT_EQ(sdk::android::Toast::ShownForTests()[0].duration, 0);
}

TEST(SafeAreaFormulaTest, MovesTheEdgesByTheInsetsInTheElementsUnits) {
  struct Case {
    // top and bottom say how much of each inset is applied: 0 leaves that edge alone, 0.5 takes
    // half, 1 takes all of it.
    float h, H, y, s, top, bottom;
    float expectedBottom, expectedTop;
  };
  // 1920 units over 960 pixels make 2 units a pixel. In the third row 960 - 30 - 870 leaves 60
  // pixels above, so the top edge moves by -120, and the 30 pixels below move the bottom edge by
  // 60.
  const Case cases[] = {
      {1920, 960, 0, 960, 1, 0, 0, 0},          // no insets
      {1920, 960, 0, 900, 1, 0, 0, -120},       // a 60-pixel notch, twice as many units
      {1920, 960, 30, 870, 1, 1, 60, -120},     // and a 30-pixel bar at the bottom
      {1920, 960, 30, 870, 0.5f, 0, 0, -60},    // half the top inset
  };
  for (const Case& c : cases) {
    const auto offsets = UI::Utils::SafeArea::Offsets(c.h, c.H, c.y, c.s, c.top, c.bottom);
    // Stops the test on an empty result, which must not be dereferenced below.
    ASSERT_TRUE(offsets);
    // The pair holds two vertical offsets, not a point: x is for the bottom edge and y for the top
    // edge.
    EXPECT_FLOAT_EQ(offsets->x, c.expectedBottom);
    EXPECT_FLOAT_EQ(offsets->y, c.expectedTop);
  }
  // A display without height is skipped, not divided by.
  EXPECT_FALSE(UI::Utils::SafeArea::Offsets(1920, 0, 0, 0, 1, 1));
}

TEST_F(StartersTest, TheSafeAreaFitsTheElementToTheDisplaysSafeArea) {
  engine::Canvas::SetScreenPixels(540, 960);
  // The same insets as the formula's third row, 30 pixels below and 60 above, so the same 60 and
  // -120 are expected.
  engine::Canvas::SetSafeArea({0, 30, 540, 870});
  engine::GameObject* canvas = engine::CreateCanvas("Canvas");
  engine::GameObject* content = engine::CreateUIObject("content", canvas);
  auto* rt = dynamic_cast<engine::RectTransform*>(content->transform());
  // Stretched over the parent with no size of its own, the element starts with zero offsets, so
  // the values read later come from the fit alone.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  auto* fit = content->AddComponent<UI::Utils::SafeArea>();
  // Only the bottom is set here; the -120 expected at the top comes from the component's default.
  fit->_bottom = 1;
  Frames(1);
  EXPECT_FLOAT_EQ(rt->offsetMin().y, 60);
  EXPECT_FLOAT_EQ(rt->offsetMax().y, -120);

  // The display is set through static calls, so a full-screen safe area is put back at the end.
  // The checks above do not stop the test when they fail, so this still runs.
  engine::Canvas::SetScreenPixels(540, 960);
  engine::Canvas::SetSafeArea({0, 0, 540, 960});
}

}  // namespace
}  // namespace services_test
