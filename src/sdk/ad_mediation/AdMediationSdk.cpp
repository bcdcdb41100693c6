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
// Returns a reference so that ShouldTrackNetworkState can assign through it and TracksNetworkState
// reads the same flag. The flag is kept apart from the network, so it can be set before Init.
bool& TracksNetwork() {
  static engine::ProcessLocal<bool> tracks;
  return *tracks;
}

SimulatedAdNetwork* Network() { return SimulatedAdNetwork::Current(); }

void NotStarted(const char* call) {
  engine::Log::Warning(std::string("[AdMediation] ") + call + ": the ad network is not started.");
}

// A question to the network; false while it is not started.
template <class Question, class... Args>
bool Ask(Question question, const Args&... args) {
  SimulatedAdNetwork* network = Network();
  // The null test short-circuits, so the member call never runs without a network. A false answer
  // may therefore mean either "no" or "not started"; callers that must tell them apart need
  // IsStarted.
  return network && (network->*question)(args...);
}

// A request to the network; false, and nothing done, while it is not started.
template <class Request, class... Args>
bool Tell(Request request, const Args&... args) {
  SimulatedAdNetwork* network = Network();
  if (network) (network->*request)(args...);
  // Says whether the request was handed over, not whether it succeeded.
  return network != nullptr;
}
}  // namespace

bool AdMediationSdk::IsWellFormedAppKey(std::string_view appKey) {
  // Testing the length first also turns away an empty key. With nine characters, "12ab34cd5"
  // passes, while "12AB34CD5" fails at its first capital.
  if (appKey.size() != AppKeyLength) return false;
  for (char c : appKey) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool AdMediationSdk::Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) {
  // This comes before the key checks, so while a network runs even a malformed key returns true,
  // and the new adUnits are ignored.
  if (Network()) return true;
  // The key itself stays out of the log: it identifies the game to the network.
  if (appKey.empty()) {
    // An empty key would fail the form check below as well; testing it here gives a missing key
    // its own message.
    engine::Log::Error("[AdMediation] No application key is set; the ad network is not started.");
    return false;
  }
  if (!IsWellFormedAppKey(appKey)) {
    engine::Log::Error("[AdMediation] The application key is not " + std::to_string(AppKeyLength) +
                       " lower-case hexadecimal characters; the ad network is not started.");
    return false;
  }
  // Start needs the current engine, so its presence is settled before Engine::Current() is called.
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

// Tell's result is dropped: a pause reported before the start is not remembered, and Init does not
// pass it on later.
void AdMediationSdk::OnApplicationPause(bool paused) { Tell(&SimulatedAdNetwork::SetPaused, paused); }

bool AdMediationSdk::IsApplicationPaused() { return Ask(&SimulatedAdNetwork::Paused); }

bool AdMediationSdk::IsInterstitialReady() { return Ask(&SimulatedAdNetwork::InterstitialReady); }

bool AdMediationSdk::IsInterstitialPlacementCapped(const std::string& placement) {
  // Rewarded videos ask this same question, with only the placement name passed and not the
  // format.
  return Ask(&SimulatedAdNetwork::PlacementCapped, placement);
}

void AdMediationSdk::LoadInterstitial() { Tell(&SimulatedAdNetwork::LoadInterstitial); }

void AdMediationSdk::ShowInterstitial(const std::string& placement) {
  // Only the show requests warn when there is no network; load and banner requests do nothing
  // silently.
  if (!Tell(&SimulatedAdNetwork::ShowInterstitial, placement)) NotStarted("ShowInterstitial");
}

bool AdMediationSdk::IsRewardedVideoAvailable() { return Ask(&SimulatedAdNetwork::RewardedAvailable); }

bool AdMediationSdk::IsRewardedVideoPlacementCapped(const std::string& placement) {
  return Ask(&SimulatedAdNetwork::PlacementCapped, placement);
}

void AdMediationSdk::ShowRewardedVideo() { ShowRewardedVideo(DefaultPlacement); }

void AdMediationSdk::ShowRewardedVideo(const std::string& placement) {
  if (!Tell(&SimulatedAdNetwork::ShowRewarded, placement)) NotStarted("ShowRewardedVideo");
}

void AdMediationSdk::LoadBanner(BannerSize, BannerPosition) { Tell(&SimulatedAdNetwork::LoadBanner); }

void AdMediationSdk::DisplayBanner() { Tell(&SimulatedAdNetwork::DisplayBanner); }

void AdMediationSdk::HideBanner() { Tell(&SimulatedAdNetwork::HideBanner); }

}  // namespace AdMediation
