// A controller that sizes and places its children. Layout rebuilds walk down only through
// objects that have one, and a rebuild requested below one starts at the topmost such parent.
#pragma once

#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

class ILayoutGroup : public ILayoutController {};

}  // namespace engine
