// Frame time as the game reads it: delta, elapsed, unscaled values, frame count, fixed step.
#pragma once

#include <cstdint>
#include <limits>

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
  // Game time of the last fixed step run; step n of the run comes at n × FixedDeltaTime().
  static double FixedTime();

  // --- for a loop that sleeps until something is due (see Component::SecondsUntilDue) ---
  // "Not due by time": only input, a routine or another component can give work.
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  // Real seconds from this frame's start until game time reaches gameTime (0 when it has;
  // kNever while the time scale is 0, which holds game time still).
  static double RealSecondsUntil(double gameTime);
  // Real seconds from this frame's start until the fixed step `steps` steps after the last one.
  static double RealSecondsUntilFixedStep(int64_t steps);
  // Real seconds since this frame started (0 on a simulated clock): what a due time measured from
  // now on another clock (the wall clock) adds to count from the frame's start, as the loop does.
  static double SinceFrameStart();
};

}  // namespace engine
