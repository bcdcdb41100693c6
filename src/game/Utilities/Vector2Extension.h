// Turning a 2D vector by an angle in degrees, counter-clockwise with y up.
#pragma once

#include <cmath>

#include "engine/ui/canvas/Math2D.h"

namespace Vellum {

class Vector2Extension {
 public:
  Vector2Extension() = delete;

  static engine::Vector2 Rotate(engine::Vector2 v, float degrees) {
    // pi / 180 in single precision, so wheel and line positions match the authored layouts.
    float a = degrees * 0.0174532924f;
    float c = std::cos(a);
    float s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
  }
};

}  // namespace Vellum
