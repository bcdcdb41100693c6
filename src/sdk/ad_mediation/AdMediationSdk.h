// The ad-mediation SDK's calls: start with an application key and the formats wanted, then load,
// show and ask about advertisements by placement name. Here the network behind it is simulated
// (SimulatedAdNetwork): its advertisements show over the game, its behaviour comes from the data
// folder's "ad_network.json", and its reports arrive as AdMediationEvents during a frame.
//
// Until a start with a well-formed key, the network is not started: every availability answer is
// false and every load or show request does nothing, so a game without ads plays on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/ad_mediation/AdUnit.h"

namespace AdMediation {

class AdMediationSdk {
 public:
  AdMediationSdk() = delete;

  // The form of an application key: this many lower-case hexadecimal characters.
  static constexpr size_t AppKeyLength = 9;
  static bool IsWellFormedAppKey(std::string_view appKey);
  // The placement a rewarded video shows at when none is named.
  static constexpr const char* DefaultPlacement = "DefaultRewardedVideo";

  // Starts the network on the running engine with the formats listed (a rewarded video then
  // starts loading by itself). A malformed key is one error line and leaves the network not
  // started. A second start while one runs changes nothing. Returns whether it runs.
  static bool Init(const std::string& appKey, const std::vector<AdUnit>& adUnits);
  static bool IsStarted();
  // Follows the device's connection (the simulated network is always connected).
  static void ShouldTrackNetworkState(bool track);
  static bool TracksNetworkState();

  // The application went to the background (true) or came back: advertisements on screen stop
  // counting down while it is away.
  static void OnApplicationPause(bool paused);
  static bool IsApplicationPaused();

  static bool IsInterstitialReady();
  static bool IsInterstitialPlacementCapped(const std::string& placement);
  static void LoadInterstitial();
  static void ShowInterstitial(const std::string& placement);

  static bool IsRewardedVideoAvailable();
  static bool IsRewardedVideoPlacementCapped(const std::string& placement);
  static void ShowRewardedVideo();
  static void ShowRewardedVideo(const std::string& placement);

  static void LoadBanner(BannerSize size, BannerPosition position);
  static void DisplayBanner();
  static void HideBanner();
};

}  // namespace AdMediation
