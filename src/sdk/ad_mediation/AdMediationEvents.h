// What the ad network reports, one event each. The network queues its reports and raises them on
// the main thread during a frame, never from inside the call that caused them, so a handler may
// call the network again. Tests raise them directly to play out any order of reports.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "sdk/ad_mediation/AdError.h"
#include "sdk/ad_mediation/AdInfo.h"
#include "sdk/ad_mediation/ImpressionData.h"

namespace AdMediation {

class AdMediationEvents {
 public:
  AdMediationEvents() = delete;

  // Rewarded videos. Earned carries the placement the video was shown at.
  static inline engine::Event<const AdInfo&> RewardedOpened;
  static inline engine::Event<const AdInfo&> RewardedClosed;
  static inline engine::Event<const AdInfo&> RewardedAvailable;
  static inline engine::Event<> RewardedUnavailable;
  static inline engine::Event<const std::string&, const AdInfo&> RewardedEarned;
  static inline engine::Event<const AdError&, const AdInfo&> RewardedShowFailed;
  static inline engine::Event<const AdInfo&> RewardedClicked;

  // Interstitials.
  static inline engine::Event<const AdInfo&> InterstitialReady;
  static inline engine::Event<const AdError&> InterstitialLoadFailed;
  static inline engine::Event<const AdInfo&> InterstitialOpened;
  static inline engine::Event<const AdInfo&> InterstitialClicked;
  static inline engine::Event<const AdInfo&> InterstitialShowSucceeded;
  static inline engine::Event<const AdError&, const AdInfo&> InterstitialShowFailed;
  static inline engine::Event<const AdInfo&> InterstitialClosed;

  // Banners.
  static inline engine::Event<const AdInfo&> BannerLoaded;
  static inline engine::Event<const AdError&> BannerLoadFailed;
  static inline engine::Event<const AdInfo&> BannerClicked;
  static inline engine::Event<const AdInfo&> BannerScreenPresented;
  static inline engine::Event<const AdInfo&> BannerScreenDismissed;
  static inline engine::Event<const AdInfo&> BannerLeftApplication;

  // Every advertisement seen; null when the network has no data for it.
  static inline engine::Event<const ImpressionData*> ImpressionDataReady;
};

}  // namespace AdMediation
