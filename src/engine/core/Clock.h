// Frame clocks: the real monotonic clock, or a simulated one that steps a fixed number of
// integer ticks a frame so tests and replays are exact.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the clock started, read at the start of a frame.
  virtual double BeginFrame() = 0;
  // Paces the loop to the target frame rate (0: as fast as possible).
  virtual void EndFrame(int targetFrameRate) = 0;
  virtual bool Simulated() const = 0;
};

class RealClock : public Clock {
 public:
  RealClock();
  double BeginFrame() override;
  void EndFrame(int targetFrameRate) override;
  bool Simulated() const override { return false; }

 private:
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point frameStart_;
};

// Frame n (from 1) is at n / framesPerSecond seconds; the game's target frame rate never changes it.
class SimulatedClock : public Clock {
 public:
  explicit SimulatedClock(int framesPerSecond = 60) : fps_(framesPerSecond > 0 ? framesPerSecond : 60) {}
  double BeginFrame() override {
    ++ticks_;
    return static_cast<double>(ticks_) / fps_;
  }
  void EndFrame(int) override {}
  bool Simulated() const override { return true; }
  int FramesPerSecond() const { return fps_; }
  int64_t Ticks() const { return ticks_; }

 private:
  int fps_;
  int64_t ticks_ = 0;
};

}  // namespace engine
