// The game's static helpers; they behave exactly as the framework's, which they forward to.
#pragma once

#include "framework/Utilities/Utilities.h"

namespace Vellum {

class Utilities : private Tamsk::Utilities {
 public:
  Utilities() = delete;

  using Tamsk::Utilities::ConvertToJsonString;
  using Tamsk::Utilities::EaseIn;
  using Tamsk::Utilities::EaseOut;
  using Tamsk::Utilities::Format;
  using Tamsk::Utilities::GetCanvas;
  using Tamsk::Utilities::SwapValue;
  using Tamsk::Utilities::SwitchToRectTransform;
  using Tamsk::Utilities::SystemTimeInMilliseconds;
};

}  // namespace Vellum
