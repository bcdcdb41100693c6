// The count of outstanding background work, and the threads that hold a share of it.
#include "engine/core/BackgroundWork.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::condition_variable idle;
  int outstanding = 0;
};

State& Shared() {
  static State state;
  return state;
}

// A test's knob; a new process starts its threads at once.
std::atomic<int64_t>& SlowdownMillis() {
  static ProcessLocal<std::atomic<int64_t>> millis([](std::atomic<int64_t>& m) { m = 0; });
  return *millis;
}

}  // namespace

BackgroundWork::Ticket& BackgroundWork::Ticket::operator=(Ticket&& other) noexcept {
  if (this != &other) {
    Done();
    held_ = std::exchange(other.held_, false);
  }
  return *this;
}

void BackgroundWork::Ticket::Done() {
  if (!std::exchange(held_, false)) return;
  State& state = Shared();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (--state.outstanding == 0) state.idle.notify_all();
}

BackgroundWork::Ticket BackgroundWork::Hand() {
  State& state = Shared();
  std::lock_guard<std::mutex> lock(state.mutex);
  ++state.outstanding;
  return Ticket(true);
}

std::thread BackgroundWork::StartThread(std::function<void()> job, const char* what) {
  const std::chrono::milliseconds slowdown(SlowdownMillis().load());
  // The ticket moves into the thread's state; when the thread cannot be made it is dropped with it.
  return std::thread([ticket = Hand(), job = std::move(job), what, slowdown]() mutable {
    if (slowdown.count() > 0) std::this_thread::sleep_for(slowdown);
    Log::Guarded(what, job);
    ticket.Done();
  });
}

bool BackgroundWork::WaitUntilIdle(std::chrono::milliseconds limit) {
  State& state = Shared();
  std::unique_lock<std::mutex> lock(state.mutex);
  return state.idle.wait_for(lock, limit, [&] { return state.outstanding == 0; });
}

int BackgroundWork::Outstanding() {
  State& state = Shared();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.outstanding;
}

void BackgroundWork::SetSlowdownForTests(std::chrono::milliseconds delay) {
  SlowdownMillis() = std::max<int64_t>(0, delay.count());
}

}  // namespace engine
