// The simulated network's state machine. Everything it reports goes through Report, so a caller
// of a load or a show never hears back inside its own call; every wait runs on network time,
// which follows the game's unscaled clock and stands still while the application is paused.
#include "sdk/ad_mediation/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/core/Time.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/Input.h"
#include "sdk/ad_mediation/AdCreative.h"
#include "sdk/ad_mediation/AdMediationEvents.h"
#include "sdk/ad_mediation/AdOverlay.h"

namespace AdMediation {
namespace {
// A rewarded video that did not fill is asked for again after this long, as networks retry.
constexpr double kRewardedRetrySeconds = 10;

// Whether the n-th load (from 1) fills at the given share: the fills spread evenly, the first
// load always among them unless the share is 0.
bool Fills(int n, double fill) {
  if (fill >= 1) return true;
  if (fill <= 0) return false;
  return std::ceil(n * fill - 1e-9) > std::ceil((n - 1) * fill - 1e-9);
}
}  // namespace

SimulatedAdNetwork& SimulatedAdNetwork::Start(engine::Engine& engine, AdNetworkSettings settings,
                                              const std::vector<AdUnit>& adUnits) {
  // A later start replaces this one: the old network's hook ends, and with it the old network.
  if (SimulatedAdNetwork* old = Current()) old->hook_.Reset();
  std::shared_ptr<SimulatedAdNetwork> network(new SimulatedAdNetwork(std::move(settings), adUnits));
  network->slot_ = engine::Slot<SimulatedAdNetwork>::Register(*network);
  network->overlay_ = AdOverlay::Build();
  // The hook owns the network, so it lives as long as the engine's input phase runs it.
  network->hook_ = engine.AddPhaseHook(
      engine::FramePhase::Input, [network] { network->Frame(engine::Time::UnscaledDeltaTime()); },
      [network] { return network->SecondsUntilDue(); });
  if (network->Serves(AdUnit::RewardedVideo)) network->LoadRewarded();
  return *network;
}

SimulatedAdNetwork* SimulatedAdNetwork::Current() { return engine::Slot<SimulatedAdNetwork>::Find(); }

SimulatedAdNetwork::SimulatedAdNetwork(AdNetworkSettings settings, const std::vector<AdUnit>& adUnits)
    : settings_(std::move(settings)), adUnits_(adUnits) {
  interstitial_.settings = settings_.interstitial;
  interstitial_.adUnit = "interstitial";
  rewarded_.settings = settings_.rewarded;
  rewarded_.adUnit = "rewarded_video";
  // The first rewarded video and banner differ from the first interstitial, so a run shows variety.
  rewarded_.creative = 1;
  banner_.settings = settings_.banner;
  banner_.adUnit = "banner";
  banner_.creative = 1;
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  // A network replaced on a running engine takes its overlay along; with the engine gone, the
  // overlay went with its scenes.
  if (AdOverlay* overlay = overlay_.Get(); overlay && engine::Engine::HasCurrent()) {
    overlay->gameObject()->SetActive(false);
    engine::Destroy(overlay->gameObject());
  }
}

bool SimulatedAdNetwork::Serves(AdUnit unit) const {
  return std::find(adUnits_.begin(), adUnits_.end(), unit) != adUnits_.end();
}

AdOverlay* SimulatedAdNetwork::Overlay() const { return overlay_.Get(); }

void SimulatedAdNetwork::SetPaused(bool paused) { paused_ = paused; }

bool SimulatedAdNetwork::PlacementCapped(const std::string& placement) const {
  auto cap = settings_.caps.find(placement);
  return cap != settings_.caps.end() && ShowCount(placement) >= cap->second;
}

int SimulatedAdNetwork::ShowCount(const std::string& placement) const {
  auto shows = placementShows_.find(placement);
  return shows == placementShows_.end() ? 0 : shows->second;
}

bool SimulatedAdNetwork::CanClose() const {
  if (showing_ == Showing::Rewarded) return true;
  return showing_ == Showing::Interstitial && countdownLeft_ <= 0;
}

void SimulatedAdNetwork::Report(std::function<void()> raise) { queue_.push_back(std::move(raise)); }

void SimulatedAdNetwork::After(double seconds, std::function<void()> action) {
  timers_.push_back({now_ + seconds, nextTimer_++, std::move(action)});
}

void SimulatedAdNetwork::Load(Format& format, std::function<void(const AdError* error)> done) {
  format.loading = true;
  const int n = ++format.loads;
  After(format.settings.loadSeconds, [&format, n, done = std::move(done)] {
    format.loading = false;
    if (n <= format.settings.failLoads) {
      const AdError error{AdErrorCode::NetworkError, "The " + format.adUnit + " request failed on the way."};
      return done(&error);
    }
    if (!Fills(n - format.settings.failLoads, format.settings.fill)) {
      const AdError error{AdErrorCode::NoFill, "No " + format.adUnit + " to give."};
      return done(&error);
    }
    format.loaded = true;
    done(nullptr);
  });
}

AdInfo SimulatedAdNetwork::Info(const Format& format, const std::string& placement) const {
  return {format.adUnit, settings_.adNetwork, CreativeAt(format.creative).name, placement};
}

ImpressionData SimulatedAdNetwork::Impression(const Format& format) const {
  ImpressionData data;
  data.adNetwork = settings_.adNetwork;
  data.instanceName = CreativeAt(format.creative).name;
  data.adUnit = format.adUnit;
  data.revenue = format.settings.revenue;
  return data;
}

void SimulatedAdNetwork::LoadInterstitial() {
  if (!Serves(AdUnit::Interstitial) || interstitial_.loaded || interstitial_.loading) return;
  Load(interstitial_, [this](const AdError* error) {
    if (error) {
      Report([e = *error] { AdMediationEvents::InterstitialLoadFailed.Invoke(e); });
    } else {
      Report([info = Info(interstitial_, "")] { AdMediationEvents::InterstitialReady.Invoke(info); });
    }
  });
}

void SimulatedAdNetwork::LoadRewarded() {
  if (!Serves(AdUnit::RewardedVideo) || rewarded_.loaded || rewarded_.loading) return;
  Load(rewarded_, [this](const AdError* error) {
    if (error) {
      After(kRewardedRetrySeconds, [this] { LoadRewarded(); });
    } else {
      Report([info = Info(rewarded_, "")] { AdMediationEvents::RewardedAvailable.Invoke(info); });
    }
  });
}

std::string SimulatedAdNetwork::Refusal(const Format& format, const std::string& placement, AdErrorCode& code) const {
  if (showing_ != Showing::None) {
    code = AdErrorCode::AlreadyShowing;
    return "Another advertisement is showing.";
  }
  if (!format.loaded) {
    code = AdErrorCode::NoAdLoaded;
    return "No " + format.adUnit + " is loaded.";
  }
  if (PlacementCapped(placement)) {
    code = AdErrorCode::PlacementCapped;
    return "The placement " + placement + " is capped.";
  }
  return {};
}

void SimulatedAdNetwork::ShowInterstitial(const std::string& placement) {
  Show(interstitial_, Showing::Interstitial, placement, "The interstitial could not be shown.",
       AdMediationEvents::InterstitialShowFailed);
}

void SimulatedAdNetwork::ShowRewarded(const std::string& placement) {
  Show(rewarded_, Showing::Rewarded, placement, "The rewarded video could not be shown.",
       AdMediationEvents::RewardedShowFailed, [this] {
         Report([] { AdMediationEvents::RewardedUnavailable.Invoke(); });
         LoadRewarded();
       });
}

void SimulatedAdNetwork::Show(Format& format, Showing kind, const std::string& placement, const char* failure,
                              engine::Event<const AdError&, const AdInfo&>& failed,
                              const std::function<void()>& spent) {
  AdErrorCode code = AdErrorCode::ShowFailed;
  std::string why = Refusal(format, placement, code);
  if (why.empty() && ++format.shows <= format.settings.failShows) {
    // A show that fails spends the advertisement, as a real one that broke would be.
    format.loaded = false;
    why = failure;
    if (spent) spent();
  }
  if (!why.empty()) {
    Report([&failed, e = AdError{code, why}, info = Info(format, placement)] { failed.Invoke(e, info); });
    return;
  }
  BeginShow(format, kind, placement);
}

void SimulatedAdNetwork::BeginShow(Format& format, Showing kind, const std::string& placement) {
  format.loaded = false;
  ++placementShows_[placement];
  showing_ = kind;
  showingPlacement_ = placement;
  countdownLeft_ = format.settings.countdownSeconds;
  rewardEarned_ = false;
  releaseKeys_ = false;
  keys_ = engine::Input::HoldKeys();
  // A finger already down on the game lets go, so it cannot drag the board under the advertisement.
  if (engine::EventSystem* events = engine::EventSystem::Current(); events && events->IsPointerPressed()) {
    events->FocusLost();
  }
  if (AdOverlay* overlay = overlay_.Get()) {
    AdOverlay::FullScreenState state;
    state.rewarded = kind == Showing::Rewarded;
    state.countdownLeft = state.countdownTotal = countdownLeft_;
    state.canClose = CanClose();
    overlay->ShowFullScreen(format.creative, state);
  }
  const AdInfo info = Info(format, placement);
  if (kind == Showing::Interstitial) {
    Report([info] { AdMediationEvents::InterstitialOpened.Invoke(info); });
    Report([info] { AdMediationEvents::InterstitialShowSucceeded.Invoke(info); });
  } else {
    Report([info] { AdMediationEvents::RewardedOpened.Invoke(info); });
    Report([] { AdMediationEvents::RewardedUnavailable.Invoke(); });
  }
  Report([impression = Impression(format)] { AdMediationEvents::ImpressionDataReady.Invoke(&impression); });
}

void SimulatedAdNetwork::CloseShowing() {
  if (!CanClose()) return;
  Format& format = showing_ == Showing::Interstitial ? interstitial_ : rewarded_;
  const AdInfo info = Info(format, showingPlacement_);
  const Showing closed = showing_;
  showing_ = Showing::None;
  showingPlacement_.clear();
  ++format.creative;
  if (AdOverlay* overlay = overlay_.Get()) overlay->HideFullScreen();
  // The key that closed the advertisement is still down this frame: the game behind must not
  // read it as well, so the hold ends with the next frame.
  releaseKeys_ = true;
  if (closed == Showing::Interstitial) {
    Report([info] { AdMediationEvents::InterstitialClosed.Invoke(info); });
  } else {
    Report([info] { AdMediationEvents::RewardedClosed.Invoke(info); });
    LoadRewarded();
  }
}

void SimulatedAdNetwork::ClickShowing() {
  if (showing_ == Showing::Interstitial) {
    Report([info = Info(interstitial_, showingPlacement_)] { AdMediationEvents::InterstitialClicked.Invoke(info); });
  } else if (showing_ == Showing::Rewarded) {
    Report([info = Info(rewarded_, showingPlacement_)] { AdMediationEvents::RewardedClicked.Invoke(info); });
  }
}

void SimulatedAdNetwork::LoadBanner() {
  if (!Serves(AdUnit::Banner) || banner_.loading) return;
  Load(banner_, [this](const AdError* error) {
    if (error) {
      Report([e = *error] { AdMediationEvents::BannerLoadFailed.Invoke(e); });
      return;
    }
    ++banner_.creative;
    bannerSeen_ = false;
    // A banner on screen shows the new advertisement at once.
    if (bannerVisible_) DisplayBanner();
    Report([info = Info(banner_, "")] { AdMediationEvents::BannerLoaded.Invoke(info); });
  });
}

void SimulatedAdNetwork::DisplayBanner() {
  if (!banner_.loaded) return;
  bannerVisible_ = true;
  if (AdOverlay* overlay = overlay_.Get()) overlay->ShowBanner(banner_.creative);
  if (!bannerSeen_) {
    bannerSeen_ = true;
    Report([impression = Impression(banner_)] { AdMediationEvents::ImpressionDataReady.Invoke(&impression); });
  }
}

void SimulatedAdNetwork::HideBanner() {
  bannerVisible_ = false;
  if (AdOverlay* overlay = overlay_.Get()) overlay->HideBanner();
}

void SimulatedAdNetwork::ClickBanner() {
  if (bannerVisible_) Report([info = Info(banner_, "")] { AdMediationEvents::BannerClicked.Invoke(info); });
}

void SimulatedAdNetwork::Frame(double deltaSeconds) {
  if (releaseKeys_) {
    releaseKeys_ = false;
    if (showing_ == Showing::None) keys_.Reset();
  }
  if (showing_ != Showing::None && engine::Input::HeldKeyDown(engine::KeyCode::Escape)) CloseShowing();
  if (!paused_) {
    now_ += deltaSeconds;
    if (showing_ != Showing::None && countdownLeft_ > 0) {
      countdownLeft_ = std::max(0.0, countdownLeft_ - deltaSeconds);
      if (showing_ == Showing::Rewarded && countdownLeft_ <= 0 && !rewardEarned_) {
        rewardEarned_ = true;
        Report([placement = showingPlacement_, info = Info(rewarded_, showingPlacement_)] {
          AdMediationEvents::RewardedEarned.Invoke(placement, info);
        });
      }
    }
    // Due timers in the order they fall due; one may add another, which waits its turn.
    while (true) {
      auto due = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
      });
      if (due == timers_.end() || due->due > now_ + 1e-9) break;
      std::function<void()> action = std::move(due->action);
      timers_.erase(due);
      action();
    }
  }
  RefreshOverlay();
  // Reports raised now may lead to new requests; what those report waits for the next frame.
  std::vector<std::function<void()>> reports = std::move(queue_);
  queue_.clear();
  for (const auto& report : reports) {
    try {
      report();
    } catch (const std::exception& e) {
      engine::Log::Exception(std::string("[AdMediation] A handler of an ad report failed: ") + e.what());
    }
  }
}

