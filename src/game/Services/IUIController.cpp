// The registered menu controller.
#include "game/Services/IUIController.h"

namespace Vellum {
namespace {
IUIController* gUIController = nullptr;
}

IUIController* IUIController::Instance() { return gUIController; }
void IUIController::SetInstance(IUIController* controller) { gUIController = controller; }

}  // namespace Vellum
