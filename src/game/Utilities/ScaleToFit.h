// Shrinks an element uniformly so its whole rectangle fits inside its parent's; never enlarges it.
#pragma once

#include "engine/core/Component.h"

namespace Vellum {

class ScaleToFit : public engine::Component {
  ENGINE_COMPONENT(ScaleToFit)
 public:
  ScaleToFit() = default;

  void OnRectTransformDimensionsChange() override;
};

}  // namespace Vellum
