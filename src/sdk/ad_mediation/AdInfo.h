// What the ad network tells about the advertisement an event concerns.
#pragma once

#include <string>

namespace AdMediation {

struct AdInfo {
  std::string adUnit;        // "interstitial", "rewarded_video" or "banner"
  std::string adNetwork;     // the network that filled it
  std::string instanceName;  // the creative
  std::string placement;     // where it was shown; empty before a show

  // One line for logs.
  std::string ToString() const {
    return "adUnit: " + adUnit + ", adNetwork: " + adNetwork + ", instanceName: " + instanceName +
           ", placement: " + placement;
  }
};

}  // namespace AdMediation
