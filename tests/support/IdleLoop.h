// The frame loop as it runs on the real clock, made repeatable for tests of its idle wait: a clock
// the engine takes for the real one (so it sleeps while nothing is due), whose time moves only
// when a frame ends (by one frame at the frame rate) and when the loop sleeps, which takes no real
// time: a sleep ends when it is up, or at the first input event the test put in its way.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace testing_support {

class IdleClock : public engine::Clock {
 public:
  explicit IdleClock(int64_t wallStartMicros) : wallStartMicros_(wallStartMicros) {}
  double BeginFrame() override { return frameStart_ = now_; }
  double Now() const override { return now_; }
  void EndFrame(int targetFrameRate) override {
    if (targetFrameRate > 0) now_ = std::max(now_, frameStart_ + 1.0 / targetFrameRate);
  }
  bool Simulated() const override { return false; }
  int64_t WallUtcMicros() const override { return wallStartMicros_ + std::llround(now_ * 1e6); }
  void Advance(double seconds) { now_ += seconds; }

 private:
  int64_t wallStartMicros_;
  double now_ = 0, frameStart_ = 0;
};

// An engine on an IdleClock at 60 frames a second, with an idle wait that records each sleep.
class IdleLoop {
 public:
  // 2024-05-14 12:00:00 UTC unless another start is given.
  explicit IdleLoop(int64_t wallStartMicros = 1715688000LL * 1000000) {
    auto clock = std::make_unique<IdleClock>(wallStartMicros);
    clock_ = clock.get();
    engine_ = std::make_unique<engine::Engine>(std::move(clock));
    engine_->SetTargetFrameRate(60);
    engine_->SetIdleWait([this](double seconds) {
      const double start = clock_->Now();
      double end = start + seconds;
      for (double at : events) {
        if (at > start && at < end) end = at;
      }
      sleeps.push_back(end - start);
      clock_->Advance(end - start);
    });
  }
  ~IdleLoop() { engine_->Shutdown(); }
  IdleLoop(const IdleLoop&) = delete;
  IdleLoop& operator=(const IdleLoop&) = delete;

  engine::Engine& Engine() { return *engine_; }
  IdleClock& Clock() { return *clock_; }
  double Now() const { return clock_->Now(); }
  // Runs frames until the clock reaches seconds (each frame's start is a wake after a sleep).
  void RunUntil(double seconds) {
    while (clock_->Now() < seconds - 1e-9) engine_->Step();
  }

  // Times at which an input event arrives and ends a sleep.
  std::vector<double> events;
  // The length of each sleep the loop took, in order.
  std::vector<double> sleeps;

 private:
  IdleClock* clock_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
