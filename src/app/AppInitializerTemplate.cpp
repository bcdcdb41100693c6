// What the start-up object carries: the start-up itself, the string table, the rating prompt, the
// notification channels with their package's manager, the attribution and social starters, and
// the permission component.
#include "app/AppInitializerTemplate.h"

#include "app/AppInitializer.h"
#include "sdk/notifications/GameNotificationsManager.h"
#include "services/FacebookController.h"
#include "services/LocalizedManager.h"
#include "services/PermissionChecker.h"
#include "services/PushNotificationsController.h"
#include "services/ReviewController.h"
#include "services/TenjinController.h"

namespace app {

void BuildAppInitializerTemplate(engine::GameObject& root) {
  auto* initializer = root.AddComponent<Utility::AppInitializer>();
  initializer->localizedManager = root.AddComponent<Utility::LocalizedManager>();
  root.AddComponent<Utility::ReviewController>();
  auto* notifications = root.AddComponent<Messaging::PushNotificationsController>();
  notifications->manager = root.AddComponent<sdk::notifications::GameNotificationsManager>();
  root.AddComponent<Utility::Attribution::TenjinController>();
  root.AddComponent<Utility::FacebookController>();
  root.AddComponent<Utility::PermissionChecker>();
}

}  // namespace app
