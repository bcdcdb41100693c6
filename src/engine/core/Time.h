// Frame time as the game reads it: delta, elapsed, unscaled values, frame count, fixed step.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  // During a fixed step, the fixed step's length.
  static double DeltaTime();
  static double Elapsed();  // scaled seconds since start
  static double UnscaledDeltaTime();
  static double UnscaledElapsed();
  static int64_t FrameCount();
  static double FixedDeltaTime() { return 0.02; }
  static double TimeScale();
  static void SetTimeScale(double scale);
  static float DeltaTimeF() { return static_cast<float>(DeltaTime()); }
};

}  // namespace engine
