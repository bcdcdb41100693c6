// The app-services analytics back end. It drops events while the services are unavailable (they
// are not kept for later), and switches collection on with the first event it passes on.
#pragma once

#include "analytics/MonitoringDriver.h"

namespace CoreModule::Analytics::FireBasePlugin {

class FireBaseDriver : public MonitoringDriver {
 public:
  void action(const AnalyticsEvent& event) override;
  // true: switches the services' analytics collection on; false: nothing.
  void AppInitializingOnInitialized(bool initialized);

 private:
  bool isFirebaseAppInitialized = false;
};

}  // namespace CoreModule::Analytics::FireBasePlugin
