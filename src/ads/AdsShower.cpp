// The ad front. Every ad callback it hands on runs on the main thread, during a frame, as the
// network delivers its reports.
#include "ads/AdsShower.h"

#include <string>
#include <utility>

#include "ads/IronSourceModule/IronSourceModule.h"
#include "engine/core/Log.h"
#include "sdk/ad_mediation/AdMediationEvents.h"
#include "sdk/ad_mediation/AdMediationSdk.h"

// One adapter object serves all three controller roles, and holding it in isModule is also what
// marks the front as set up.
void AdsShower::Init() {
  if (isModule) {
    engine::Log::Warning("[ADS] The ad front is set up already; the second Init is ignored.");
    return;
  }
  auto module = std::make_shared<Ads::IronSourceModule::IronSourceModule>();
  isModule = module;
  bannerAdController = module;
  interstitialAdController = module;
  rewardedVideoAdController = module;
  // Subscribes the adapter to the network's reports and leaves the banner unwanted, so the banner
  // loaded below stays hidden until ShowAd asks for it.
  module->Initialize();
  engine::Log::Info("LoadAd(AdType.Interstitial);");
  CheckToShowAd();
  if (AdsShower* front = Instance()) {
    front->LoadAd(AdType::Banner);
    front->LoadAd(AdType::Interstitial);
  }
}

void AdsShower::LoadAd(AdType type) {
  switch (type) {
    case AdType::Banner:
      if (bannerAdController) bannerAdController->LoadBanner();
      break;
    case AdType::Interstitial:
      if (interstitialAdController) interstitialAdController->LoadInterstitial();
      break;
    // The rewarded controller has no load call; a video's availability is only asked about or
    // reported.
    case AdType::Rewarded:
      break;
  }
}

void AdsShower::ShowAd(AdType type, AdsPlacement placement, std::function<void()> onAdsClosed) {
  switch (type) {
    case AdType::Interstitial: {
      engine::Log::Info("[ADS] trying to show ads: " + std::string(ToString(type)) + ", " + std::string(ToString(placement)));
      if (!interstitialAdController) {
        // Nothing can be shown before the front is set up; the caller's game goes on at once.
        if (onAdsClosed) onAdsClosed();
        return;
      }
      Ads::IInterstitialAdController* controller = interstitialAdController.get();
      // The listeners the event has now; later subscribers are not part of this show.
      controller->SetOnBeforeShowAds(OnBeforeShowAds.Snapshot());
      // Holds the adapter weakly: the action lives in the adapter itself.
      std::weak_ptr<Ads::IInterstitialAdController> weak = interstitialAdController;
      // Listeners run first, then the caller's continuation, then the next load. The adapter takes
      // this action out before running it, so a continuation that calls ShowAd again can store a
      // new one without disturbing this run.
      controller->SetOnAfterShowAds([weak, onAdsClosed = std::move(onAdsClosed)] {
        OnAfterShowAds.Invoke();
        if (onAdsClosed) onAdsClosed();
        if (auto interstitials = weak.lock()) interstitials->LoadInterstitial();
      });
      // Both actions must be set before this call: when no interstitial is ready or the placement
      // is capped, the after-show action runs inside it.
      controller->ShowInterstitial(placement);
      break;
    }
    case AdType::Banner:
      // With no banner loaded yet, this starts a load and the banner appears when that load
      // completes, unless HideAd came in between.
      if (bannerAdController) bannerAdController->ShowBanner();
      break;
    case AdType::Rewarded:
      // Rewarded videos are shown through RewardedVideoAdController.
      break;
  }
}

void AdsShower::HideAd(AdType type) {
  if (type == AdType::Banner && bannerAdController) bannerAdController->HideBanner();
}

bool AdsShower::IsInterstitialAvailable(AdsPlacement placement) {
  return interstitialAdController && interstitialAdController->IsInterstitialAvailable(placement);
}

bool AdsShower::IsRewardedAvailable(AdsPlacement placement) {
  engine::Log::Info("Test " + std::string(ToString(placement)));
  return rewardedVideoAdController && rewardedVideoAdController->IsRewardedVideoAvailable(placement);
}

void AdsShower::ShowRewardedVideo(AdsPlacement placement, std::function<void(bool)> callback) {
  // Before Init this test is false too, which keeps the dereference below from meeting a null
  // controller.
  if (!IsRewardedAvailable(placement)) return;
  rewardedVideoAdController->ShowRewardVideo(std::move(callback), placement);
}

void AdsShower::CheckToShowAd() {
  if (interstitialAdController) interstitialAdController->LoadInterstitial();
}

// These handlers touch only static events, so they work whether or not Init has run.
void AdsShower::OnEnable() {
  availableSubscription_ = AdMediation::AdMediationEvents::RewardedAvailable.Subscribe([](const AdMediation::AdInfo& info) {
    engine::Log::Info("OnAdAvailableEvent = " + info.ToString());
    OnAdAvailable.Invoke();
  });
  unavailableSubscription_ = AdMediation::AdMediationEvents::RewardedUnavailable.Subscribe([] {
    engine::Log::Info("OnAdUnavailableEvent ");
    OnAdUnavailable.Invoke();
  });
}

// Without the cancels, the handlers would go on raising the static events while the front is
// disabled.
void AdsShower::OnDisable() {
  availableSubscription_.Cancel();
  unavailableSubscription_.Cancel();
}

void AdsShower::OnApplicationPause(bool paused) { AdMediation::AdMediationSdk::OnApplicationPause(paused); }
