// The registered prize wheel.
#include "game/Services/ISpinnerController.h"

namespace Vellum {
namespace {
ISpinnerController* gSpinner = nullptr;
}

ISpinnerController* ISpinnerController::Instance() { return gSpinner; }
void ISpinnerController::SetInstance(ISpinnerController* spinner) { gSpinner = spinner; }

}  // namespace Vellum
