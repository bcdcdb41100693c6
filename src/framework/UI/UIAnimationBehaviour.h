// A UI element base that reserves a shake step for elements that animate themselves; the step is
// empty until one needs it.
#pragma once

#include "framework/UI/UIMonoBehaviour.h"

namespace Tamsk {

class UIAnimationBehaviour : public UIMonoBehaviour {
  ENGINE_COMPONENT(UIAnimationBehaviour)

 public:
  UIAnimationBehaviour() = default;

  // Hides the base's parameterised shakes on purpose: this one leaves the element as it is.
  void Shake() {}
};

}  // namespace Tamsk
