// The notification channels the game asks for shortly after it starts. The notification service
// registers in engine::Slot<IPushNotifications>; nothing happens while none is registered.
#pragma once

namespace Vellum {

class IPushNotifications {
 public:
  virtual ~IPushNotifications() = default;
  // Creates the channels; a second call does nothing.
  virtual void InitPushNotifications() = 0;
};

}  // namespace Vellum
