// Why a load or a show did not happen, as the ad network reports it.
#pragma once

#include <string>

namespace AdMediation {

enum class AdErrorCode {
  NoFill = 1,          // no network had an advertisement to give
  NetworkError = 2,    // the request failed on the way
  NoAdLoaded = 3,      // a show was asked for with nothing loaded
  PlacementCapped = 4, // the placement has been shown as often as its cap allows
  ShowFailed = 5,      // the advertisement could not be shown
  AlreadyShowing = 6,  // another full-screen advertisement is up
  NotStarted = 7,      // the network was never started
};

struct AdError {
  AdErrorCode code = AdErrorCode::ShowFailed;
  std::string description;

  std::string ToString() const {
    return "code: " + std::to_string(static_cast<int>(code)) + ", description: " + description;
  }
};

}  // namespace AdMediation
