// The framework's static helpers: nearest canvas, rectangle-to-rectangle conversion, the
// millisecond clock, value swapping, cubic easing and the save-document writer.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/canvas/Math2D.h"
#include "framework/Save/SaveValue.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

namespace Tamsk {

class Utilities {
 public:
  Utilities() = delete;

  // The canvas on transform itself or on the nearest parent that has one; null when none does.
  static engine::Canvas* GetCanvas(const engine::Transform* transform);

  // The point of from's pivot in to's local coordinates, relative to to's pivot.
  static engine::Vector2 SwitchToRectTransform(const engine::RectTransform* from, const engine::RectTransform* to);

  // Milliseconds from 1970-01-01 00:00 UTC to now, on the injectable wall clock.
  static double SystemTimeInMilliseconds();

  template <class T>
  static void SwapValue(T& value1, T& value2) {
    using std::swap;
    swap(value1, value2);
  }

  static float EaseIn(float t) { return t * t * t; }
  static float EaseOut(float t) {
    float q = 1.0f - t;
    return 1.0f - q * q * q;
  }

  static std::string ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes);

  // The format with each "{N}" replaced by args[N]; anything else, a stray brace or a number
  // without an argument among them, stays as it is. Table texts ("Play level {0}") are filled here.
  static std::string Format(std::string_view format, const std::vector<std::string>& args);
};

}  // namespace Tamsk
