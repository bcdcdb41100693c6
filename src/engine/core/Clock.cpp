// The real clock with frame pacing, and the calendar time of both clocks.
#include "engine/core/Clock.h"

#include <thread>

namespace engine {

// Elapsed seconds come from the steady clock, so a change of the system's time cannot move them.
// BeginFrame stores the frame's start and EndFrame sleeps relative to it, so pacing needs the two
// called in that order. Calendar time comes from the system clock, read afresh by the real clock
// and once, at construction, by the simulated one.
RealClock::RealClock() : start_(std::chrono::steady_clock::now()), frameStart_(start_) {}

double RealClock::BeginFrame() {
  frameStart_ = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(frameStart_ - start_).count();
}

double RealClock::Now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

void RealClock::EndFrame(int targetFrameRate) {
  if (targetFrameRate <= 0) return;
  auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / targetFrameRate));
  // Waiting for a point in time takes the frame's own work out of the sleep: at 50 frames a
  // second, 15 ms of work leaves 5 ms. A frame that overran does not wait.
  std::this_thread::sleep_until(frameStart_ + frame);
}

int64_t RealClock::WallUtcMicros() const { return SystemUtcMicros(); }

SimulatedClock::SimulatedClock(int framesPerSecond)
    : fps_(framesPerSecond > 0 ? framesPerSecond : 60), wallStartMicros_(SystemUtcMicros()) {}

int64_t SimulatedClock::WallUtcMicros() const { return wallStartMicros_.load() + ElapsedMicros(); }

// Taking off the time already simulated makes WallUtcMicros read utcMicros now: 10,000,000 set at
// 2 s stores 8,000,000.
void SimulatedClock::SetWallTime(int64_t utcMicros) { wallStartMicros_ = utcMicros - ElapsedMicros(); }

int64_t SystemUtcMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace engine
