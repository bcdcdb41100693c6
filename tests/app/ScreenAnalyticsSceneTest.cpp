// The main scene started as the program starts it, with the screen and popup hooks in place: each
// screen's and popup's view is reported, a closed popup reports the screen it leaves on top, and
// the banner goes with every screen's hide and comes back with the game screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/StartUpFixture.h"
#include "ads/AdsShower.h"
#include "analytics/AmplitudeController.h"
#include "analytics/AnalyticsCapture.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/MonitoringActions.h"
#include "app/ScreenPopupHooks.h"
#include "app/StartUp.h"
#include "config/Constants.h"
#include "config/FirebaseController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Screen/ScreenManager.h"
#include "sdk/app_services/AppServicesScript.h"
#include "sdk/common/SdkSettings.h"
#include "sdk/product_analytics/ProductAnalytics.h"
#include "sdk/store_review/ReviewManager.h"

namespace app {
namespace {


using testing::ElementsAre;
using testing::IsEmpty;

class ScreenAnalyticsSceneTest : public startup_test::StartUpFixture {
 protected:
  void StartMainScene() {
    StartUp({});
    for (int i = 0; i < 400 && engine.ActiveScene().name() != "Main_Grid"; ++i) Frames(1);
    ASSERT_EQ(engine.ActiveScene().name(), "Main_Grid");
    // In front of the dispatcher the start-up installed on its fourth frame.
    capture = std::make_unique<CoreModule::Analytics::AnalyticsCapture>();
    Frames(60);  // the home screen is in and the first banner has loaded
  }
  Tamsk::ScreenManager* Screens() const { return engine.FindObjectOfType<Tamsk::ScreenManager>(); }
  void Press(const std::string& name) {
    engine::GameObject* o = engine.FindObject(name);
    ASSERT_NE(o, nullptr) << name;
    o->GetComponent<engine::Button>()->onClick.Invoke();
  }
  bool BannerShown() {
    engine::GameObject* o = engine.FindObject("adBanner", true);
    return o && o->activeInHierarchy();
  }

  engine::LogCapture log;
  ScreenPopupHooks hooks;
  engine::Registration hooksSlot = engine::Slot<Tamsk::IScreenPopupHooks>::Register(hooks);
  std::unique_ptr<CoreModule::Analytics::AnalyticsCapture> capture;
};

TEST_F(ScreenAnalyticsSceneTest, ScreensAndPopupsReportTheirViewsAndAClosedPopupTheScreenItLeaves) {
  StartMainScene();
  EXPECT_THAT(capture->Names(), ElementsAre("scr_main_menu"));
  capture->Clear();

  Press("settingsButton");
  EXPECT_THAT(capture->Names(), IsEmpty());
  Frames(1);
  EXPECT_THAT(capture->Names(), ElementsAre("scr_settings"));
  engine::Input::QueueKeyDown(engine::KeyCode::Back);
  Frames(60);
  EXPECT_THAT(capture->Names(), ElementsAre("scr_settings", "scr_main_menu"));

  capture->Clear();
  Press("packsButton");
  Frames(60);
  Screens()->Back();
  Frames(60);
  Press("playButton");
  Frames(2);
  EXPECT_THAT(capture->Names(), ElementsAre("scr_category", "scr_main_menu", "action_level_1_start",
                                             "action_level_start", "scr_game"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[ScreenPopupHooks]"), 0);
}

TEST_F(ScreenAnalyticsSceneTest, EveryHideTakesTheBannerDownAndTheGameScreenBringsItBack) {
  StartMainScene();
  EXPECT_FALSE(BannerShown()) << "the home screen is not marked for it";
  // Asked for while the home screen shows: the home screen's own hide takes it down.
  AdsShower::Instance()->ShowAd(AdType::Banner, AdsPlacement::GamePlayBanner);
  ASSERT_TRUE(BannerShown());
  Screens()->Show("pack");
  EXPECT_FALSE(BannerShown());

  Screens()->Show("game");
  EXPECT_TRUE(BannerShown()) << "the pack list's hide runs before the game screen's show";
  Screens()->Back();
  EXPECT_FALSE(BannerShown());
  Screens()->Show("game");
  Frames(30);
  EXPECT_TRUE(BannerShown());
}

}  // namespace
}  // namespace app
