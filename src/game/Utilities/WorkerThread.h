// Owns a worker and the thread that runs it, so the thread is always joined before the worker
// goes: on Reset, on a new Start and at destruction. Never detached. The thread is engine background
// work, so under a simulated clock the job's result is there on the frame after it was started.
#pragma once

#include <memory>
#include <thread>

#include "game/Utilities/Worker.h"

namespace Vellum {

class WorkerThread {
 public:
  WorkerThread() = default;
  ~WorkerThread() { Reset(); }
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Runs worker->Run on a new thread; a job already held is stopped and joined first. False (with
  // an error line) when no thread could be made; the worker is then kept but never runs.
  bool Start(std::unique_ptr<Worker> worker);

  Worker* Get() const { return worker_.get(); }
  template <class W>
  W* Get() const {
    return dynamic_cast<W*>(worker_.get());
  }

  // Asks the job to stop, waits for its thread and drops the worker. A job in the middle of a
  // pass finishes that pass first.
  void Reset();

 private:
  std::unique_ptr<Worker> worker_;
  std::thread thread_;
};

}  // namespace Vellum
