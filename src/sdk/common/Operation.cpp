// Delivery of SDK answers on the frame loop.
#include "sdk/common/Operation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace sdk::detail {
namespace {

engine::Routine Deliver(double delaySeconds, std::function<void()> fn) {
  // Unscaled: a paused game's time scale must not hold an SDK's answer back.
  if (delaySeconds > 0) {
    co_await engine::WaitForSecondsRealtime(delaySeconds);
  } else {
    co_await engine::NextFrame();
  }
  fn();
}

}  // namespace

void RunLater(double delaySeconds, std::function<void()> fn, const char* what) {
  if (!engine::Engine::HasCurrent()) {
    engine::Log::Error(std::string(what) + " of an SDK stand-in was dropped: no frame loop runs to deliver it.");
    return;
  }
  engine::RunTask(Deliver(delaySeconds, std::move(fn)), what);
}

}  // namespace sdk::detail
