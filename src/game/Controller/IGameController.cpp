// The registered game controller.
#include "game/Controller/IGameController.h"

namespace Vellum {
namespace {
IGameController* gController = nullptr;
}

IGameController* IGameController::Instance() { return gController; }
void IGameController::SetInstance(IGameController* controller) { gController = controller; }

}  // namespace Vellum
