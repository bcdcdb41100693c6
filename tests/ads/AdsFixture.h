// The ad front on the simulated network: a front on an object of the test scene, set up as the
// start-up sequence does, with the network's folders from the network's own fixture.
#pragma once

#include <gtest/gtest.h>

#include "ads/AdsShower.h"
#include "engine/core/GameObject.h"
#include "sdk/ad_mediation/AdNetworkFixture.h"

namespace adtest {

class AdsTest : public AdNetworkTest {
 protected:
  AdsTest() { front = engine::GameObject::Create("AppInitializer")->AddComponent<AdsShower>(); }

  // Init, then the first interstitial and rewarded video loaded (half a second by default).
  void InitAndLoad() {
    front->Init();
    Seconds(1);
    reports.Take();
  }

  AdsShower* front = nullptr;
};

}  // namespace adtest
