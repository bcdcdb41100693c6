// The ad network behind AdMediationSdk, simulated on the game's clock: loads fill after their
// latency (or fail as the settings script), full-screen advertisements count down in an overlay
// above every canvas, and every report is queued and raised during the next frame's input phase.
// It lives as long as the engine it was started on, so each engine (each test) starts afresh.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Registration.h"
#include "sdk/ad_mediation/AdError.h"
#include "sdk/ad_mediation/AdInfo.h"
#include "sdk/ad_mediation/ImpressionData.h"
#include "sdk/ad_mediation/AdNetworkSettings.h"
#include "sdk/ad_mediation/AdUnit.h"

namespace engine {
class Engine;
}

namespace AdMediation {

class AdOverlay;

class SimulatedAdNetwork {
 public:
  enum class Showing { None, Interstitial, Rewarded };

  // Starts a network on the engine with these settings (built at once, driven every frame); a
  // network started earlier on it stops answering.
  static SimulatedAdNetwork& Start(engine::Engine& engine, AdNetworkSettings settings,
                                   const std::vector<AdUnit>& adUnits);
  // The network of the running engine, or null when none was started on it.
  static SimulatedAdNetwork* Current();

  ~SimulatedAdNetwork();
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  const AdNetworkSettings& Settings() const { return settings_; }
  bool Serves(AdUnit unit) const;

  void SetPaused(bool paused);
  bool Paused() const { return paused_; }

  bool InterstitialReady() const { return interstitial_.loaded; }
  bool RewardedAvailable() const { return rewarded_.loaded; }
  bool BannerLoaded() const { return banner_.loaded; }
  bool PlacementCapped(const std::string& placement) const;
  void LoadInterstitial();
  void ShowInterstitial(const std::string& placement);
  void ShowRewarded(const std::string& placement);
  void LoadBanner();
  void DisplayBanner();
  void HideBanner();

  // What the overlay's buttons and the back key do.
  void CloseShowing();  // the close button; a rewarded video closed early pays nothing
  void ClickShowing();  // the call to action of the advertisement on screen
  void ClickBanner();

  // What is on screen, for the overlay and for tests.
  Showing CurrentShow() const { return showing_; }
  const std::string& ShowingPlacement() const { return showingPlacement_; }
  // Seconds of countdown left: until the close button (interstitial) or the reward (rewarded).
  double CountdownLeft() const { return countdownLeft_; }
  bool CanClose() const;
  bool RewardEarned() const { return rewardEarned_; }
  bool BannerVisible() const { return bannerVisible_; }
  int ShowCount(const std::string& placement) const;
  // Load requests the network has taken for a format, and whether one is under way.
  int LoadCount(AdUnit unit) const { return FormatOf(unit).loads; }
  bool Loading(AdUnit unit) const { return FormatOf(unit).loading; }
  size_t QueuedReports() const { return queue_.size(); }
  AdOverlay* Overlay() const;

 private:
  struct Format {
    AdFormatSettings settings;
    std::string adUnit;  // the report's name of the format
    bool loaded = false;
    bool loading = false;
    int loads = 0;  // requests made, for fill and scripted failures
    int shows = 0;  // show attempts
    int creative = 0;
  };

  SimulatedAdNetwork(AdNetworkSettings settings, const std::vector<AdUnit>& adUnits);
  const Format& FormatOf(AdUnit unit) const {
    return unit == AdUnit::Interstitial ? interstitial_ : unit == AdUnit::RewardedVideo ? rewarded_ : banner_;
  }
  void Frame(double deltaSeconds);
  // Real seconds until the next frame has work: reports to raise, a timer, the countdown's next
  // change on screen; kNever while paused (network time stands still) with nothing queued.
  double SecondsUntilDue() const;
  // A report raised during the next frame, in the order queued.
  void Report(std::function<void()> raise);
  // An action after seconds of network time (which stands still while the application is away).
  void After(double seconds, std::function<void()> action);
  // Starts a load of the format; done runs when it completes, with why it failed or null.
  void Load(Format& format, std::function<void(const AdError* error)> done);
  // Why a show at the placement cannot happen now, or "" when it can.
  std::string Refusal(const Format& format, const std::string& placement, AdErrorCode& code) const;
  AdInfo Info(const Format& format, const std::string& placement) const;
  ImpressionData Impression(const Format& format) const;
  // Shows the format's advertisement, or reports on failed why it cannot: a refusal, or a failure
  // the settings script, which spends the advertisement (spent runs first then).
  void Show(Format& format, Showing kind, const std::string& placement, const char* failure,
            engine::Event<const AdError&, const AdInfo&>& failed, const std::function<void()>& spent = {});
  void BeginShow(Format& format, Showing kind, const std::string& placement);
  void LoadRewarded();
  void RefreshOverlay();

  AdNetworkSettings settings_;
  std::vector<AdUnit> adUnits_;
  Format interstitial_, rewarded_, banner_;
  std::map<std::string, int> placementShows_;
  Showing showing_ = Showing::None;
  std::string showingPlacement_;
  double countdownLeft_ = 0;
  bool rewardEarned_ = false;
  bool bannerVisible_ = false;
  bool bannerSeen_ = false;  // the loaded banner has been on screen (its impression reported)
  bool releaseKeys_ = false;
  bool paused_ = false;
  double now_ = 0;
  struct Timer {
    double due;
    uint64_t order;
    std::function<void()> action;
  };
  std::vector<Timer> timers_;
  uint64_t nextTimer_ = 0;
  std::vector<std::function<void()>> queue_;
  engine::Ref<AdOverlay> overlay_;
  engine::Registration keys_;  // the back key, held while a full-screen advertisement is up
  engine::Registration slot_;
  engine::Registration hook_;
};

}  // namespace AdMediation
