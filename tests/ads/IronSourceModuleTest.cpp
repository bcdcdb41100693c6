// The mediation adapter: placement names, the rewarded callback over every order of reports,
// the banner wanted or not when its load completes, and the impression's parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AdsFixture.h"
#include "ads/IronSourceModule/IronSourceModule.h"

namespace adtest {
namespace {

using Ads::IronSourceModule::IronSourceModule;
using AdMediation::AdUnit;
using Strings = std::vector<std::string>;

// Checks the adapter at three levels. The plain tests call its static functions for placement
// names and impression parameters with no network at all. The report tests raise the mediation
// events by hand, which allows orders such as a reward after the close. The remaining tests run
// the adapter against the simulated network, stepping time and clicking the close button. Those
// that need other network settings write them first and then start a new network, because a
// running one does not pick them up.
TEST(AdsPlacementNames, EachPlacementIsNamedAfterItsValue) {
  const std::pair<AdsPlacement, const char*> names[] = {
      {AdsPlacement::GamePlayGetCoins, "GamePlayGetCoins"},
      {AdsPlacement::LevelNext, "LevelNext"},
      {AdsPlacement::WinPageClose, "WinPageClose"},
      {AdsPlacement::GamePlayBanner, "GamePlayBanner"},
      {AdsPlacement::SkipTimerSpinnerRewarded, "SkipTimerSpinnerRewarded"},
      {AdsPlacement::Claimx2Spinner, "Claimx2Spinner"},
      {AdsPlacement::StartLevelInterstitial, "StartLevelInterstitial"},
  };
  for (const auto& [placement, name] : names) EXPECT_EQ(IronSourceModule::GetPlacementId(placement), name);
  // One past the last placement, whose value is 6, and below the first one: both must give no name
  // rather than a neighbour's. The numbers are pinned too, so a placement inserted before the last
  // one fails here.
  EXPECT_EQ(IronSourceModule::GetPlacementId(static_cast<AdsPlacement>(7)), std::nullopt);
  EXPECT_EQ(IronSourceModule::GetPlacementId(static_cast<AdsPlacement>(-1)), std::nullopt);
  EXPECT_EQ(static_cast<int>(AdsPlacement::StartLevelInterstitial), 6);
  EXPECT_EQ(static_cast<int>(AdType::Rewarded), 2);
}

TEST(AdImpression, SixParametersInOrderWithRevenueInShortestForm) {
  AdMediation::ImpressionData full;
  full.adNetwork = "Simulated network";
  full.instanceName = "Garden Blocks";
  full.adUnit = "interstitial";
  full.revenue = 0.1;
  EXPECT_EQ(IronSourceModule::ImpressionParameters(full),
            (std::vector<std::pair<std::string, std::string>>{{"ad_platform", "ironSource"},
                                                              {"ad_source", "Simulated network"},
                                                              {"ad_unit_name", "Garden Blocks"},
                                                              {"ad_format", "interstitial"},
                                                              {"currency", "USD"},
                                                              {"value", "0.1"}}));
  // Shortest form means no padding and no forced decimal point: 2 gives "2", and 1e-7 gives
  // "1e-07" with a two-digit exponent. An absent revenue, a NaN and an infinity all become "0", so
  // the event never carries text that is not a number.
  struct Case {
    std::optional<double> revenue;
    const char* value;
  } cases[] = {{std::nullopt, "0"},
               {0.0125, "0.0125"},
               {1e-7, "1e-07"},
               {2, "2"},
               {std::numeric_limits<double>::quiet_NaN(), "0"},
               {std::numeric_limits<double>::infinity(), "0"}};
  for (const Case& c : cases) {
    AdMediation::ImpressionData d;
    d.revenue = c.revenue;
    d.adNetwork = "";
    const auto parameters = IronSourceModule::ImpressionParameters(d);
    // An assertion, not an expectation: the lines below index up to entry 5 and would read past
    // the end of a shorter list.
    ASSERT_EQ(parameters.size(), 6u);
    EXPECT_EQ(parameters[1].second, "");  // empty and absent network names alike
    EXPECT_EQ(parameters[2].second, "");
    EXPECT_EQ(parameters[5].second, c.value);
  }
}

// Works on the adapter that the front built during its Init, so requests through the front and
// direct calls on module reach the same object. The front owns the access to it; the pointer here
// is only borrowed.
class IronSourceModuleTest : public AdsTest {
 protected:
  void SetUp() override {
    InitAndLoad();
    module = dynamic_cast<IronSourceModule*>(front->RewardedVideoAdController());
    ASSERT_TRUE(module);
  }
  IronSourceModule* module = nullptr;
};

// Reports played straight into an adapter whose network never started, in any order.
class IronSourceModuleReportsTest : public AdsTest {
 protected:
  // The setting has to be in place before Initialize reads it. The front from AdsTest is left
  // without Init, so a report played by hand is not handled by a second adapter as well.
  IronSourceModuleReportsTest() {
    SetSdkSettings(R"({"ad_mediation_app_key": ""})");
    adapter = std::make_unique<IronSourceModule>();
    adapter->Initialize();
  }
  std::unique_ptr<IronSourceModule> adapter;
};

TEST_F(IronSourceModuleReportsTest, TheRewardedCallbackLearnsWhetherTheRewardCameBeforeTheClose) {
  struct Case {
    const char* name;
    Strings reports;
    Strings calls;
  } cases[] = {
      {"watched", {"opened", "earned", "closed"}, {"true"}},
      {"earned after closing", {"opened", "closed", "earned"}, {"false"}},
      {"closed early", {"opened", "closed"}, {"false"}},
      {"closed twice", {"opened", "earned", "closed", "closed"}, {"true"}},
      {"show failed", {"failed"}, {}},
      {"failed, then a stray close", {"failed", "closed"}, {"false"}},
  };
  // The cases share one adapter, so their order matters. "earned after closing" ends with a reward
  // that no close has used, and "closed early" right after it must still give "false": a reward
  // left over from one show may not count for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Strings calls;
    int opened = 0, closedAfter = 0;
    // The actions and the callback refer to locals of this turn, so all three are replaced before
    // any report is played; those of the turn before refer to variables that no longer exist.
    adapter->SetOnBeforeRewardedShowAds([&] { ++opened; });
    adapter->SetOnAfterRewardedShowAds([&] { ++closedAfter; });
    adapter->ShowRewardVideo([&](bool earned) { calls.push_back(earned ? "true" : "false"); },
                           AdsPlacement::Claimx2Spinner);
    int closes = 0;
    for (const std::string& report : c.reports) {
      if (report == "opened") AdMediationEvents::RewardedOpened.Invoke({});
      if (report == "earned") AdMediationEvents::RewardedEarned.Invoke("Claimx2Spinner", {});
      if (report == "closed") {
        AdMediationEvents::RewardedClosed.Invoke({});
        ++closes;
      }
      if (report == "failed") AdMediationEvents::RewardedShowFailed.Invoke({}, {});
    }
    // The callback runs on the first close only and is then used up. A failed show does not use it
    // up, which is why a stray close after a failure still calls it with "false".
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(opened, c.reports[0] == "opened" ? 1 : 0);
    // Unlike the callback, the after action and the analytics event follow every close: "closed
    // twice" gives one call but two of each of these.
    EXPECT_EQ(closedAfter, closes);
    EXPECT_EQ(analytics.Names().size(), static_cast<size_t>(closes));
    // The capture lives as long as the test, so without this the next case would count these
    // events again.
    analytics.Clear();
  }
}

TEST_F(IronSourceModuleReportsTest, AnImpressionWithoutDataIsLoggedAndNothingMore) {
  engine::LogCapture log;
  // Listeners get a pointer and must accept null: the log line is still written, but no event is
  // sent.
  AdMediationEvents::ImpressionDataReady.Invoke(nullptr);
  EXPECT_TRUE(log.Contains("ImpressionDataReadyEvent impressionData = "));
  EXPECT_TRUE(AppServicesEvents("ad_impression").empty());
  // With data, the event goes straight to the app-services analytics, not to the dispatcher.
  AdMediation::ImpressionData data;
  data.adNetwork = "";
  AdMediationEvents::ImpressionDataReady.Invoke(&data);
  EXPECT_EQ(AppServicesEvents("ad_impression"),
            (Strings{"ad_platform=ironSource ad_source= ad_unit_name= ad_format= currency=USD value=0"}));
  EXPECT_TRUE(analytics.Names().empty());
}

TEST_F(IronSourceModuleTest, ARewardedVideoWatchedOrSkippedOnTheNetwork) {
  Strings calls;
  // Records the reward and also how many analytics events had been sent at that moment, which
  // shows the callback running ahead of its own video's event.
  auto record = [&](bool earned) {
    calls.push_back(earned ? "earned" : "nothing");
    calls.push_back(std::to_string(analytics.Names().size()) + " sent");
  };
  ASSERT_TRUE(module->IsRewardedVideoAvailable(AdsPlacement::GamePlayGetCoins));
  module->ShowRewardVideo(record, AdsPlacement::GamePlayGetCoins);
  // Closed after 3 seconds, too early for the reward, so the callback gets false. The second video
  // runs 15.1 seconds and earns it.
  Seconds(3);
  ASSERT_TRUE(Click("adCloseButton"));
  // Time for the next video to load; the one just shown is used up.
  Seconds(1);
  ASSERT_TRUE(module->IsRewardedVideoAvailable(AdsPlacement::SkipTimerSpinnerRewarded));
  module->ShowRewardVideo(record, AdsPlacement::SkipTimerSpinnerRewarded);
  Seconds(15.1);
  // The second video has already run long enough, yet its callback has not been called: it waits
  // for the close.
  EXPECT_EQ(calls, (Strings{"nothing", "0 sent"}));
  ASSERT_TRUE(Click("adCloseButton"));
  // Each callback runs before its video's report.
  EXPECT_EQ(calls, (Strings{"nothing", "0 sent", "earned", "1 sent"}));
  EXPECT_EQ(analytics.Names(), (Strings{"action_is_rewarded_show", "action_is_rewarded_show"}));
  // One impression for each video, the skipped one included.
  EXPECT_EQ(AppServicesEvents("ad_impression").size(), 2u);
}

TEST_F(IronSourceModuleTest, ACappedRewardedPlacementIsNotAvailable) {
  SetNetworkSettings(R"({"caps": {"GamePlayGetCoins": 0}})");
  // A new network reads the settings: start one on this engine in place of the fixture's.
  AdMediation::SimulatedAdNetwork::Start(engine, AdMediation::AdNetworkSettings::Load(),
                                         {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
  Seconds(1);
  // A video is loaded, yet the capped placement is refused while another is accepted: availability
  // needs both a loaded video and a placement below its cap.
  EXPECT_TRUE(module->IsRewardedLoaded());
  EXPECT_TRUE(module->IsRewardedCapped(AdsPlacement::GamePlayGetCoins));
  EXPECT_FALSE(module->IsRewardedVideoAvailable(AdsPlacement::GamePlayGetCoins));
  EXPECT_TRUE(module->IsRewardedVideoAvailable(AdsPlacement::Claimx2Spinner));
}

TEST_F(IronSourceModuleTest, AnInterstitialAtACappedPlacementDoesNotReachTheNetworkAndRunsTheContinuationAtOnce) {
  SetNetworkSettings(R"({"caps": {"LevelNext": 0}})");
  AdMediation::SimulatedAdNetwork::Start(engine, AdMediation::AdNetworkSettings::Load(),
                                         {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
  // The new network has had no interstitial request from the adapter yet, so one is made here.
  module->LoadInterstitial();
  Seconds(1);
  // Empties the reports of the loading phase, so that the emptiness check further down covers the
  // show alone.
  reports.Take();
  ASSERT_TRUE(AdMediationSdk::IsInterstitialReady());
  EXPECT_FALSE(module->IsInterstitialAvailable(AdsPlacement::LevelNext));
  EXPECT_TRUE(module->IsInterstitialAvailable(AdsPlacement::WinPageClose));

  int continued = 0;
  front->ShowAd(AdType::Interstitial, AdsPlacement::LevelNext, [&] { ++continued; });
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(SimulatedAdNetwork::Current()->CurrentShow(), SimulatedAdNetwork::Showing::None);
  // A failed show is reported during the next frame, so two frames are enough for a refusal to
  // arrive if the network had been asked.
  Frames(2);
  // The network was never asked: no refusal comes back, and its advertisement is still there.
  EXPECT_TRUE(reports.Take().empty());
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(AdMediationSdk::IsInterstitialReady());
}

TEST_F(IronSourceModuleTest, ABannerIsUpExactlyWhileAScreenWantsIt) {
  // A fresh network with a slow banner, so the load can end while or after a screen wants it.
  SetNetworkSettings(R"({"banner": {"loadSeconds": 2}})");
  AdMediation::SimulatedAdNetwork::Start(engine, AdMediation::AdNetworkSettings::Load(),
                                         {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
  auto fresh = std::make_unique<IronSourceModule>();
  fresh->Initialize();

  // Wanted before any banner has loaded: a load, then it shows once loaded.
  fresh->ShowBanner();
  EXPECT_FALSE(Shown("adBanner"));
  // Just past the 2 seconds the banner takes to load.
  Seconds(2.1);
  EXPECT_TRUE(fresh->IsBannerLoaded());
  EXPECT_TRUE(Shown("adBanner"));
  fresh->HideBanner();
  EXPECT_FALSE(Shown("adBanner"));
  // Loaded already: shown at once.
  fresh->ShowBanner();
  EXPECT_TRUE(Shown("adBanner"));
  fresh->HideBanner();

  // A screen that left before the load ended: the late banner stays down.
  auto late = std::make_unique<IronSourceModule>();
  AdMediation::SimulatedAdNetwork::Start(engine, AdMediation::AdNetworkSettings::Load(),
                                         {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
  // Destroyed before the next adapter is set up, so the late banner is not also handled by this
  // one.
  fresh.reset();
  late->Initialize();
  late->ShowBanner();
  // Hidden after 1 second, half-way through the load. The further 1.5 seconds make 2.5, so the
  // load ends after the hide: the banner counts as loaded but must not appear.
  Seconds(1);
  late->HideBanner();
  Seconds(1.5);
  EXPECT_TRUE(late->IsBannerLoaded());
  EXPECT_FALSE(Shown("adBanner"));
}

}  // namespace
}  // namespace adtest
