// The ad front: what it asks of the adapter for each kind, that an interstitial's continuation
// runs exactly once whatever the network reports, and the front before it is set up.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/IronSourceModule/IronSourceModule.h"
#include "engine/core/Log.h"

namespace adtest {
namespace {

using AdMediation::AdUnit;
using Strings = std::vector<std::string>;

// Drives a front against the simulated network and checks the number and order of its callbacks,
// network loads and analytics events. The fixture creates the front without setting it up, so a
// test either calls Init itself or uses InitAndLoad, which also runs one second and empties the
// recorded reports. Tests then step the engine with Frames and Seconds between a request and its
// expected result. Network and key settings are changed before the set-up that reads them.
class AdsShowerTest : public AdsTest {};

// The continuation has to run even without a set-up, because a caller that moves on to the next
// level inside it would otherwise be stuck. The other calls must be harmless, and the second of
// running time would reveal a network start that comes late.
TEST_F(AdsShowerTest, BeforeInitNothingIsAvailableAndAnInterstitialGoesOnAtOnce) {
  int continued = 0;
  front->ShowAd(AdType::Interstitial, AdsPlacement::LevelNext, [&] { ++continued; });
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(front->IsInterstitialAvailable(AdsPlacement::LevelNext));
  EXPECT_FALSE(front->IsRewardedAvailable(AdsPlacement::GamePlayGetCoins));
  EXPECT_EQ(front->RewardedVideoAdController(), nullptr);
  front->ShowAd(AdType::Banner, AdsPlacement::GamePlayBanner);
  front->HideAd(AdType::Banner);
  front->LoadAd(AdType::Interstitial);
  front->CheckToShowAd();
  Seconds(1);
  EXPECT_FALSE(AdMediationSdk::IsStarted());
  EXPECT_TRUE(reports.Take().empty());
}

TEST_F(AdsShowerTest, InitStartsTheNetworkAndAsksForOneBannerAndOneInterstitial) {
  front->Init();
  SimulatedAdNetwork* network = SimulatedAdNetwork::Current();
  ASSERT_TRUE(network);
  EXPECT_TRUE(AdMediationSdk::TracksNetworkState());
  // Two interstitial requests, of which the network takes the first: one is already on its way.
  EXPECT_EQ(network->LoadCount(AdUnit::Interstitial), 1);
  EXPECT_EQ(network->LoadCount(AdUnit::Banner), 1);
  EXPECT_TRUE(network->Loading(AdUnit::RewardedVideo));
  Seconds(1);
  EXPECT_TRUE(front->IsInterstitialAvailable(AdsPlacement::WinPageClose));
  EXPECT_TRUE(front->IsRewardedAvailable(AdsPlacement::GamePlayGetCoins));
  // The banner loaded but no screen wants it.
  EXPECT_FALSE(network->BannerVisible());
  // Loads only what is not ready.
  front->LoadAd(AdType::Interstitial);
  front->CheckToShowAd();
  EXPECT_EQ(network->LoadCount(AdUnit::Interstitial), 1);

  // Kept from before the second Init, so a controller built anew would show up as a different
  // pointer.
  auto* controller = front->InterstitialAdController();
  front->Init();  // once only
  EXPECT_EQ(front->InterstitialAdController(), controller);
}

TEST_F(AdsShowerTest, AnInterstitialRunsItsContinuationAfterClosingThenAsksForTheNext) {
  InitAndLoad();
  // One list shared by both actions and the continuation, so the comparisons below check their
  // relative order as well as how often each ran.
  Strings journal;
  auto before = AdsShower::OnBeforeShowAds.Subscribe([&] { journal.push_back("before"); });
  auto after = AdsShower::OnAfterShowAds.Subscribe([&] { journal.push_back("after"); });
  SimulatedAdNetwork* network = SimulatedAdNetwork::Current();

  front->ShowAd(AdType::Interstitial, AdsPlacement::LevelNext, [&] {
    journal.push_back("continue");
    // These checks run inside the continuation: at that moment the next load has not been asked
    // for and the shown event has not been sent. Both are found only after the click returns.
    EXPECT_FALSE(network->Loading(AdUnit::Interstitial));
    EXPECT_TRUE(analytics.Names().empty());
  });
  EXPECT_EQ(network->CurrentShow(), SimulatedAdNetwork::Showing::Interstitial);
  Frames(1);
  EXPECT_EQ(journal, (Strings{"before"}));
  // Time alone does not end the advertisement. After 5.1 seconds the journal still holds just
  // "before", and the rest waits for the close button.
  Seconds(5.1);
  EXPECT_EQ(journal, (Strings{"before"}));
  ASSERT_TRUE(Click("adCloseButton"));
  EXPECT_EQ(journal, (Strings{"before", "after", "continue"}));
  EXPECT_TRUE(network->Loading(AdUnit::Interstitial));
  // The first load belongs to Init, the second to the close.
  EXPECT_EQ(network->LoadCount(AdUnit::Interstitial), 2);
  // The continuation's own events come first, the closed advertisement's report after them.
  EXPECT_EQ(analytics.Names(), (Strings{"action_is_inter_show"}));
  EXPECT_EQ(AppServicesEvents("ad_impression"),
            (Strings{"ad_platform=ironSource ad_source=Simulated network ad_unit_name=Garden Blocks "
                     "ad_format=interstitial currency=USD value=0.012"}));
}

TEST_F(AdsShowerTest, WithNothingToShowTheContinuationRunsAtOnceThenALoadIsAskedFor) {
  // Has to come before InitAndLoad, since a network reads its settings when it starts.
  SetNetworkSettings(R"({"interstitial": {"fill": 0}})");
  InitAndLoad();
  SimulatedAdNetwork* network = SimulatedAdNetwork::Current();
  // A baseline rather than a fixed number: the count must be unchanged while the continuation runs
  // and exactly one higher once ShowAd has returned.
  const int loads = network->LoadCount(AdUnit::Interstitial);
  int continued = 0;
  front->ShowAd(AdType::Interstitial, AdsPlacement::StartLevelInterstitial, [&] {
    ++continued;
    EXPECT_EQ(network->LoadCount(AdUnit::Interstitial), loads);
  });
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(network->LoadCount(AdUnit::Interstitial), loads + 1);
  EXPECT_EQ(network->CurrentShow(), SimulatedAdNetwork::Showing::None);
}

TEST_F(AdsShowerTest, AFailedShowRunsTheContinuationOnceAndAStrayReportNever) {
  // The interstitial loads normally and only its show fails, so this goes through the network's
  // failure report and not through the nothing-to-show path of the test above.
  SetNetworkSettings(R"({"interstitial": {"failShows": 1}})");
  InitAndLoad();
  int continued = 0;
  front->ShowAd(AdType::Interstitial, AdsPlacement::LevelNext, [&] { ++continued; });
  EXPECT_EQ(continued, 0);  // the failure is reported during the next frame
  Frames(1);
  EXPECT_EQ(continued, 1);
  // A second report of the same attempt, failed or closed, starts nothing again.
  AdMediationEvents::InterstitialShowFailed.Invoke({AdMediation::AdErrorCode::ShowFailed, "again"}, {});
  AdMediationEvents::InterstitialClosed.Invoke({});
  // The first failure used the continuation up, so neither stray report finds one to run.
  EXPECT_EQ(continued, 1);
  // Only that stray close counts as an interstitial shown; the failure itself sends nothing.
  EXPECT_EQ(analytics.Names(), (Strings{"action_is_inter_show"}));
}

TEST_F(AdsShowerTest, TheBeforeActionHoldsTheListenersOfTheMomentOfTheShow) {
  InitAndLoad();
  int early = 0, late = 0;
  auto first = AdsShower::OnBeforeShowAds.Subscribe([&] { ++early; });
  front->ShowAd(AdType::Interstitial, AdsPlacement::LevelNext);
  // Subscribed after ShowAd but before the next frame, so this listener must not be called for the
  // show already under way. Reading the listeners at the time of the frame would make late 1.
  auto second = AdsShower::OnBeforeShowAds.Subscribe([&] { ++late; });
  Frames(1);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
}

TEST_F(AdsShowerTest, BannerAndRewardedNeverRunAContinuation) {
  InitAndLoad();
  int continued = 0;
  front->ShowAd(AdType::Banner, AdsPlacement::GamePlayBanner, [&] { ++continued; });
  front->ShowAd(AdType::Rewarded, AdsPlacement::GamePlayGetCoins, [&] { ++continued; });
  // No close button is clicked in this test, so finding no show afterwards means that the rewarded
  // request opened no video at all. The banner request, in contrast, did take effect.
  Seconds(20);
  EXPECT_EQ(continued, 0);
  EXPECT_EQ(SimulatedAdNetwork::Current()->CurrentShow(), SimulatedAdNetwork::Showing::None);
  EXPECT_TRUE(Shown("adBanner"));
}

TEST_F(AdsShowerTest, RewardedAvailabilityIsRaisedAndLogged) {
  int available = 0, unavailable = 0;
  // Both subscriptions and the log capture are in place before InitAndLoad, because the first
  // rewarded video becomes available during that call.
  auto a = AdsShower::OnAdAvailable.Subscribe([&] { ++available; });
  auto u = AdsShower::OnAdUnavailable.Subscribe([&] { ++unavailable; });
  engine::LogCapture log;
  InitAndLoad();
  EXPECT_EQ(available, 1);
  EXPECT_TRUE(log.Contains("OnAdAvailableEvent = adUnit: rewarded_video"));
  // Goes through the controller, since ShowAd with the rewarded type opens nothing. Showing uses
  // up the loaded video, which raises the unavailable event once.
  front->RewardedVideoAdController()->ShowRewardVideo([](bool) {}, AdsPlacement::GamePlayGetCoins);
  Frames(1);
  EXPECT_EQ(unavailable, 1);
  // A disabled front hears nothing.
  front->SetEnabled(false);
  // Raised by hand, so the count staying at 1 is due to the disabled front and not to a quiet
  // network.
  AdMediationEvents::RewardedUnavailable.Invoke();
  EXPECT_EQ(unavailable, 1);
}

TEST_F(AdsShowerTest, PauseAndResumeReachTheNetwork) {
  InitAndLoad();
  engine.SendApplicationPause(true);
  EXPECT_TRUE(AdMediationSdk::IsApplicationPaused());
  engine.SendApplicationPause(false);
  EXPECT_FALSE(AdMediationSdk::IsApplicationPaused());
}

TEST_F(AdsShowerTest, WithAnEmptyOrMalformedKeyTheGamePlaysOnWithoutAds) {
  for (const char* setting : {R"({"ad_mediation_app_key": "ABCDEF123"})", R"({"ad_mediation_app_key": ""})",
                              R"({"ad_mediation_app_key": "0123"})"}) {
    SCOPED_TRACE(setting);
    SetSdkSettings(setting);
    engine::LogCapture log;
    // A front of its own for each key, created after the setting is in place; the fixture's front
    // is never set up in this test.
    auto* other = engine::GameObject::Create("other")->AddComponent<AdsShower>();
    other->Init();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the ad network is not started"), 1);
    Seconds(1);
    EXPECT_FALSE(AdMediationSdk::IsStarted());
    EXPECT_FALSE(other->IsInterstitialAvailable(AdsPlacement::LevelNext));
    EXPECT_FALSE(other->IsRewardedAvailable(AdsPlacement::Claimx2Spinner));
    int continued = 0;
    // A refused key must leave the same behaviour as a front before Init: the continuation runs at
    // once and the banner request shows nothing.
    other->ShowAd(AdType::Interstitial, AdsPlacement::LevelNext, [&] { ++continued; });
    EXPECT_EQ(continued, 1);
    other->ShowAd(AdType::Banner, AdsPlacement::GamePlayBanner);
    EXPECT_FALSE(Shown("adBanner"));
    // Removed before the next key is tried, so fronts from earlier turns do not pile up.
    engine::Destroy(other->gameObject());
    Frames(1);
  }
}

TEST_F(AdsShowerTest, TheKeyComesFromTheSdkSettingsWithAPlaceholderOfItsForm) {
  EXPECT_EQ(Ads::IronSourceModule::IronSourceModule::AppKey(), "000000000");
  EXPECT_TRUE(AdMediationSdk::IsWellFormedAppKey(Ads::IronSourceModule::IronSourceModule::AppKey()));
  // Changed between two calls in one test: the second answer follows the new setting, so AppKey
  // reads it on each call instead of keeping the first result.
  SetSdkSettings(R"({"ad_mediation_app_key": "85a0c3d1f"})");
  EXPECT_EQ(Ads::IronSourceModule::IronSourceModule::AppKey(), "85a0c3d1f");
}

}  // namespace
}  // namespace adtest
