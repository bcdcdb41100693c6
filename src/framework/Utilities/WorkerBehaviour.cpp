// Starting a worker and handing its end to the main thread.
#include "framework/Utilities/WorkerBehaviour.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tamsk {

WorkerBehaviour* WorkerBehaviour::StartWorker(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback) {
  auto* behaviour = engine::GameObject::Create("worker")->AddComponent<WorkerBehaviour>();
  behaviour->Run(std::move(worker), std::move(finishedCallback));
  return behaviour;
}

void WorkerBehaviour::Run(std::shared_ptr<Worker> newWorker, FinishedCallback newCallback) {
  worker = std::move(newWorker);
  finishedCallback = std::move(newCallback);
  if (worker) worker->StartWorker();
}

double WorkerBehaviour::SecondsUntilDue() const {
  return worker && worker->Stopped() ? 0 : engine::Time::kNever;
}

void WorkerBehaviour::Update() {
  if (!worker || !worker->Stopped()) return;
  // Taken first, so a callback that throws is not called again on every later frame.
  std::shared_ptr<Worker> finished = worker;
  worker = nullptr;
  FinishedCallback callback = finishedCallback;
  finishedCallback = FinishedCallback();
  engine::Destroy(gameObject());
  finished->Join();  // the thread is at its end once the job reads stopped
  if (callback) callback(*finished);
}

void WorkerBehaviour::OnDestroy() {
  std::shared_ptr<Worker> running = worker;
  worker = nullptr;
  if (running) {
    running->Stop();
    running->Join();
  }
}

}  // namespace Tamsk
