// Component base that fits a full-page element's top and bottom edges to the display's safe area
// once, on its first frame.
#pragma once

#include "framework/UI/UIMonoBehaviour.h"

namespace Tamsk {

class AdjustRectTransformForSafeArea : public UIMonoBehaviour {
 public:
  // The bottom edge rises by the top inset and the top edge comes down by half the bottom inset:
  // the layouts were drawn for that, so it stays as it is.
  void AdjustScreen();

 protected:
  AdjustRectTransformForSafeArea() = default;

  void Start() override { AdjustScreen(); }
};

}  // namespace Tamsk
