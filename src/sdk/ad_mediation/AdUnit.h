// The advertisement formats a network is started with, and where a banner sits.
#pragma once

namespace AdMediation {

enum class AdUnit { RewardedVideo, Interstitial, Banner };

// A smart banner takes the screen's width and the height that suits it.
enum class BannerSize { Smart };
enum class BannerPosition { Bottom };

}  // namespace AdMediation
