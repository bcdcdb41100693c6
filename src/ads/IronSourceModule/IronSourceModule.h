// The adapter of the ad-mediation SDK behind the three ad-controller interfaces: it starts the
// SDK, keeps what the SDK does not (the actions around a show, the rewarded callback and its
// earned flag, whether a banner has loaded and whether one is wanted on screen), names the
// placements, reports closed advertisements to analytics and every impression's revenue to the
// app-services analytics as "ad_impression".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/IBannerAdController.h"
#include "ads/IInterstitialAdController.h"
#include "ads/IRewardedVideoAdController.h"
#include "engine/core/Event.h"

namespace AdMediation {
struct AdError;
struct AdInfo;
struct ImpressionData;
}  // namespace AdMediation

namespace Ads::IronSourceModule {

class IronSourceModule final : public IRewardedVideoAdController,
                               public IInterstitialAdController,
                               public IBannerAdController {
 public:
  // The application key the SDK is started with: the SDK setting of this name, so a release
  // carries its own key without a code change. Without one, the placeholder stands in: it has the
  // key's form and names no real application. An empty or malformed key leaves the network off.
  static constexpr const char* AppKeySetting = "ad_mediation_app_key";
  static constexpr const char* AppKeyPlaceholder = "000000000";
  static std::string AppKey();

  // Raised with true whenever the SDK reports a rewarded video available.
  static inline engine::Event<bool> OnRewardedVideoAvailabilityChangedEvent;

  // The SDK's name of a placement; none for a value outside the seven.
  static std::optional<std::string> GetPlacementId(AdsPlacement placement);
  // The six parameters of "ad_impression", in order.
  static std::vector<std::pair<std::string, std::string>> ImpressionParameters(const AdMediation::ImpressionData& data);

  // Starts the SDK with AppKey and the rewarded-video, interstitial and banner units.
  IronSourceModule();
  ~IronSourceModule() override;
  IronSourceModule(const IronSourceModule&) = delete;
  IronSourceModule& operator=(const IronSourceModule&) = delete;

  // Hides the banner and subscribes to the SDK's reports and to the save's pause; once, right
  // after creation.
  void Initialize();
  // Ends every subscription Initialize made.
  void Dispose();

  bool IsRewardedLoaded() override;
  bool IsRewardedCapped(AdsPlacement placement) override;
  void ShowRewardVideo(std::function<void(bool)> callback, AdsPlacement placement) override;
  // Also when the application pauses or quits, before the save is written.
  void PayEarnedReward() override;
  bool IsRewardedVideoAvailable(AdsPlacement placement) override;
  void SetOnBeforeRewardedShowAds(std::function<void()> action) override;
  void SetOnAfterRewardedShowAds(std::function<void()> action) override;

  void ShowInterstitial(AdsPlacement placement) override;
  void LoadInterstitial() override;
  void SetOnBeforeShowAds(std::function<void()> action) override;
  void SetOnAfterShowAds(std::function<void()> action) override;
  bool IsInterstitialAvailable(AdsPlacement placement) override;

  void HideBanner() override;
  void ShowBanner() override;
  void LoadBanner() override;

  bool IsBannerLoaded() const { return isBannerLoaded; }
  bool IsBannerWanted() const { return bannerWanted_; }

 private:
  void RewardedOnAdOpened(const AdMediation::AdInfo& info);
  void RewardedOnAdClosed(const AdMediation::AdInfo& info);
  void RewardedOnAdAvailable(const AdMediation::AdInfo& info);
  void RewardedOnAdRewarded(const std::string& placement, const AdMediation::AdInfo& info);
  void RewardedOnAdShowFailed(const AdMediation::AdError& error, const AdMediation::AdInfo& info);
  void InterstitialOnAdShowSucceeded(const AdMediation::AdInfo& info);
  void InterstitialOnAdShowFailed(const AdMediation::AdError& error, const AdMediation::AdInfo& info);
  void InterstitialOnAdClosed(const AdMediation::AdInfo& info);
  void BannerOnAdLoaded(const AdMediation::AdInfo& info);
  void ImpressionDataReady(const AdMediation::ImpressionData* data);
  // Runs the after-show action once: it is taken before it runs, so a stray second report of the
  // same close (or failure) cannot run the caller's continuation twice.
  void RunAfterShowAds();

  std::function<void()> OnBeforeShowAds;
  std::function<void()> OnAfterShowAds;
  std::function<void()> OnBeforeRewardedShowAds;
  std::function<void()> OnAfterRewardedShowAds;
  std::function<void(bool)> rewardedCallback;
  bool rewardedVideoResult = false;
  bool isBannerLoaded = false;
  // Whether the screen wants the banner now: a banner that loads later shows only while it does.
  bool bannerWanted_ = false;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Ads::IronSourceModule
