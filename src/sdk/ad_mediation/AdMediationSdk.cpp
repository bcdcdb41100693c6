// The SDK's calls on the simulated network of the running engine; without one they answer as a
// network that never started: nothing available, nothing loads, nothing shows.
#include "engine/core/ProcessState.h"
#include "sdk/ad_mediation/AdMediationSdk.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/ad_mediation/AdNetworkSettings.h"
#include "sdk/ad_mediation/SimulatedAdNetwork.h"

namespace AdMediation {
namespace {
bool& TracksNetwork() {
  static engine::ProcessLocal<bool> tracks;
  return *tracks;
}

SimulatedAdNetwork* Network() { return SimulatedAdNetwork::Current(); }

void NotStarted(const char* call) {
  engine::Log::Warning(std::string("[AdMediation] ") + call + ": the ad network is not started.");
}
}  // namespace

bool AdMediationSdk::IsWellFormedAppKey(std::string_view appKey) {
  if (appKey.size() != AppKeyLength) return false;
  for (char c : appKey) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool AdMediationSdk::Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) {
  if (Network()) return true;
  // The key itself stays out of the log: it identifies the game to the network.
  if (appKey.empty()) {
    engine::Log::Error("[AdMediation] No application key is set; the ad network is not started.");
    return false;
  }
  if (!IsWellFormedAppKey(appKey)) {
    engine::Log::Error("[AdMediation] The application key is not " + std::to_string(AppKeyLength) +
                       " lower-case hexadecimal characters; the ad network is not started.");
    return false;
  }
  if (!engine::Engine::HasCurrent()) {
    engine::Log::Error("[AdMediation] No engine is running; the ad network is not started.");
    return false;
  }
  SimulatedAdNetwork::Start(engine::Engine::Current(), AdNetworkSettings::Load(), adUnits);
  return true;
}

bool AdMediationSdk::IsStarted() { return Network() != nullptr; }

void AdMediationSdk::ShouldTrackNetworkState(bool track) { TracksNetwork() = track; }
bool AdMediationSdk::TracksNetworkState() { return TracksNetwork(); }

void AdMediationSdk::OnApplicationPause(bool paused) {
  if (SimulatedAdNetwork* network = Network()) network->SetPaused(paused);
}

bool AdMediationSdk::IsApplicationPaused() {
  SimulatedAdNetwork* network = Network();
  return network && network->Paused();
}

bool AdMediationSdk::IsInterstitialReady() {
  SimulatedAdNetwork* network = Network();
  return network && network->InterstitialReady();
}

bool AdMediationSdk::IsInterstitialPlacementCapped(const std::string& placement) {
  SimulatedAdNetwork* network = Network();
  return network && network->PlacementCapped(placement);
}

void AdMediationSdk::LoadInterstitial() {
  if (SimulatedAdNetwork* network = Network()) network->LoadInterstitial();
}

void AdMediationSdk::ShowInterstitial(const std::string& placement) {
  if (SimulatedAdNetwork* network = Network()) network->ShowInterstitial(placement);
  else NotStarted("ShowInterstitial");
}

bool AdMediationSdk::IsRewardedVideoAvailable() {
  SimulatedAdNetwork* network = Network();
  return network && network->RewardedAvailable();
}

bool AdMediationSdk::IsRewardedVideoPlacementCapped(const std::string& placement) {
  SimulatedAdNetwork* network = Network();
  return network && network->PlacementCapped(placement);
}

void AdMediationSdk::ShowRewardedVideo() { ShowRewardedVideo(DefaultPlacement); }

void AdMediationSdk::ShowRewardedVideo(const std::string& placement) {
  if (SimulatedAdNetwork* network = Network()) network->ShowRewarded(placement);
  else NotStarted("ShowRewardedVideo");
}

void AdMediationSdk::LoadBanner(BannerSize, BannerPosition) {
  if (SimulatedAdNetwork* network = Network()) network->LoadBanner();
}

void AdMediationSdk::DisplayBanner() {
  if (SimulatedAdNetwork* network = Network()) network->DisplayBanner();
}

void AdMediationSdk::HideBanner() {
  if (SimulatedAdNetwork* network = Network()) network->HideBanner();
}

}  // namespace AdMediation
