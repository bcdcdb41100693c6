// The real clock with frame pacing.
#include "engine/core/Clock.h"

#include <thread>

namespace engine {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()), frameStart_(start_) {}

double RealClock::BeginFrame() {
  frameStart_ = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(frameStart_ - start_).count();
}

void RealClock::EndFrame(int targetFrameRate) {
  if (targetFrameRate <= 0) return;
  auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / targetFrameRate));
  std::this_thread::sleep_until(frameStart_ + frame);
}

}  // namespace engine
