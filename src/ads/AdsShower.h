// The one place the game asks for advertisements: it loads, shows and hides banners and
// interstitials, answers whether an interstitial or a rewarded video can be shown at a placement,
// and hands out the controller rewarded videos are shown through. When an advertisement is shown
// is its callers' decision; the front holds no cadence of its own. It lives on the start-up
// object, which survives scene loads; callers reach it through AdsShower::Instance().
#pragma once

#include <functional>
#include <memory>

#include "ads/AdType.h"
#include "ads/AdsPlacement.h"
#include "ads/IBannerAdController.h"
#include "ads/IInterstitialAdController.h"
#include "ads/IRewardedVideoAdController.h"
#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Ads::IronSourceModule {
class IronSourceModule;
}

class AdsShower : public Utility::MonoSingleton<AdsShower> {
  ENGINE_COMPONENT(AdsShower)
 public:
  AdsShower() = default;

  // Raised around an interstitial (see ShowAd), and when the network reports a rewarded video
  // available or unavailable.
  static inline engine::Event<> OnBeforeShowAds;
  static inline engine::Event<> OnAfterShowAds;
  static inline engine::Event<> OnAdAvailable;
  static inline engine::Event<> OnAdUnavailable;

  // Creates the adapter (which starts the ad network), makes it all three controllers, and asks
  // for the first banner and interstitial. Once; the start-up sequence calls it.
  void Init();
  bool Initialized() const { return isModule.get() != nullptr; }

  void LoadAd(AdType type);
  // An interstitial runs onAdsClosed exactly once: after the advertisement has closed, or at once
  // when none can be shown (also before Init). A banner or a rewarded video never runs it.
  void ShowAd(AdType type, AdsPlacement placement, std::function<void()> onAdsClosed = {});
  void HideAd(AdType type);
  bool IsInterstitialAvailable(AdsPlacement placement);
  bool IsRewardedAvailable(AdsPlacement placement);
  // Shows a rewarded video at placement when one is available there; else nothing happens and
  // callback never runs.
  void ShowRewardedVideo(AdsPlacement placement, std::function<void(bool)> callback);
  // Asks for an interstitial to be loaded, once the front is set up.
  void CheckToShowAd();

  // Null until Init.
  Ads::IBannerAdController* BannerAdController() const { return bannerAdController.get(); }
  Ads::IInterstitialAdController* InterstitialAdController() const { return interstitialAdController.get(); }
  // Callers of rewarded videos take this and call its ShowRewardVideo themselves.
  Ads::IRewardedVideoAdController* RewardedVideoAdController() const { return rewardedVideoAdController.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The adapter and its three faces belong to this front alone; a copy starts without them.
  engine::Transient<std::shared_ptr<Ads::IBannerAdController>> bannerAdController;
  engine::Transient<std::shared_ptr<Ads::IInterstitialAdController>> interstitialAdController;
  engine::Transient<std::shared_ptr<Ads::IRewardedVideoAdController>> rewardedVideoAdController;
  engine::Transient<std::shared_ptr<Ads::IronSourceModule::IronSourceModule>> isModule;
  engine::Subscription availableSubscription_;
  engine::Subscription unavailableSubscription_;
};
