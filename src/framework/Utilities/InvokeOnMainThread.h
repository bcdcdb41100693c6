// A queue of callbacks that any thread may fill and that the main thread empties every frame.
// The queue itself is process-wide and exists from the first use: a thread may queue before the
// component is made, and its actions run once the component's first frame drains them.
#pragma once

#include <functional>

#include "engine/core/Boxed.h"
#include "engine/core/Component.h"

namespace Tamsk {

class InvokeOnMainThread : public engine::Component {
  ENGINE_COMPONENT(InvokeOnMainThread)

 public:
  using QueuedAction = std::function<void(const engine::Boxed&)>;

  InvokeOnMainThread() = default;

  // Main thread: makes the object "InvokeOnMainThread", kept across scene loads, unless one lives.
  static void CreateInstance();
  static InvokeOnMainThread* Instance() { return instance.Get(); }
  // Any thread: queues action to be called with arg on the main thread.
  static void Action(QueuedAction action, engine::Boxed arg = {});
  void QueueAction(QueuedAction action, engine::Boxed arg = {});
  // Queued actions not yet run.
  static size_t PendingCount();

 protected:
  void Update() override;
  // Due while the instance has actions queued.
  double SecondsUntilDue() const override;

 private:
  static inline engine::Ref<InvokeOnMainThread> instance;
};

}  // namespace Tamsk
