// The banner along the bottom of the screens marked for it.
#pragma once

namespace Ads {

class IBannerAdController {
 public:
  virtual ~IBannerAdController() = default;
  virtual void HideBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void LoadBanner() = 0;
};

}  // namespace Ads
