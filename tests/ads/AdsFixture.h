// The ad front on the simulated network: a front on an object of the test scene, set up as the
// start-up sequence does, with the network's folders from the network's own fixture.
#pragma once

#include <gtest/gtest.h>

#include "ads/AdsShower.h"
#include "analytics/AnalyticsCapture.h"
#include "sdk/app_services/Analytics.h"
#include "sdk/app_services/AppServicesScript.h"
#include "engine/core/GameObject.h"
#include "sdk/ad_mediation/AdNetworkFixture.h"

namespace adtest {

class AdsTest : public AdNetworkTest {
 protected:
  AdsTest() {
    sdk::app_services::ResetForTests();
    front = engine::GameObject::Create("AppInitializer")->AddComponent<AdsShower>();
  }

  // The app-services analytics events named name, each as "k=v k=v ...".
  static std::vector<std::string> AppServicesEvents(const std::string& name) {
    std::vector<std::string> lines;
    for (const auto& call : sdk::app_services::Analytics::Calls()) {
      if (call.kind != sdk::app_services::AnalyticsCall::Kind::Event || call.name != name) continue;
      std::string line;
      for (const auto& p : call.parameters) line += (line.empty() ? "" : " ") + p.name + "=" + p.value;
      lines.push_back(line);
    }
    return lines;
  }

  // Init, then the first interstitial and rewarded video loaded (half a second by default).
  void InitAndLoad() {
    front->Init();
    Seconds(1);
    reports.Take();
  }

  AdsShower* front = nullptr;
  CoreModule::Analytics::AnalyticsCapture analytics;
};

}  // namespace adtest
