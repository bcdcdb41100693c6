// How interstitials are loaded and shown. The after-show action is how a caller's continuation
// runs: when the interstitial closes, or at once when none can be shown.
#pragma once

#include <functional>

#include "ads/AdsPlacement.h"

namespace Ads {

class IInterstitialAdController {
 public:
  virtual ~IInterstitialAdController() = default;
  virtual void ShowInterstitial(AdsPlacement placement) = 0;
  virtual void LoadInterstitial() = 0;
  virtual void SetOnBeforeShowAds(std::function<void()> action) = 0;
  virtual void SetOnAfterShowAds(std::function<void()> action) = 0;
  virtual bool IsInterstitialAvailable(AdsPlacement placement) = 0;
};

}  // namespace Ads
