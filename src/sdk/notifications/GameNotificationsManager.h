// The local-notifications stand-in: a scene component that registers notification channels
// through a routine. Registered channels are recorded for tests and appended as JSON lines to
// "notifications.jsonl" in the data folder. Nothing is ever scheduled.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "sdk/common/Operation.h"

namespace sdk::notifications {

enum class NotificationStyle { None, Popup };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct GameNotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  bool showsBadge = true;
  bool showLights = false;
  bool vibrates = true;
  bool highPriority = false;
  NotificationStyle style = NotificationStyle::Popup;
  // Android's importance (4: high) and lock-screen visibility.
  int importance = 4;
  LockScreenVisibility visibility = LockScreenVisibility::Public;
  std::vector<int> vibrationPattern;
};

class GameNotificationsManager : public engine::Component {
  ENGINE_COMPONENT(GameNotificationsManager)

 public:
  static constexpr const char* FileName = "notifications.jsonl";

  // The routine that registers channels, in the order given; the caller runs it. An Exception
  // script throws from here, a Failure one from inside the routine.
  engine::Routine Initialize(std::vector<GameNotificationChannel> channels);

  // For tests: how a set-up ends, and every channel registered in this process, in order.
  static Outcome& InitializeScript();
  static const std::vector<GameNotificationChannel>& Registered();
  static void ResetForTests();
};

}  // namespace sdk::notifications
