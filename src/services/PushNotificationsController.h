// The notification channels: built and handed to the notifications package once per process, a
// moment after the game starts. Nothing is ever scheduled.
#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "framework/Utilities/MonoSingleton.h"
#include "sdk/notifications/GameNotificationsManager.h"

namespace Messaging {

class PushNotificationsController : public Utility::MonoSingleton<PushNotificationsController> {
  ENGINE_COMPONENT(PushNotificationsController)

 public:
  static constexpr const char* ChannelId = "game_channel0";
  static constexpr const char* ReminderChannelId = "reminder_channel1";
  static constexpr const char* NewsChannelId = "news_channel2";

  // The notifications package's manager (scene data).
  engine::Ref<sdk::notifications::GameNotificationsManager> manager;

  // Builds and registers the channels; a second call does nothing, also after a failed first one.
  void InitPushNotifications();
  // Marks the channels built, builds them and returns the manager's set-up routine for them.
  engine::Routine Init();
  // Completes at once and does nothing.
  engine::Task<void> RequestPermissionAsync();

  // The three channels in the order they are handed over.
  static std::vector<sdk::notifications::GameNotificationChannel> Channels();

 private:
  engine::Transient<bool> _isInitialized;
};

}  // namespace Messaging
