// The dispatcher's installation.
#include "analytics/ApplicationAnalyticsInitializer.h"

#include <memory>

#include "analytics/AmplitudeDriver.h"
#include "analytics/AnalyticsImpl.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FireBasePlugin/FireBaseDriver.h"

namespace CoreModule::Analytics {

// Builds a new dispatcher, fills its driver list and only then installs it, so no event meets a
// half-filled list. A second run replaces the dispatcher instead of adding the drivers twice.
void ApplicationAnalyticsInitializer::SetupAnalyticsManager() {
  auto dispatcher = std::make_shared<AnalyticsImpl>();
  dispatcher->Drivers().push_back(std::make_unique<FireBasePlugin::FireBaseDriver>());
  dispatcher->Drivers().push_back(std::make_unique<AmplitudeDriver>());
  AnalyticsManager::GetInstance().Init(dispatcher);
}

}  // namespace CoreModule::Analytics
