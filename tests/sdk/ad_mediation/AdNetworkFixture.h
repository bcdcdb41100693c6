// A test engine with a data folder of its own for the simulated ad network's settings, pointer
// input for pressing the overlay's buttons, and a journal of every report the network raises.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TempFolder.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/input/EventSystem.h"
#include "sdk/ad_mediation/AdMediationEvents.h"
#include "sdk/ad_mediation/AdMediationSdk.h"
#include "sdk/ad_mediation/SimulatedAdNetwork.h"
#include "sdk/common/SdkSettings.h"
#include "support/EngineFixture.h"

namespace adtest {

using AdMediation::AdMediationEvents;
using AdMediation::AdMediationSdk;
using AdMediation::SimulatedAdNetwork;

// Every report, as "Format.Report" (with the placement or the error code where there is one).
class ReportJournal {
 public:
  // Handlers are made from three small builders: note appends a line, info adds the placement and
  // failed adds the error's number. They all reach this journal through the captured this pointer,
  // so it has to stay at the address where it was built for as long as they are subscribed.
  ReportJournal() {
    using AdMediation::AdError;
    using AdMediation::AdInfo;
    auto note = [this](std::string text) { lines.push_back(std::move(text)); };
    // Placement "LevelNext" gives "Interstitial.Opened LevelNext"; with none the name stands
    // alone. The handler keeps the pointer itself, so name must be a literal or something else
    // that outlives it.
    auto info = [note](const char* name) { return [note, name](const AdInfo& i) { note(name + At(i)); }; };
    // The AdInfo goes unused, so a failure line has the code but no placement, as in
    // "Interstitial.ShowFailed 4".
    auto failed = [note](const char* name) {
      return [note, name](const AdError& e, const AdInfo&) { note(name + std::string(" ") + Code(e)); };
    };
    subs.push_back(AdMediationEvents::RewardedOpened.Subscribe(info("Rewarded.Opened")));
    subs.push_back(AdMediationEvents::RewardedClosed.Subscribe(info("Rewarded.Closed")));
    subs.push_back(AdMediationEvents::RewardedAvailable.Subscribe(info("Rewarded.Available")));
    subs.push_back(AdMediationEvents::RewardedUnavailable.Subscribe([note] { note("Rewarded.Unavailable"); }));
    // The placement comes as an argument of its own here, so it is taken from there and not from
    // the AdInfo.
    subs.push_back(AdMediationEvents::RewardedEarned.Subscribe(
        [note](const std::string& placement, const AdInfo&) { note("Rewarded.Earned " + placement); }));
    subs.push_back(AdMediationEvents::RewardedShowFailed.Subscribe(failed("Rewarded.ShowFailed")));
    subs.push_back(AdMediationEvents::InterstitialReady.Subscribe(info("Interstitial.Ready")));
    subs.push_back(AdMediationEvents::InterstitialLoadFailed.Subscribe(
        [note](const AdError& e) { note("Interstitial.LoadFailed " + Code(e)); }));
    subs.push_back(AdMediationEvents::InterstitialOpened.Subscribe(info("Interstitial.Opened")));
    subs.push_back(AdMediationEvents::InterstitialClicked.Subscribe(info("Interstitial.Clicked")));
    subs.push_back(AdMediationEvents::InterstitialShowSucceeded.Subscribe(info("Interstitial.ShowSucceeded")));
    subs.push_back(AdMediationEvents::InterstitialShowFailed.Subscribe(failed("Interstitial.ShowFailed")));
    subs.push_back(AdMediationEvents::InterstitialClosed.Subscribe(info("Interstitial.Closed")));
    subs.push_back(AdMediationEvents::BannerLoaded.Subscribe(info("Banner.Loaded")));
    subs.push_back(AdMediationEvents::BannerLoadFailed.Subscribe(
        [note](const AdError& e) { note("Banner.LoadFailed " + Code(e)); }));
    subs.push_back(AdMediationEvents::BannerClicked.Subscribe(info("Banner.Clicked")));
    // The data may be null or lack its ad unit; both become "Impression none" instead of a bad
    // dereference.
    subs.push_back(AdMediationEvents::ImpressionDataReady.Subscribe([note](const AdMediation::ImpressionData* d) {
      note("Impression " + (d && d->adUnit ? *d->adUnit : std::string("none")));
    }));
  }
  // The lines since the last call.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;

 private:
  static std::string At(const AdMediation::AdInfo& i) { return i.placement.empty() ? "" : " " + i.placement; }
  static std::string Code(const AdMediation::AdError& e) { return std::to_string(static_cast<int>(e.code)); }
  // Members are destroyed in reverse order, so these go before the lines their handlers write to.
  std::vector<engine::Subscription> subs;
};

// A test writes its settings first, then calls StartNetwork, then steps time and compares what
// reports.Take() returns.
class AdNetworkTest : public testing_support::EngineTest {
 protected:
  // Nine characters, digits and lowercase a to f, which is the shape that Init accepts.
  static constexpr const char* kAppKey = "0123456ab";

  AdNetworkTest() {
    engine::Canvas::SetScreenPixels(540, 960);
    engine::DataFolder::SetPath(data.Path());
    events = &engine::EventSystem::Install(engine);
  }

  // The SDK settings file, as a release or a tester writes it.
  void SetSdkSettings(const std::string& json) {
    // The file must be written before Reload, or the old settings would stay in force.
    engine::iotest::WriteFile(data / sdk::SdkSettings::FileName, json);
    sdk::SdkSettings::Reload();
  }
  // Nothing is reloaded here, so call it before StartNetwork.
  void SetNetworkSettings(const std::string& json) { engine::iotest::WriteFile(data / "ad_network.json", json); }

  // Starts the network with every format, as the adapter does.
  SimulatedAdNetwork& StartNetwork() {
    // EXPECT and not ASSERT, because gtest's fatal checks need a function that returns void.
    EXPECT_TRUE(AdMediationSdk::Init(kAppKey, {AdMediation::AdUnit::RewardedVideo, AdMediation::AdUnit::Interstitial,
                                               AdMediation::AdUnit::Banner}));
    return *SimulatedAdNetwork::Current();
  }

  void Seconds(double seconds) { engine.StepFor(seconds); }

  // Presses and releases at the centre of the first active object of that name; false when
  // there is none to press.
  bool Click(const std::string& name) {
    engine::GameObject* target = engine.FindObject(name);
    if (!target || !target->activeInHierarchy()) return false;
    auto* rect = engine::AsRectTransform(target->transform());
    // The centre is in the rect's own coordinates; it goes to world space and then to the screen
    // position that the pointer calls take.
    const engine::Vector2 point = engine::WorldToScreen(rect->TransformPoint(rect->rect().center()));
    events->PointerDown(point);
    events->PointerUp(point);
    // The frame delivers what the click raised, so a test can call reports.Take() right after
    // Click.
    Frames(1);
    return true;
  }

  // False covers both an object that does not exist and one that is hidden, itself or through a
  // parent.
  bool Shown(const std::string& name) {
    engine::GameObject* o = engine.FindObject(name, true);
    return o && o->activeInHierarchy();
  }

  engine::iotest::TempFolder data;
  engine::EventSystem* events = nullptr;
  // Built before the constructor's body runs, so it already listens when a test starts the
  // network.
  ReportJournal reports;
};

}  // namespace adtest
