// How rewarded videos are shown: callers ask whether one is available at their placement, then
// show it with a callback that learns whether the reward was earned.
#pragma once

#include <functional>

#include "ads/AdsPlacement.h"

namespace Ads {

class IRewardedVideoAdController {
 public:
  virtual ~IRewardedVideoAdController() = default;
  virtual bool IsRewardedLoaded() = 0;
  virtual bool IsRewardedCapped(AdsPlacement placement) = 0;
  // callback runs once: when the video has closed, with true when the reward was earned; or
  // earlier, with true, through PayEarnedReward.
  virtual void ShowRewardVideo(std::function<void(bool)> callback, AdsPlacement placement) = 0;
  // A video on screen whose reward is earned runs its callback now, as its close would; the close
  // then runs it no more. Nothing happens while no earned reward waits.
  virtual void PayEarnedReward() = 0;
  virtual bool IsRewardedVideoAvailable(AdsPlacement placement) = 0;
  virtual void SetOnBeforeRewardedShowAds(std::function<void()> action) = 0;
  virtual void SetOnAfterRewardedShowAds(std::function<void()> action) = 0;
};

}  // namespace Ads