double SimulatedAdNetwork::SecondsUntilDue() const {
  // A key hold to let go, or reports raised during this frame, are for the next one.
  if (releaseKeys_ || !queue_.empty()) return 0;
  if (paused_) return engine::Time::kNever;
  double due = engine::Time::kNever;
  for (const Timer& timer : timers_) due = std::min(due, timer.due - now_);
  if (showing_ != Showing::None) {
    AdOverlay::FullScreenState state;
    state.rewarded = showing_ == Showing::Rewarded;
    state.countdownLeft = countdownLeft_;
    state.countdownTotal = (state.rewarded ? rewarded_ : interstitial_).settings.countdownSeconds;
    due = std::min(due, AdOverlay::SecondsUntilChange(state));
  }
  return std::max(due, 0.0);
}

void SimulatedAdNetwork::RefreshOverlay() {
  AdOverlay* overlay = overlay_.Get();
  if (!overlay || showing_ == Showing::None) return;
  AdOverlay::FullScreenState state;
  state.rewarded = showing_ == Showing::Rewarded;
  state.countdownLeft = countdownLeft_;
  state.countdownTotal = (state.rewarded ? rewarded_ : interstitial_).settings.countdownSeconds;
  state.canClose = CanClose();
  state.rewardEarned = rewardEarned_;
  overlay->UpdateFullScreen(state);
}

}  // namespace AdMediation
