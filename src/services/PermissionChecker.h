// A permission component kept for the scenes that carry it; it asks for nothing.
#pragma once

#include "framework/Utilities/MonoSingleton.h"

namespace Utility {

class PermissionChecker : public MonoSingleton<PermissionChecker> {
  ENGINE_COMPONENT(PermissionChecker)
};

}  // namespace Utility
