// Delivery of SDK answers on the frame loop.
#include "sdk/common/Operation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace sdk::detail {

void RunLater(double delaySeconds, std::function<void()> fn, const char* what) {
  if (!engine::Engine::HasCurrent()) {
    engine::Log::Error(std::string(what) + " of an SDK stand-in was dropped: no frame loop runs to deliver it.");
    return;
  }
  // A lambda without captures, its state in its parameters: clang 14 cannot emit a free-function
  // coroutine under the fuzzers' coverage instrumentation.
  auto deliver = [](double seconds, std::function<void()> call) -> engine::Routine {
    // Unscaled: a paused game's time scale must not hold an SDK's answer back. A wait of 0 ends
    // on the next frame, as every wait set in a frame counts from the next.
    co_await engine::WaitForSecondsRealtime(seconds);
    call();
  };
  engine::RunTask(deliver(delaySeconds > 0 ? delaySeconds : 0, std::move(fn)), what);
}

}  // namespace sdk::detail
