// Starting and joining a worker's thread.
#include "game/Utilities/WorkerThread.h"

#include <system_error>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"

namespace Vellum {

bool WorkerThread::Start(std::unique_ptr<Worker> worker) {
  Reset();
  worker_ = std::move(worker);
  if (!worker_) return false;
  try {
    // Counted until Run returns, so a simulated frame loop waits for the job's stopped mark.
    thread_ = engine::BackgroundWork::StartThread([worker = worker_.get()] { worker->Run(); }, "A worker");
  } catch (const std::system_error& e) {
    // How a thread that cannot start is reported; the game then goes on without the job. Anything
    // else is a bug, and the guard around the caller's lifecycle step logs it.
    engine::Log::Error(std::string("A background job could not be started: ") + e.what());
    return false;
  }
  return true;
}

void WorkerThread::Reset() {
  if (worker_) worker_->Stop();
  if (thread_.joinable()) thread_.join();
  worker_.reset();
}

}  // namespace Vellum
