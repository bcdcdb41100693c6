// The notification channels the game asks for shortly after it starts. Nothing happens while no
// notification service is registered.
#pragma once

namespace Vellum {

class IPushNotifications {
 public:
  virtual ~IPushNotifications() = default;
  // Creates the channels; a second call does nothing.
  virtual void InitPushNotifications() = 0;

  static IPushNotifications* Instance();
  static void SetInstance(IPushNotifications* notifications);
};

}  // namespace Vellum
