// Routine bookkeeping: start, waits, stop rules and exception logging.
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Drives coroutines from their first run to their end. Start enters a routine at once; when it
// awaits, SuspendCurrent leads back to Suspend, which stores the handle and the wait on current_.
// ResumeFrameWaits and ResumeEndOfFrame pick the states whose wait is over and hand them to
// Resume, which finishes those that ended, threw or were asked to stop. Finish destroys the
// coroutine but leaves its state in states_ until it is removed, so the resuming loops walk a copy
// of the list.
RoutineState::~RoutineState() {
  if (root) root.destroy();
}

bool RoutineHandle::Running() const {
  auto s = state_.lock();
  return s && !s->finished && !s->stopRequested;
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Task<void> task, Component* host, std::string label) {
  if (!task.Valid()) return {};
  auto state = std::make_shared<RoutineState>();
  // Release moves ownership of the coroutine to the state; otherwise the task's destructor would
  // destroy it when Start returns.
  state->root = task.Release();
  state->resumePoint = state->root;
  state->hasHost = host != nullptr;
  state->host = host;
  state->label = std::move(label);
  states_.push_back(state);
  // A new task is suspended before its body, so this enters it. It may end right here, and the
  // returned handle then reads as not running.
  Resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->finished) return;
  state->stopRequested = true;
  // A routine stopping itself is torn down once it has suspended.
  if (!state->running) Finish(*state);
}

void RoutineScheduler::StopAllFor(const Component* host) {
  auto snapshot = states_;
  for (auto& s : snapshot) {
    // hasHost keeps detached tasks out, whose null host would match a null argument.
    if (s->hasHost && s->host.Get() == host) Stop(s);
  }
  Compact();
}

void RoutineScheduler::StopAll() {
  auto snapshot = states_;
  for (auto& s : snapshot) Stop(s);
  states_.clear();
}

void RoutineScheduler::Suspend(std::coroutine_handle<> h, WaitRequest request) {
  if (!current_) {
    Log::Error("A routine waited outside the frame loop; it will not resume.");
    return;
  }
  // h is the innermost waiting coroutine, which need not be the root: a wait inside an awaited
  // task resumes there, and its end continues the awaiter.
  current_->resumePoint = h;
  current_->waitFrame = Time::FrameCount();
  if (request.kind == WaitKind::Seconds) current_->waitTarget = Time::Elapsed() + request.seconds;
  if (request.kind == WaitKind::SecondsRealtime)
    current_->waitTarget = Time::UnscaledElapsed() + request.seconds;
  current_->wait = std::move(request);
}

// A null host alone cannot tell a detached task from one whose host is gone, so hasHost decides.
bool RoutineScheduler::HostGone(const RoutineState& state) const {
  return state.hasHost && !state.host;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  // Saved because a routine may start another while it runs; the outer one must be current again
  // for its own next wait.
  RoutineState* previous = current_;
  current_ = state.get();
  state->running = true;
  state->wait = {};
  // Emptied before resuming, so a point that is still empty afterwards shows that no wait was
  // registered.
  auto point = std::exchange(state->resumePoint, {});
  point.resume();
  state->running = false;
  current_ = previous;
  if (state->root.done()) {
    // Read before Finish, which destroys the promise that holds the exception.
    if (auto error = state->root.promise().exception) {
      std::string what = "unknown exception";
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        what = e.what();
      } catch (...) {
      }
      std::string where = state->label;
      if (auto* host = state->host.Get()) where = host->name() + " (" + state->label + ")";
      Log::Exception("Routine on " + where + " ended with an exception: " + what);
    }
    Finish(*state);
  } else if (state->stopRequested) {
    Finish(*state);
  } else if (!state->resumePoint) {
    // Suspended on something that is not one of our waits: it can never resume.
    Log::Error("Routine " + state->label + " suspended on an unknown awaitable and was stopped.");
    Finish(*state);
  }
}

void RoutineScheduler::Finish(RoutineState& state) {
  if (state.finished) return;
  // Set before the destroy below: destructors of the routine's locals may call Stop, which then
  // returns at once.
  state.finished = true;
  state.resumePoint = {};
  if (state.root) {
    auto root = std::exchange(state.root, {});
    root.destroy();
  }
}

void RoutineScheduler::Compact() {
  states_.erase(std::remove_if(states_.begin(), states_.end(), [](auto& s) { return s->finished; }),
                states_.end());
}

void RoutineScheduler::ResumeFrameWaits() {
  auto snapshot = states_;
  const int64_t frame = Time::FrameCount();
  for (auto& s : snapshot) {
    if (s->finished || s->running) continue;
    if (HostGone(*s)) {
      Finish(*s);
      continue;
    }
    if (s->waitFrame >= frame) continue;  // waits set this frame start counting next frame
    bool ready = false;
    switch (s->wait.kind) {
      case WaitKind::NextFrame: ready = true; break;
      // The small tolerance absorbs rounding: a target of 0.5 is already met at 0.4999999995.
      case WaitKind::Seconds: ready = Time::Elapsed() >= s->waitTarget - 1e-9; break;
      case WaitKind::SecondsRealtime: ready = Time::UnscaledElapsed() >= s->waitTarget - 1e-9; break;
      // An empty condition never ends an Until wait, but ends a While wait at once.
      case WaitKind::Until: ready = s->wait.condition && s->wait.condition(); break;
      case WaitKind::While: ready = !s->wait.condition || !s->wait.condition(); break;
      case WaitKind::EndOfFrame:
      case WaitKind::None: break;
    }
    if (ready) Resume(s);
  }
  Compact();
}

int RoutineScheduler::ResumeEndOfFrame() {
  auto snapshot = states_;
  int resumed = 0;
  for (auto& s : snapshot) {
    // There is no waitFrame test here, so a wait set earlier in this frame ends in this frame.
    if (s->finished || s->running || s->wait.kind != WaitKind::EndOfFrame) continue;
    if (HostGone(*s)) {
      Finish(*s);
      continue;
    }
    Resume(s);
    ++resumed;
  }
  Compact();
  return resumed;
}

bool RoutineScheduler::OnlyTimedWaits(double* untilNext) const {
  double next = 1e9;
  const double scale = Time::TimeScale();
  for (const auto& s : states_) {
    if (s->finished || s->stopRequested) continue;
    switch (s->wait.kind) {
      // Converts scaled time to real time: target 12, now 10 and scale 0.5 give 4 seconds.
      case WaitKind::Seconds:
        // Game time stands still at a zero time scale: only something else can end the wait.
        if (scale > 0) next = std::min(next, (s->waitTarget - Time::Elapsed()) / scale);
        break;
      case WaitKind::SecondsRealtime: next = std::min(next, s->waitTarget - Time::UnscaledElapsed()); break;
      // Leaves untilNext unwritten, so it holds a result only when this returns true.
      default: return false;
    }
  }
  *untilNext = std::max(0.0, next);
  return true;
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(states_.begin(), states_.end(), [](auto& s) { return !s->finished; }));
}

namespace detail {
void SuspendCurrent(std::coroutine_handle<> h, WaitRequest request) {
  Engine::Current().Routines().Suspend(h, std::move(request));
}
}  // namespace detail

RoutineHandle RunTask(Task<void> task, std::string label) {
  return Engine::Current().Routines().Start(std::move(task), nullptr, std::move(label));
}

}  // namespace engine
