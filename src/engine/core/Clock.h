// Frame clocks: the real monotonic clock, or a simulated one that steps a fixed number of
// integer ticks a frame so tests and replays are exact. Each also tells the calendar time of its
// run, which the wall clock reads.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the clock started, read at the start of a frame.
  virtual double BeginFrame() = 0;
  // Seconds since the clock started, now (a simulated clock tells its current frame's time).
  virtual double Now() const = 0;
  // Paces the loop to the target frame rate (0: as fast as possible).
  virtual void EndFrame(int targetFrameRate) = 0;
  virtual bool Simulated() const = 0;
  // Microseconds since 1970-01-01 UTC as this run sees them; any thread may ask.
  virtual int64_t WallUtcMicros() const = 0;
};

class RealClock : public Clock {
 public:
  RealClock();
  double BeginFrame() override;
  double Now() const override;
  void EndFrame(int targetFrameRate) override;
  bool Simulated() const override { return false; }
  int64_t WallUtcMicros() const override;

 private:
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point frameStart_;
};

// Frame n (from 1) is at n / framesPerSecond seconds; the game's target frame rate never changes it.
// Its calendar time is the wall time at the start (the system's, read once, unless set) plus the
// simulated time, so nothing in a simulated run depends on when or how fast it runs.
class SimulatedClock : public Clock {
 public:
  explicit SimulatedClock(int framesPerSecond = 60);
  double BeginFrame() override {
    ++ticks_;
    return static_cast<double>(ticks_) / fps_;
  }
  double Now() const override { return static_cast<double>(ticks_) / fps_; }
  void EndFrame(int) override {}
  bool Simulated() const override { return true; }
  int64_t WallUtcMicros() const override;
  // From now on the calendar time reads utcMicros, and runs on with the simulated time.
  void SetWallTime(int64_t utcMicros);
  int FramesPerSecond() const { return fps_; }
  int64_t Ticks() const { return ticks_; }

 private:
  int64_t ElapsedMicros() const { return ticks_.load() * 1000000 / fps_; }

  int fps_;
  std::atomic<int64_t> ticks_ = 0;
  std::atomic<int64_t> wallStartMicros_;
};

// The system's calendar time, microseconds since 1970-01-01 UTC.
int64_t SystemUtcMicros();

}  // namespace engine
