// Starts a framework worker and waits for it frame by frame: on the first frame that finds the job
// stopped it calls the finished callback on the main thread and destroys its own object.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "framework/Utilities/Worker.h"

namespace Tamsk {

class WorkerBehaviour : public engine::Component {
  ENGINE_COMPONENT(WorkerBehaviour)

 public:
  using FinishedCallback = std::function<void(Worker&)>;

  WorkerBehaviour() = default;

  // A new object "worker" with this component, running worker. Returns the component.
  static WorkerBehaviour* StartWorker(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);
  // The same on this component.
  void Run(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);

  Worker* CurrentWorker() const { return worker.get(); }

 protected:
  void Update() override;
  // Due once the job has stopped; while it runs, the loop keeps its frames for the work handed off.
  double SecondsUntilDue() const override;
  // A job still running when its waiter goes is stopped and joined, never left running on a
  // worker that may be freed under it.
  void OnDestroy() override;

 private:
  // The running job belongs to this instance; a copy waits for nothing.
  engine::Transient<std::shared_ptr<Worker>> worker;
  engine::Transient<FinishedCallback> finishedCallback;
};

}  // namespace Tamsk
