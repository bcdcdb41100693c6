// The simulated network on the real clock's loop, which sleeps while nothing is due: a load's
// latency and a full-screen countdown each wake the loop when they fall due, and the countdown's
// number changes on its seconds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TempFolder.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/input/EventSystem.h"
#include "sdk/ad_mediation/AdMediationSdk.h"
#include "sdk/ad_mediation/AdOverlay.h"
#include "sdk/ad_mediation/SimulatedAdNetwork.h"
#include "sdk/common/SdkSettings.h"
#include "support/IdleLoop.h"

namespace adtest {
namespace {

using AdMediation::AdMediationSdk;
using AdMediation::AdOverlay;
using AdMediation::SimulatedAdNetwork;

TEST(AdOverlayIdleTest, ThePageChangesWhenTheCountdownReachesItsNextSecondOrBarStep) {
  struct Case {
    const char* what;
    bool rewarded;
    double left, total;
    double until;
  };
  const Case cases[] = {
      {"an interstitial 0.3 s before its next second", false, 3.3, 5, 0.3},
      {"an interstitial on a whole second", false, 3, 5, 1},
      {"its last second: the close button at 0", false, 0.6, 5, 0.6},
      {"a rewarded video's bar steps every 1/500 of the countdown", true, 14.99, 15, 0.02},
  };
  for (const Case& c : cases) {
    AdOverlay::FullScreenState state;
    state.rewarded = c.rewarded;
    state.countdownLeft = c.left;
    state.countdownTotal = c.total;
    EXPECT_NEAR(AdOverlay::SecondsUntilChange(state), c.until, 1e-5) << c.what;
  }
  AdOverlay::FullScreenState over;
  EXPECT_EQ(AdOverlay::SecondsUntilChange(over), engine::Time::kNever);  // counted down: nothing left to change
}

class AdNetworkIdleTest : public ::testing::Test {
 protected:
  AdNetworkIdleTest() {
    engine::Canvas::SetScreenPixels(540, 960);
    engine::DataFolder::SetPath(data.Path());
    sdk::SdkSettings::Reload();
    engine::EventSystem::Install(loop.Engine());
    // The frame's picture: the countdown's number and whether the close button shows.
    record = loop.Engine().AddPhaseHook(engine::FramePhase::Render, [this] {
      const engine::GameObject* close = loop.Engine().FindObject("adCloseButton", true);
      const engine::GameObject* text = loop.Engine().FindObject("adCountdownText", true);
      const auto* number = text ? text->GetComponent<engine::TextGraphic>() : nullptr;
      frames.push_back({loop.Now(), (number ? number->text : "") + (close && close->activeInHierarchy() ? " close" : "")});
    });
  }
  ~AdNetworkIdleTest() override {
    engine::DataFolder::SetPath("");
    sdk::SdkSettings::Reload();
  }
  struct Frame {
    double at;
    std::string page;
  };

  engine::iotest::TempFolder data;
  testing_support::IdleLoop loop;
  engine::Registration record;
  std::vector<Frame> frames;
};

TEST_F(AdNetworkIdleTest, ALoadAndACountdownWakeTheLoopWhenTheyFallDue) {
  engine::iotest::WriteFile(data / "ad_network.json", R"({"interstitial": {"countdownSeconds": 3}})");
  ASSERT_TRUE(AdMediationSdk::Init("0123456ab", {AdMediation::AdUnit::Interstitial}));
  AdMediationSdk::LoadInterstitial();
  // Shown by the first frame from 1 s on, as a replayed tap would.
  bool shown = false;
  engine::Registration tap = loop.Engine().AddPhaseHook(
      engine::FramePhase::Input,
      [&] {
        if (shown || engine::Time::UnscaledElapsed() < 1) return;
        shown = true;
        AdMediationSdk::ShowInterstitial("LevelNext");
      },
      [&] { return shown ? engine::Time::kNever : std::max(0.0, 1 - engine::Time::UnscaledElapsed()); });
  loop.RunUntil(5);
  // The first frame; the load done after its 0.5 s; the show; its reports in the frame after;
  // each second of the countdown; the close button at its end. Nothing else wakes the loop.
  std::vector<std::string> seen;
  for (const Frame& f : frames) {
    char line[64];
    std::snprintf(line, sizeof line, "%.4f %s", f.at, f.page.c_str());
    seen.push_back(line);
  }
  EXPECT_THAT(seen, testing::ElementsAre("0.0000 5", "0.5000 5", "1.0000 3", "1.0167 3", "2.0000 2", "3.0000 1",
                                         "4.0000 0 close"));
}

}  // namespace
}  // namespace adtest
