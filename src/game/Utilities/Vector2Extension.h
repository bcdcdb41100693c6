// Turning a 2D vector by an angle in degrees, counter-clockwise with y up.
#pragma once

#include "engine/ui/canvas/Math2D.h"

namespace Vellum {

class Vector2Extension {
 public:
  Vector2Extension() = delete;

  // The engine's turn, which the framework's line graphic uses too.
  static engine::Vector2 Rotate(engine::Vector2 v, float degrees) { return v.Rotated(degrees); }
};

}  // namespace Vellum
