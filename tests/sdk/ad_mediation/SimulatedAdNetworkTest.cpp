// The simulated network on the game's clock: loads fill after their latency or fail as scripted,
// advertisements count down in an overlay above the game, and every report arrives during a frame.
#include <gtest/gtest.h>

#include "AdNetworkFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/input/Input.h"
#include "sdk/ad_mediation/AdOverlay.h"

namespace adtest {
namespace {

using Strings = std::vector<std::string>;
using Showing = SimulatedAdNetwork::Showing;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SimulatedAdNetworkTest : public AdNetworkTest {};

// Each key breaks the accepted shape in one way: eight characters, ten, capitals, a letter past f,
// a space inside. The calls that follow must then do nothing at all, neither report nor build the
// overlay.
TEST_F(SimulatedAdNetworkTest, AMalformedKeyLeavesTheNetworkUnstartedAndEveryAnswerFalse) {
  for (const char* key : {"", "0123456a", "0123456abc", "0123456AB", "0123456ag", "0123 56ab"}) {
    SCOPED_TRACE(key);
    // A new capture for each key, so that the count of 1 is per key.
    engine::LogCapture log;
    EXPECT_FALSE(AdMediationSdk::Init(key, {AdMediation::AdUnit::Interstitial, AdMediation::AdUnit::RewardedVideo}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not started"), 1);
    // The key stays out of the log.
    if (*key) {
      // Every text contains the empty string, so this check makes sense only for a key that has
      // characters.
      EXPECT_FALSE(log.Contains(key));
    }
    EXPECT_FALSE(AdMediationSdk::IsStarted());
    AdMediationSdk::LoadInterstitial();
    AdMediationSdk::ShowInterstitial("LevelNext");
    AdMediationSdk::LoadBanner(AdMediation::BannerSize::Smart, AdMediation::BannerPosition::Bottom);
    // Longer than the default load of 0.5 s, so a load that had started by mistake would have
    // finished and been seen.
    Seconds(1);
    EXPECT_FALSE(AdMediationSdk::IsInterstitialReady());
    EXPECT_FALSE(AdMediationSdk::IsRewardedVideoAvailable());
    EXPECT_FALSE(AdMediationSdk::IsInterstitialPlacementCapped("LevelNext"));
    EXPECT_EQ(engine.FindObject("AdOverlay", true), nullptr);
    EXPECT_TRUE(reports.Take().empty());
  }
}

TEST_F(SimulatedAdNetworkTest, AnInterstitialLoadsAfterItsLatencyAndReportsDuringAFrame) {
  SimulatedAdNetwork& network = StartNetwork();
  reports.Take();
  AdMediationSdk::LoadInterstitial();
  AdMediationSdk::LoadInterstitial();  // one under way already
  // Counts the loads begun, not the calls: two calls, one load.
  EXPECT_EQ(network.LoadCount(AdMediation::AdUnit::Interstitial), 1);
  Seconds(0.45);
  EXPECT_FALSE(AdMediationSdk::IsInterstitialReady());
  Seconds(0.1);
  EXPECT_TRUE(AdMediationSdk::IsInterstitialReady());
  // The rewarded video loads without being asked once the network starts, and with the same
  // latency, so its report comes along. 0.45 s was short of the 0.5 s, and 0.55 s is past it.
  EXPECT_EQ(reports.Take(), (Strings{"Rewarded.Available", "Interstitial.Ready"}));
  AdMediationSdk::LoadInterstitial();  // ready: nothing more to load
  EXPECT_EQ(network.LoadCount(AdMediation::AdUnit::Interstitial), 1);
}

TEST_F(SimulatedAdNetworkTest, AnInterstitialCountsDownToItsCloseButtonThenClosesOnIt) {
  SetNetworkSettings(R"({"interstitial": {"countdownSeconds": 3}})");
  SimulatedAdNetwork& network = StartNetwork();
  AdMediationSdk::LoadInterstitial();
  Seconds(1);
  reports.Take();

  AdMediationSdk::ShowInterstitial("LevelNext");
  // On screen at once, reported from the next frame on.
  EXPECT_TRUE(Shown("adFullScreen"));
  EXPECT_TRUE(reports.Take().empty());
  Frames(1);
  EXPECT_EQ(reports.Take(), (Strings{"Interstitial.Opened LevelNext", "Interstitial.ShowSucceeded LevelNext",
                                     "Impression interstitial"}));
  // The show uses up the loaded advertisement, so the next one needs a load of its own.
  EXPECT_FALSE(AdMediationSdk::IsInterstitialReady());
  EXPECT_TRUE(Shown("adCountdown"));
  EXPECT_FALSE(Shown("adCloseButton"));
  EXPECT_FALSE(Click("adCloseButton"));
  // With the frame before it, this stops just short of the 3 s countdown; the 0.2 s further down
  // carries it over the end.
  Seconds(2.9);
  EXPECT_EQ(network.CurrentShow(), Showing::Interstitial);
  EXPECT_FALSE(Shown("adCloseButton"));
  Seconds(0.2);
  EXPECT_TRUE(Shown("adCloseButton"));
  EXPECT_FALSE(Shown("adCountdown"));

  ASSERT_TRUE(Click("adCloseButton"));
  EXPECT_FALSE(Shown("adFullScreen"));
  EXPECT_EQ(network.CurrentShow(), Showing::None);
  EXPECT_EQ(reports.Take(), (Strings{"Interstitial.Closed LevelNext"}));
  EXPECT_EQ(network.ShowCount("LevelNext"), 1);
}

// Rounding up keeps 0 for the moment when the time is really over: 0.01 still shows 1. A tiny
// excess is forgiven, so 4.0000001 shows 4 where a plain round-up would give 5, and a negative
// rest shows 0.
TEST_F(SimulatedAdNetworkTest, TheCountdownShowsWholeSecondsRoundedUp) {
  struct Case {
    double left;
    int shown;
  } cases[] = {{5, 5}, {4.99, 5}, {4.0000001, 4}, {4, 4}, {0.01, 1}, {0, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(AdMediation::AdOverlay::CountdownNumber(c.left), c.shown) << c.left;
}

// Five loads: the first fails as scripted, and the other four, at a fill of 0.5, take turns
// between an advertisement and none. The exact order is expected, so the fill must not depend on
// chance.
TEST_F(SimulatedAdNetworkTest, FillSpreadsEvenlyAndScriptedLoadFailuresComeFirst) {
  SetNetworkSettings(R"({"interstitial": {"fill": 0.5, "failLoads": 1, "loadSeconds": 0}})");
  StartNetwork();
  Strings results;
  for (int i = 0; i < 5; ++i) {
    AdMediationSdk::LoadInterstitial();
    Frames(2);
    // Keeps the lines that start with "Interstitial"; the rewarded video's own load reports into
    // the same journal.
    for (const std::string& line : reports.Take()) {
      if (line.rfind("Interstitial", 0) == 0) results.push_back(line);
    }
    // A ready advertisement has to be shown and closed before the next pass, since
    // LoadInterstitial starts nothing while one is ready and the sequence would stop there.
    if (AdMediationSdk::IsInterstitialReady()) {
      AdMediationSdk::ShowInterstitial("LevelNext");
      Frames(1);
      AdMediation::SimulatedAdNetwork::Current()->CloseShowing();  // not closable yet: stays
      // Just past the default countdown of 5 s. The click can succeed only if the early
      // CloseShowing left the advertisement on screen.
      Seconds(5.1);
      ASSERT_TRUE(Click("adCloseButton"));
      reports.Take();
    }
  }
  // 2 = a failed request, 1 = no fill.
  EXPECT_EQ(results, (Strings{"Interstitial.LoadFailed 2", "Interstitial.Ready", "Interstitial.LoadFailed 1",
                              "Interstitial.Ready", "Interstitial.LoadFailed 1"}));
}

TEST_F(SimulatedAdNetworkTest, ACappedPlacementAndAScriptedShowFailureReportShowFailed) {
  SetNetworkSettings(R"({"interstitial": {"failShows": 1, "loadSeconds": 0, "countdownSeconds": 0.1},
                         "caps": {"LevelNext": 1}})");
  SimulatedAdNetwork& network = StartNetwork();
  // Drops the load's reports before showing, and then runs the frame that delivers the show's. The
  // journal afterwards holds only what the show itself raised.
  auto loadAndShow = [&](const char* placement) {
    AdMediationSdk::LoadInterstitial();
    Frames(2);
    reports.Take();
    AdMediationSdk::ShowInterstitial(placement);
    Frames(1);
  };
  // The first show fails as scripted and spends the advertisement.
  loadAndShow("LevelNext");
  // Code 5 is what a scripted show failure reports; the capped placement further down reports 4.
  EXPECT_EQ(reports.Take(), (Strings{"Interstitial.ShowFailed 5"}));
  EXPECT_FALSE(AdMediationSdk::IsInterstitialReady());
  // A failed show does not count towards the cap of 1, so the second attempt still gets through.
  EXPECT_FALSE(AdMediationSdk::IsInterstitialPlacementCapped("LevelNext"));

  loadAndShow("LevelNext");
  EXPECT_EQ(network.CurrentShow(), Showing::Interstitial);
  Seconds(0.2);
  ASSERT_TRUE(Click("adCloseButton"));
  EXPECT_TRUE(AdMediationSdk::IsInterstitialPlacementCapped("LevelNext"));
  // A placement without an entry in the caps has no limit from another one's.
  EXPECT_FALSE(AdMediationSdk::IsInterstitialPlacementCapped("WinPageClose"));

  loadAndShow("LevelNext");
  EXPECT_EQ(reports.Take(), (Strings{"Interstitial.ShowFailed 4"}));
  EXPECT_TRUE(AdMediationSdk::IsInterstitialReady());  // a capped placement spends nothing
  // Uses the advertisement that the capped attempt left loaded; no new load comes between.
  AdMediationSdk::ShowInterstitial("WinPageClose");
  EXPECT_EQ(network.CurrentShow(), Showing::Interstitial);
}

TEST_F(SimulatedAdNetworkTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  SetNetworkSettings(R"({"rewarded": {"countdownSeconds": 4}})");
  SimulatedAdNetwork& network = StartNetwork();
  // No load is requested: the rewarded video fetches itself within its default 0.5 s.
  Seconds(0.6);
  EXPECT_TRUE(AdMediationSdk::IsRewardedVideoAvailable());
  EXPECT_EQ(reports.Take(), (Strings{"Rewarded.Available"}));

  // Closed early: the same close button, and no reward.
  AdMediationSdk::ShowRewardedVideo("GamePlayGetCoins");
  Frames(1);
  // Opening the video also withdraws its availability, and that report comes between the opening
  // and the impression.
  EXPECT_EQ(reports.Take(),
            (Strings{"Rewarded.Opened GamePlayGetCoins", "Rewarded.Unavailable", "Impression rewarded_video"}));
  // Unlike an interstitial, a rewarded video can be closed from its first frame; leaving early
  // costs the reward.
  EXPECT_TRUE(Shown("adCloseButton"));
  EXPECT_TRUE(Shown("adRewardTimer"));
  Seconds(2);
  ASSERT_TRUE(Click("adCloseButton"));
  EXPECT_EQ(reports.Take(), (Strings{"Rewarded.Closed GamePlayGetCoins"}));
  EXPECT_FALSE(network.RewardEarned());

  // The next video loads by itself; watched to the end it pays, then closes when the player says.
  Seconds(0.6);
  EXPECT_EQ(reports.Take(), (Strings{"Rewarded.Available"}));
  // Without an argument the reports carry the name DefaultRewardedVideo.
  AdMediationSdk::ShowRewardedVideo();
  Seconds(3.9);
  // Clears the opening's reports at 3.9 s, so that crossing the 4 s mark leaves the reward alone
  // in the journal.
  reports.Take();
  Seconds(0.2);
  EXPECT_EQ(reports.Take(), (Strings{"Rewarded.Earned DefaultRewardedVideo"}));
  EXPECT_EQ(network.CurrentShow(), Showing::Rewarded);
  Seconds(1);
  ASSERT_TRUE(Click("adCloseButton"));
  // The extra second after the reward added nothing but the close, so the reward is paid once.
  EXPECT_EQ(reports.Take(), (Strings{"Rewarded.Closed DefaultRewardedVideo"}));
}

TEST_F(SimulatedAdNetworkTest, NothingCountsDownWhileTheApplicationIsPaused) {
  SetNetworkSettings(R"({"rewarded": {"countdownSeconds": 2}})");
  SimulatedAdNetwork& network = StartNetwork();
  // Paused before the 0.5 s load can finish: 5 s go by without it, and 0.6 s after resuming it is
  // there.
  AdMediationSdk::OnApplicationPause(true);
  Seconds(5);
  EXPECT_FALSE(AdMediationSdk::IsRewardedVideoAvailable());  // its load waits too
  AdMediationSdk::OnApplicationPause(false);
  Seconds(0.6);
  ASSERT_TRUE(AdMediationSdk::IsRewardedVideoAvailable());

  AdMediationSdk::ShowRewardedVideo("GamePlayGetCoins");
  Seconds(1);
  AdMediationSdk::OnApplicationPause(true);
  EXPECT_TRUE(AdMediationSdk::IsApplicationPaused());
  Seconds(10);
  // One of the 2 s ran before the pause and the 10 s within it count for nothing, so 1 s is left;
  // the tolerance allows for the length of a frame.
  EXPECT_NEAR(network.CountdownLeft(), 1, 0.05);
  EXPECT_FALSE(network.RewardEarned());
  AdMediationSdk::OnApplicationPause(false);
  Seconds(1.1);
  EXPECT_TRUE(network.RewardEarned());
}

TEST_F(SimulatedAdNetworkTest, TheBackKeyReachesNothingBehindAnAdvertisement) {
  SetNetworkSettings(R"({"interstitial": {"countdownSeconds": 1, "loadSeconds": 0}})");
  SimulatedAdNetwork& network = StartNetwork();
  AdMediationSdk::LoadInterstitial();
  Frames(2);
  AdMediationSdk::ShowInterstitial("WinPageClose");

  // What a screen behind polls during the frame's updates.
  int backSeenBehind = 0;
  // Stands in for a game screen: its update asks for the back key each frame, and the count shows
  // whether a press got past the advertisement.
  auto* probe = engine::GameObject::Create("probe")->AddComponent<testing_support::Recorder>();
  probe->onUpdate = [&](testing_support::Recorder&) { backSeenBehind += engine::Input::BackPressed() ? 1 : 0; };

  // While the countdown runs, back does nothing at all.
  engine::Input::QueueKeyDown(engine::KeyCode::Back);
  Frames(2);
  EXPECT_EQ(network.CurrentShow(), Showing::Interstitial);
  // Once it may be closed, back closes the advertisement, and only that.
  Seconds(1.1);
  engine::Input::QueueKeyDown(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(network.CurrentShow(), Showing::None);
  Frames(1);
  // Still 0 after the closing frame and the one after it, so the press that closed the
  // advertisement is not handed on late.
  EXPECT_EQ(backSeenBehind, 0);
  // With the advertisement gone, the key is the game's again.
  engine::Input::QueueKeyDown(engine::KeyCode::Escape);
  Frames(1);
  // The count of 1 also proves that the probe works, so the 0 above means the key was held back
  // and not that nobody looked.
  EXPECT_EQ(backSeenBehind, 1);
}

TEST_F(SimulatedAdNetworkTest, TheOverlayIsOnTopTakesEveryTapAndSurvivesASceneLoad) {
  SetNetworkSettings(R"({"interstitial": {"loadSeconds": 0}})");
  SimulatedAdNetwork& network = StartNetwork();
  engine::CreateCanvas("GameCanvas", 500);
  engine::Engine::RegisterScene("Other", [](engine::Scene&) {});
  engine.LoadSceneNow("Other");
  // The overlay must outlive the scene that was loaded when the network started.
  ASSERT_TRUE(network.Overlay());
  EXPECT_EQ(engine::Canvas::RootCanvases().back()->gameObject()->name(), "AdOverlay");

  AdMediationSdk::LoadInterstitial();
  Frames(2);
  AdMediationSdk::ShowInterstitial("LevelNext");
  // Away from the overlay's buttons the full-screen object itself takes the tap, so nothing behind
  // it is hit.
  engine::RaycastResult hit = events->Raycast({540, 1500});
  ASSERT_TRUE(hit.gameObject);
  EXPECT_EQ(hit.gameObject->name(), "adFullScreen");
  // The call to action is a button too: the network hears of the tap.
  Frames(1);
  reports.Take();
  ASSERT_TRUE(Click("adCallToAction"));
  EXPECT_EQ(reports.Take(), (Strings{"Interstitial.Clicked LevelNext"}));
}

TEST_F(SimulatedAdNetworkTest, ABannerShowsAlongTheBottomOnceLoadedWithOneImpressionPerLoad) {
  SimulatedAdNetwork& network = StartNetwork();
  // Lets the rewarded video's own load finish, so that its report is dropped here and does not mix
  // with the banner's.
  Seconds(1);
  reports.Take();
  AdMediationSdk::DisplayBanner();  // nothing loaded yet
  EXPECT_FALSE(Shown("adBanner"));
  AdMediationSdk::LoadBanner(AdMediation::BannerSize::Smart, AdMediation::BannerPosition::Bottom);
  Seconds(0.6);
  EXPECT_EQ(reports.Take(), (Strings{"Banner.Loaded"}));
  EXPECT_FALSE(Shown("adBanner"));  // a load alone shows nothing

  AdMediationSdk::DisplayBanner();
  EXPECT_TRUE(Shown("adBanner"));
  EXPECT_TRUE(network.BannerVisible());
  AdMediationSdk::HideBanner();
  // Shown twice from one load. The frame after it delivers a single impression, so showing a
  // hidden banner again does not count as a new one.
  AdMediationSdk::DisplayBanner();
  Frames(1);
  EXPECT_EQ(reports.Take(), (Strings{"Impression banner"}));
  ASSERT_TRUE(Click("adBanner"));
  EXPECT_EQ(reports.Take(), (Strings{"Banner.Clicked"}));
  AdMediationSdk::HideBanner();
  EXPECT_FALSE(Shown("adBanner"));
}

}  // namespace
}  // namespace adtest
