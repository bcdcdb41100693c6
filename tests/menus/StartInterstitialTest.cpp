// The play button with the ad front on the simulated network: from the configured session on, the
// start-of-play interstitial comes first and the game starts once it is closed, once however often
// play is pressed meanwhile.
#include <gtest/gtest.h>

#include "ads/AdsShower.h"
#include "engine/ui/input/EventSystem.h"
#include "menus/UIControllerFixture.h"
#include "sdk/ad_mediation/SimulatedAdNetwork.h"
#include "sdk/app_services/AppServicesScript.h"
#include "sdk/common/SdkSettings.h"

namespace menus_test {
namespace {

using AdMediation::SimulatedAdNetwork;

class StartInterstitialTest : public UIControllerTest {
 protected:
  StartInterstitialTest() {
    sdk::SdkSettings::Reload();
    sdk::app_services::ResetForTests();
    events = &engine::EventSystem::Install(engine);
    auto build = extra;
    extra = [this, build] {
      build();
      ads = GameObject::Create("AppInitializer")->AddComponent<AdsShower>();
    };
  }
  ~StartInterstitialTest() override { sdk::SdkSettings::Reload(); }

  // The scene with the front set up and its first interstitial loaded.
  void LoadWithAds(int whenShowFirst, int sessions) {
    engine::Preferences::SetInt("when_show_first_start_interstitial_after_session", whenShowFirst);
    engine::Preferences::SetInt("sessions_count", sessions);
    Load();
    ads->Init();
    engine.StepFor(1);
  }
  bool ClickClose() {
    GameObject* close = engine.FindObject("adCloseButton");
    if (!close) return false;
    auto* rect = engine::AsRectTransform(close->transform());
    const engine::Vector2 point = engine::WorldToScreen(rect->TransformPoint(rect->rect().center()));
    events->PointerDown(point);
    events->PointerUp(point);
    Frames(1);
    return true;
  }

  engine::EventSystem* events = nullptr;
  AdsShower* ads = nullptr;
};

TEST_F(StartInterstitialTest, BeforeItsSessionPlayStartsAtOnce) {
  LoadWithAds(3, 2);
  ASSERT_TRUE(ads->IsInterstitialAvailable(AdsPlacement::StartLevelInterstitial));
  ui->OnMainScreenPlayClicked();
  EXPECT_EQ(SimulatedAdNetwork::Current()->CurrentShow(), SimulatedAdNetwork::Showing::None);
  EXPECT_EQ(ActiveLevelNumber(), 1);
  EXPECT_EQ(Current(), "game");
}

TEST_F(StartInterstitialTest, WhenOffPlayStartsAtOnceWhateverTheSession) {
  LoadWithAds(0, 9);
  ui->OnMainScreenPlayClicked();
  EXPECT_EQ(SimulatedAdNetwork::Current()->CurrentShow(), SimulatedAdNetwork::Showing::None);
  EXPECT_EQ(ActiveLevelNumber(), 1);
}

TEST_F(StartInterstitialTest, FromItsSessionTheInterstitialComesFirstAndTheGameStartsOnce) {
  LoadWithAds(3, 3);
  ui->OnMainScreenPlayClicked();
  EXPECT_EQ(SimulatedAdNetwork::Current()->CurrentShow(), SimulatedAdNetwork::Showing::Interstitial);
  EXPECT_EQ(ActiveLevelNumber(), 0);
  EXPECT_EQ(Current(), "main");
  // Pressed again while the advertisement is up: still one start to come.
  ui->OnMainScreenPlayClicked();
  ui->OnMainScreenPlayClicked();
  EXPECT_EQ(ActiveLevelNumber(), 0);
  engine.StepFor(5.1);
  ASSERT_TRUE(ClickClose());
  EXPECT_EQ(ActiveLevelNumber(), 1);
  EXPECT_EQ(Current(), "game");
  EXPECT_EQ(controller->NumLevelsTillAdShows(), 1);  // one level start

  // The next press, back on the home screen, shows one again while the front has one.
  screens->Home();
  engine.StepFor(1);
  ui->OnMainScreenPlayClicked();
  EXPECT_EQ(SimulatedAdNetwork::Current()->CurrentShow(), SimulatedAdNetwork::Showing::Interstitial);
}

TEST_F(StartInterstitialTest, WithNoInterstitialReadyPlayStartsAtOnce) {
  engine::iotest::WriteFile(dir / "ad_network.json", R"({"interstitial": {"fill": 0}})");
  LoadWithAds(3, 5);
  ui->OnMainScreenPlayClicked();
  EXPECT_EQ(ActiveLevelNumber(), 1);
  EXPECT_EQ(Current(), "game");
}

}  // namespace
}  // namespace menus_test
