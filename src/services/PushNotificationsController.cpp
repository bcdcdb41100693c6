// The notification channels.
#include "services/PushNotificationsController.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Messaging {

using sdk::notifications::GameNotificationChannel;

std::vector<GameNotificationChannel> PushNotificationsController::Channels() {
  auto channel = [](const char* id, const char* name, const char* description) {
    GameNotificationChannel c;
    c.id = id;
    c.name = name;
    c.description = description;
    c.showsBadge = true;
    c.showLights = false;
    c.vibrates = true;
    c.highPriority = false;
    c.style = sdk::notifications::NotificationStyle::Popup;
    c.importance = 4;
    c.visibility = sdk::notifications::LockScreenVisibility::Public;
    c.vibrationPattern = {};
    return c;
  };
  // Not in the order of the ids' number suffixes: the news channel is handed over second.
  return {channel(ChannelId, "Default Game Channel", "Generic notifications"),
          channel(NewsChannelId, "News Channel", "News feed notifications"),
          channel(ReminderChannelId, "Reminder Channel", "Reminder notifications")};
}

void PushNotificationsController::InitPushNotifications() {
  if (_isInitialized) return;
  try {
    StartRoutine(Init());
  } catch (const std::exception& e) {
    // Not retried in this run: the channels are marked built before anything can fail.
    LogError(std::string("[PushNotificationsController] The notification channels were not set up: ") + e.what());
  }
}

engine::Routine PushNotificationsController::Init() {
  _isInitialized = true;
  std::vector<GameNotificationChannel> channels = Channels();
  sdk::notifications::GameNotificationsManager* notifications = manager.Get();
  if (!notifications) throw std::runtime_error("no notifications manager is set");
  return notifications->Initialize(std::move(channels));
}

engine::Task<void> PushNotificationsController::RequestPermissionAsync() { co_return; }

}  // namespace Messaging
