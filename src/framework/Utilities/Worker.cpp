// The framework worker's run loop, its thread and its lock-protected state.
#include "framework/Utilities/Worker.h"

#include <exception>
#include <system_error>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"

namespace Tamsk {

Worker::~Worker() {
  Stop();
  Join();
}

bool Worker::Stopping() const {
  std::lock_guard<std::mutex> lock(stopLock);
  return stopping;
}

bool Worker::Stopped() const {
  std::lock_guard<std::mutex> lock(stopLock);
  return stopped;
}

float Worker::Progress() const {
  std::lock_guard<std::mutex> lock(progressLock);
  return progress;
}

void Worker::SetProgress(float value) {
  std::lock_guard<std::mutex> lock(progressLock);
  progress = value;
}

void Worker::Stop() {
  std::lock_guard<std::mutex> lock(stopLock);
  stopping = true;
}

bool Worker::Failed() const {
  std::lock_guard<std::mutex> lock(stopLock);
  return failed_;
}

std::string Worker::Error() const {
  std::lock_guard<std::mutex> lock(stopLock);
  return error_;
}

void Worker::Fail(const std::string& reason) {
  std::lock_guard<std::mutex> lock(stopLock);
  if (failed_) return;  // the first failure is the one worth reporting
  failed_ = true;
  error_ = reason;
}

void Worker::MarkStopped() {
  std::lock_guard<std::mutex> lock(stopLock);
  stopped = true;
}

bool Worker::StartWorker() {
  if (started_) {
    engine::Log::Error("A framework worker was started twice; it runs once.");
    return false;
  }
  started_ = true;
  try {
    thread_ = engine::BackgroundWork::StartThread([this] { Run(); }, "A framework worker");
  } catch (const std::system_error& e) {
    // A job that never runs still ends, so whoever waits for it is not left waiting.
    engine::Log::Error(std::string("A framework worker could not be started: ") + e.what());
    Fail(std::string("no thread: ") + e.what());
    MarkStopped();
    return false;
  }
  return true;
}

void Worker::Join() {
  if (!thread_.joinable()) return;
  // The job's own OnStopped may drop the last handle to it; a thread cannot wait for itself.
  if (thread_.get_id() == std::this_thread::get_id()) {
    thread_.detach();
    return;
  }
  thread_.join();
}

template <class Work>
bool Worker::Guard(const char* step, Work work) {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    Fail(std::string(step) + " threw: " + e.what());
  } catch (...) {
    Fail(std::string(step) + " threw an unknown exception");
  }
  return false;
}

void Worker::Run() {
  if (Guard("Begin", [this] { Begin(); })) {
    // The test comes before each pass, so a stop asked before the loop means no pass at all.
    Guard("DoWork", [this] {
      while (!Stopping()) DoWork();
    });
  }
  Guard("SetStopped", [this] { SetStopped(); });
  // Whatever an override of SetStopped did, the owner must see the job as finished.
  MarkStopped();
}

void Worker::SetStopped() {
  MarkStopped();
  if (!OnStopped) return;
  Guard("OnStopped", [this] { OnStopped(); });
}

}  // namespace Tamsk
