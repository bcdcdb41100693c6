// The adapter's handlers. They run on the main thread, during a frame, as the SDK delivers its
// reports; nothing here takes a lock.
#include "ads/IronSourceModule/IronSourceModule.h"

#include "analytics/MonitoringActions.h"
#include "engine/core/Log.h"
#include "engine/io/Text.h"
#include "framework/Save/SaveManager.h"
#include "sdk/ad_mediation/AdMediationEvents.h"
#include "sdk/ad_mediation/AdMediationSdk.h"
#include "sdk/app_services/Analytics.h"
#include "sdk/common/SdkSettings.h"

namespace Ads::IronSourceModule {
namespace {

using AdMediation::AdMediationEvents;
using AdMediation::AdMediationSdk;

std::string NameOrEmpty(const std::optional<std::string>& value) { return value ? *value : std::string(); }

// Straight to the app-services analytics: not through the dispatcher, whose back ends have
// their own events, and whatever the services' availability.
void SendImpression(const std::vector<std::pair<std::string, std::string>>& parameters) {
  std::vector<sdk::app_services::Parameter> list;
  for (const auto& [name, value] : parameters) list.push_back({name, value});
  sdk::app_services::Analytics::LogEvent("ad_impression", list);
}

}  // namespace

std::string IronSourceModule::AppKey() { return sdk::SdkSettings::GetString(AppKeySetting, AppKeyPlaceholder); }

std::optional<std::string> IronSourceModule::GetPlacementId(AdsPlacement placement) {
  const std::string_view name = ToString(placement);
  if (name.empty()) return std::nullopt;
  return std::string(name);
}

std::vector<std::pair<std::string, std::string>> IronSourceModule::ImpressionParameters(
    const AdMediation::ImpressionData& data) {
  // The revenue in the shortest text that reads back as the same number; one that is not a
  // number at all is reported as none.
  const std::string value = data.revenue ? engine::Text::FormatNumber(*data.revenue, "0") : std::string("0");
  return {{"ad_platform", "ironSource"},
          {"ad_source", NameOrEmpty(data.adNetwork)},
          {"ad_unit_name", NameOrEmpty(data.instanceName)},
          {"ad_format", NameOrEmpty(data.adUnit)},
          {"currency", "USD"},
          {"value", value}};
}

IronSourceModule::IronSourceModule() {
  AdMediationSdk::Init(AppKey(), {AdMediation::AdUnit::RewardedVideo, AdMediation::AdUnit::Interstitial,
                                  AdMediation::AdUnit::Banner});
  AdMediationSdk::ShouldTrackNetworkState(true);
}

IronSourceModule::~IronSourceModule() { Dispose(); }

void IronSourceModule::Initialize() {
  HideBanner();
  subscriptions_.push_back(AdMediationEvents::RewardedOpened.Subscribe([this](const auto& i) { RewardedOnAdOpened(i); }));
  subscriptions_.push_back(AdMediationEvents::RewardedClosed.Subscribe([this](const auto& i) { RewardedOnAdClosed(i); }));
  subscriptions_.push_back(
      AdMediationEvents::RewardedAvailable.Subscribe([this](const auto& i) { RewardedOnAdAvailable(i); }));
  subscriptions_.push_back(AdMediationEvents::RewardedEarned.Subscribe(
      [this](const std::string& p, const AdMediation::AdInfo& i) { RewardedOnAdRewarded(p, i); }));
  subscriptions_.push_back(AdMediationEvents::RewardedShowFailed.Subscribe(
      [this](const AdMediation::AdError& e, const AdMediation::AdInfo& i) { RewardedOnAdShowFailed(e, i); }));
  // An interstitial's ready, load-failed, opened and clicked reports need nothing of the adapter.
  subscriptions_.push_back(
      AdMediationEvents::InterstitialShowSucceeded.Subscribe([this](const auto& i) { InterstitialOnAdShowSucceeded(i); }));
  subscriptions_.push_back(AdMediationEvents::InterstitialShowFailed.Subscribe(
      [this](const AdMediation::AdError& e, const AdMediation::AdInfo& i) { InterstitialOnAdShowFailed(e, i); }));
  subscriptions_.push_back(
      AdMediationEvents::InterstitialClosed.Subscribe([this](const auto& i) { InterstitialOnAdClosed(i); }));
  subscriptions_.push_back(AdMediationEvents::BannerLoaded.Subscribe([this](const auto& i) { BannerOnAdLoaded(i); }));
  subscriptions_.push_back(AdMediationEvents::BannerLoadFailed.Subscribe(
      [](const auto&) { engine::Log::Info("BannerOnAdLoadFailedEvent"); }));
  subscriptions_.push_back(
      AdMediationEvents::BannerClicked.Subscribe([](const auto&) { engine::Log::Info("BannerOnAdClickedEvent"); }));
  subscriptions_.push_back(AdMediationEvents::BannerScreenPresented.Subscribe(
      [](const auto&) { engine::Log::Info("BannerOnAdScreenPresentedEvent"); }));
  subscriptions_.push_back(AdMediationEvents::BannerScreenDismissed.Subscribe(
      [](const auto&) { engine::Log::Info("BannerOnAdScreenDismissedEvent"); }));
  subscriptions_.push_back(AdMediationEvents::BannerLeftApplication.Subscribe(
      [](const auto&) { engine::Log::Info("BannerOnAdLeftApplicationEvent"); }));
  subscriptions_.push_back(AdMediationEvents::ImpressionDataReady.Subscribe(
      [this](const AdMediation::ImpressionData* d) { ImpressionDataReady(d); }));
  // A reward earned on a video still on screen when the game pauses or quits is the player's:
  // it is paid before the save is written, or the game could end before the video closes.
  subscriptions_.push_back(Tamsk::SaveManager::OnBeforePauseSave.Subscribe([this] { PayEarnedReward(); }));
}

void IronSourceModule::Dispose() { subscriptions_.clear(); }

// --- rewarded videos ---

bool IronSourceModule::IsRewardedLoaded() { return AdMediationSdk::IsRewardedVideoAvailable(); }

bool IronSourceModule::IsRewardedCapped(AdsPlacement placement) {
  return AdMediationSdk::IsRewardedVideoPlacementCapped(NameOrEmpty(GetPlacementId(placement)));
}

bool IronSourceModule::IsRewardedVideoAvailable(AdsPlacement placement) {
  return IsRewardedLoaded() && !IsRewardedCapped(placement);
}

void IronSourceModule::ShowRewardVideo(std::function<void(bool)> callback, AdsPlacement placement) {
  rewardedCallback = std::move(callback);
  rewardedVideoResult = false;
  if (std::optional<std::string> name = GetPlacementId(placement)) AdMediationSdk::ShowRewardedVideo(*name);
  else AdMediationSdk::ShowRewardedVideo();
}

void IronSourceModule::PayEarnedReward() {
  if (!rewardedVideoResult) return;
  // Taken before it runs, as at the close, which then finds nothing to pay.
  if (std::function<void(bool)> callback = std::exchange(rewardedCallback, nullptr)) callback(true);
}

void IronSourceModule::SetOnBeforeRewardedShowAds(std::function<void()> action) {
  OnBeforeRewardedShowAds = std::move(action);
}
void IronSourceModule::SetOnAfterRewardedShowAds(std::function<void()> action) {
  OnAfterRewardedShowAds = std::move(action);
}

void IronSourceModule::RewardedOnAdOpened(const AdMediation::AdInfo&) {
  if (OnBeforeRewardedShowAds) OnBeforeRewardedShowAds();
}

void IronSourceModule::RewardedOnAdClosed(const AdMediation::AdInfo&) {
  // Taken before it runs: a second "closed" for the same video must never pay again.
  if (std::function<void(bool)> callback = std::exchange(rewardedCallback, nullptr)) callback(rewardedVideoResult);
  if (OnAfterRewardedShowAds) OnAfterRewardedShowAds();
  CoreModule::Analytics::MonitoringActions::IsRewardShow();
}

void IronSourceModule::RewardedOnAdAvailable(const AdMediation::AdInfo&) {
  OnRewardedVideoAvailabilityChangedEvent.Invoke(true);
}

void IronSourceModule::RewardedOnAdRewarded(const std::string&, const AdMediation::AdInfo&) {
  rewardedVideoResult = true;
}

void IronSourceModule::RewardedOnAdShowFailed(const AdMediation::AdError&, const AdMediation::AdInfo&) {
  // No reward and no report; the caller's screen stays as it was, so the player may try again.
}

// --- interstitials ---

bool IronSourceModule::IsInterstitialAvailable(AdsPlacement placement) {
  if (!AdMediationSdk::IsInterstitialReady()) return false;
  return !AdMediationSdk::IsInterstitialPlacementCapped(NameOrEmpty(GetPlacementId(placement)));
}

void IronSourceModule::LoadInterstitial() {
  if (!AdMediationSdk::IsInterstitialReady()) AdMediationSdk::LoadInterstitial();
}

void IronSourceModule::SetOnBeforeShowAds(std::function<void()> action) { OnBeforeShowAds = std::move(action); }
void IronSourceModule::SetOnAfterShowAds(std::function<void()> action) { OnAfterShowAds = std::move(action); }

void IronSourceModule::ShowInterstitial(AdsPlacement placement) {
  if (IsInterstitialAvailable(placement)) {
    AdMediationSdk::ShowInterstitial(NameOrEmpty(GetPlacementId(placement)));
    return;
  }
  RunAfterShowAds();
}

void IronSourceModule::RunAfterShowAds() {
  if (std::function<void()> action = std::exchange(OnAfterShowAds, nullptr)) action();
}

void IronSourceModule::InterstitialOnAdShowSucceeded(const AdMediation::AdInfo&) {
  if (OnBeforeShowAds) OnBeforeShowAds();
}

void IronSourceModule::InterstitialOnAdShowFailed(const AdMediation::AdError&, const AdMediation::AdInfo&) {
  RunAfterShowAds();
}

void IronSourceModule::InterstitialOnAdClosed(const AdMediation::AdInfo&) {
  RunAfterShowAds();
  CoreModule::Analytics::MonitoringActions::IsInterShow();
}

// --- banners ---

void IronSourceModule::LoadBanner() {
  AdMediationSdk::LoadBanner(AdMediation::BannerSize::Smart, AdMediation::BannerPosition::Bottom);
}

void IronSourceModule::ShowBanner() {
  bannerWanted_ = true;
  if (isBannerLoaded) AdMediationSdk::DisplayBanner();
  else LoadBanner();
}

void IronSourceModule::HideBanner() {
  bannerWanted_ = false;
  AdMediationSdk::HideBanner();
}

void IronSourceModule::BannerOnAdLoaded(const AdMediation::AdInfo&) {
  isBannerLoaded = true;
  engine::Log::Info("BannerOnAdLoadedEvent");
  // Shown only while a screen wants it: a load that completes after the screen went is kept.
  if (bannerWanted_) AdMediationSdk::DisplayBanner();
}

// --- impressions ---

void IronSourceModule::ImpressionDataReady(const AdMediation::ImpressionData* data) {
  engine::Log::Info("ImpressionDataReadyEvent impressionData = " + (data ? data->ToString() : std::string()));
  if (!data) return;
  SendImpression(ImpressionParameters(*data));
}

}  // namespace Ads::IronSourceModule
