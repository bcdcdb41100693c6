// A controller that sizes its own rect (a size fitter). It runs before the other controllers of
// its object, so a group on the same object lays out inside the fitted size.
#pragma once

#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

class ILayoutSelfController : public ILayoutController {};

}  // namespace engine
