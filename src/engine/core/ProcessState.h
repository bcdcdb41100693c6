// The one owner of the state that lives as long as the process: each piece registers, when it is
// first made, how to put back what a new process has, and Reset() puts all of it back at once.
//
//   State& TheState() {
//     static engine::ProcessLocal<State> state;  // reset to State{}
//     return *state;
//   }
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Registration.h"

namespace engine {

class ProcessState {
 public:
  ProcessState() = delete;

  // Adds reset to what Reset() runs, until the returned owner ends. A reset touches only its own
  // state, so the order in which they run never matters.
  [[nodiscard]] static Registration Register(std::function<void()> reset);

  // For a plain static field that others set by name: a reset gives back the value it has now, so
  // register it where it still holds its first value (the static initialisation of its module).
  template <class T>
  [[nodiscard]] static Registration RegisterField(T& field) {
    return Register([&field, initial = field] { field = initial; });
  }

  // Gives every registered state what a new process has. State first made during the call is new
  // already and is left as it is. Main thread, with no background work in flight.
  static void Reset();
};

// A piece of process state: made on the first use of the static that holds it, registered with
// ProcessState then, and unregistered when it ends.
template <class T>
class ProcessLocal {
 public:
  // Reset makes the value anew.
  ProcessLocal() : registration_(ProcessState::Register([this] { value_ = T(); })) {}
  // For a value that cannot be replaced whole (it holds a lock, or live owners point into it):
  // reset puts back the parts a new process would have. The value starts as a reset leaves it.
  explicit ProcessLocal(std::function<void(T&)> reset)
      : registration_(ProcessState::Register([this, reset] { reset(value_); })) {
    reset(value_);
  }
  ProcessLocal(const ProcessLocal&) = delete;
  ProcessLocal& operator=(const ProcessLocal&) = delete;

  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_{};
  // Ends before the value, so a reset never reaches a value that is gone.
  Registration registration_;
};

}  // namespace engine
