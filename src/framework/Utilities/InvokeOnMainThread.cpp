// The process-wide queue and its drain.
#include "engine/core/ProcessState.h"
#include "framework/Utilities/InvokeOnMainThread.h"

#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tamsk {
namespace {

struct Queue {
  std::mutex lockObj;
  std::deque<std::pair<InvokeOnMainThread::QueuedAction, engine::Boxed>> actions;
};

// Never destroyed: a thread may still queue while the process ends. A reset drops what waits.
Queue& Shared() {
  static Queue* queue = new Queue();
  static const engine::Registration reset = engine::ProcessState::Register([] {
    std::lock_guard<std::mutex> lock(queue->lockObj);
    queue->actions.clear();
  });
  return *queue;
}

}  // namespace

void InvokeOnMainThread::CreateInstance() {
  if (instance) return;
  engine::GameObject* object = engine::GameObject::Create("InvokeOnMainThread");
  instance = object->AddComponent<InvokeOnMainThread>();
  engine::Engine::Current().DontDestroyOnLoad(object);
}

void InvokeOnMainThread::Action(QueuedAction action, engine::Boxed arg) {
  if (!action) return;
  Queue& queue = Shared();
  std::lock_guard<std::mutex> lock(queue.lockObj);
  queue.actions.emplace_back(std::move(action), std::move(arg));
}

void InvokeOnMainThread::QueueAction(QueuedAction action, engine::Boxed arg) {
  Action(std::move(action), std::move(arg));
}

size_t InvokeOnMainThread::PendingCount() {
  Queue& queue = Shared();
  std::lock_guard<std::mutex> lock(queue.lockObj);
  return queue.actions.size();
}

double InvokeOnMainThread::SecondsUntilDue() const {
  return instance.Get() == this && PendingCount() > 0 ? 0 : engine::Time::kNever;
}

void InvokeOnMainThread::Update() {
  if (instance.Get() != this) return;  // one drain a frame, by the instance
  Queue& queue = Shared();
  // One entry at a time, and never under the lock: an action may queue another (which runs in this
  // same drain), and a thread queueing meanwhile does not wait for user code.
  for (;;) {
    std::pair<QueuedAction, engine::Boxed> entry;
    {
      std::lock_guard<std::mutex> lock(queue.lockObj);
      if (queue.actions.empty()) return;
      entry = std::move(queue.actions.front());
      queue.actions.pop_front();
    }
    // Off the queue before it runs, so one that throws is logged and gone, never blocking the rest.
    try {
      entry.first(entry.second);
    } catch (const std::exception& e) {
      engine::Log::Exception(std::string("[InvokeOnMainThread] A queued action threw: ") + e.what());
    } catch (...) {
      engine::Log::Exception("[InvokeOnMainThread] A queued action threw an unknown exception");
    }
  }
}

}  // namespace Tamsk
