// Where content sits inside a rectangle: three rows (upper, middle, lower) of three columns.
// Layout groups align their children with it; texts may align their lines with it too.
#pragma once

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

}  // namespace engine
