// An SDK call's asynchronous answer, as the platform SDKs give one: it finishes on a later frame,
// and what the caller asked to run after it runs on the main thread during a frame. The stand-ins
// decide how each call ends from a scripted Outcome, so tests can play every branch.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// How a stand-in's call ends. The app runs on the defaults; tests set their own.
struct Outcome {
  enum class Kind {
    Success,       // finishes, completed, with the call's answer
    Failure,       // finishes completed but faulted, with error
    Exception,     // starting the call throws, with error as its message
    NotCompleted,  // finishes without reporting itself completed
    Never,         // never finishes
  };
  Kind kind = Kind::Success;
  // Simulated seconds (unscaled) before it finishes; 0 is the next frame.
  double delaySeconds = 0;
  std::string error;

  static Outcome Succeed(double delay = 0) { return {Kind::Success, delay, {}}; }
  static Outcome Fail(std::string error, double delay = 0) { return {Kind::Failure, delay, std::move(error)}; }
  static Outcome Throw(std::string error) { return {Kind::Exception, 0, std::move(error)}; }
  static Outcome Incomplete(double delay = 0) { return {Kind::NotCompleted, delay, {}}; }
  static Outcome Hang() { return {Kind::Never, 0, {}}; }
};

// The answer of a call with nothing to hand back.
struct NoResult {};

namespace detail {
// Runs fn on the main thread after delay simulated seconds (at the earliest the next frame).
// Without a running engine nothing can run later: the call is logged and dropped.
void RunLater(double delaySeconds, std::function<void()> fn, const char* what);
}  // namespace detail

template <class T = NoResult>
class Operation {
 public:
  Operation() : state_(std::make_shared<State>()) {}

  bool IsFinished() const { return state_->finished; }
  // Finished and reporting itself completed; a failed call is completed and faulted.
  bool IsCompleted() const { return state_->finished && state_->completed; }
  bool IsFaulted() const { return IsCompleted() && state_->faulted; }
  const std::string& Error() const { return state_->error; }
  const T& Result() const { return state_->result; }

  // Runs then on the main thread once the operation has finished: at its finish when it is still
  // running, else on the next frame.
  void ContinueWithOnMainThread(std::function<void(const Operation&)> then) const {
    if (!then) return;
    std::shared_ptr<State> state = state_;
    if (state->finished) {
      detail::RunLater(0, [state, then] { then(Operation(state)); }, "A continuation");
      return;
    }
    state->continuations.push_back(std::move(then));
  }

  // --- the SDK side ---
  // Finishes the operation now (on the main thread) and runs what waits for it.
  void Finish(bool completed, bool faulted, std::string error, T result = T{}) const {
    if (state_->finished) return;
    state_->finished = true;
    state_->completed = completed;
    state_->faulted = faulted;
    state_->error = std::move(error);
    state_->result = std::move(result);
    std::vector<std::function<void(const Operation&)>> waiting = std::move(state_->continuations);
    for (auto& then : waiting) then(*this);
  }
  void Succeed(T result = T{}) const { Finish(true, false, {}, std::move(result)); }
  void Fail(std::string error) const { Finish(true, true, std::move(error)); }

  // An operation that ends as outcome says, answering result on success (after onSuccess has run,
  // for a call whose effect lands with its answer). Throws for an Exception outcome, as a call
  // whose start fails does.
  static Operation Scripted(const Outcome& outcome, T result, const char* what,
                            std::function<void()> onSuccess = {}) {
    if (outcome.kind == Outcome::Kind::Exception) throw std::runtime_error(outcome.error);
    Operation operation;
    if (outcome.kind == Outcome::Kind::Never) return operation;
    detail::RunLater(
        outcome.delaySeconds,
        [operation, outcome, result = std::move(result), onSuccess = std::move(onSuccess)]() mutable {
          switch (outcome.kind) {
            case Outcome::Kind::Success:
              if (onSuccess) onSuccess();
              operation.Succeed(std::move(result));
              break;
            case Outcome::Kind::Failure: operation.Fail(outcome.error); break;
            default: operation.Finish(false, false, outcome.error); break;
          }
        },
        what);
    return operation;
  }

 private:
  struct State {
    bool finished = false;
    bool completed = false;
    bool faulted = false;
    std::string error;
    T result{};
    std::vector<std::function<void(const Operation&)>> continuations;
  };
  explicit Operation(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace sdk
