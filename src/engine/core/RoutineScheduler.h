// Keeps the running routines and resumes them at the frame loop's routine and end-of-frame points.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineState {
 public:
  ~RoutineState();
  Task<void>::Handle root;
  std::coroutine_handle<> resumePoint;
  Ref<Component> host;
  bool hasHost = false;
  std::string label;
  WaitRequest wait;
  int64_t waitFrame = 0;
  double waitTarget = 0;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

class RoutineScheduler {
 public:
  ~RoutineScheduler();
  // Runs the routine at once up to its first wait, like a direct call.
  RoutineHandle Start(Task<void> task, Component* host, std::string label);
  void Stop(const std::shared_ptr<RoutineState>& state);
  void StopAllFor(const Component* host);
  void StopAll();
  void Suspend(std::coroutine_handle<> h, WaitRequest request);

  void ResumeFrameWaits();
  // Returns how many routines it resumed.
  int ResumeEndOfFrame();
  size_t Count() const;
  // For a loop that may idle: false when some routine must be looked at every frame (it waits
  // for the next frame, the end of a frame or a condition); else true, with the real seconds
  // until the earliest timed wait ends in untilNext (a large number when none waits).
  bool OnlyTimedWaits(double* untilNext) const;

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Finish(RoutineState& state);
  void Compact();
  bool HostGone(const RoutineState& state) const;

  std::vector<std::shared_ptr<RoutineState>> states_;
  RoutineState* current_ = nullptr;
};

}  // namespace engine
