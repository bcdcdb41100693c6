// The registered notification service.
#include "game/Services/IPushNotifications.h"

namespace Vellum {
namespace {
// Holds the one shared pointer to the notification service, null until SetInstance stores one;
// nothing here deletes it.
IPushNotifications* gNotifications = nullptr;
}

IPushNotifications* IPushNotifications::Instance() { return gNotifications; }
void IPushNotifications::SetInstance(IPushNotifications* notifications) { gNotifications = notifications; }

}  // namespace Vellum
