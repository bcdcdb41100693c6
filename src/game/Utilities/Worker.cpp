// The worker's run loop and its lock-protected state.
#include "game/Utilities/Worker.h"

#include <exception>

namespace Vellum {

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

void Worker::Run() {
  const char* step = "Begin";
  try {
    Begin();
    step = "DoWork";
    // The test comes before each pass, so a stop asked before the loop means no pass at all.
    while (!Stopping()) DoWork();
  } catch (const std::exception& e) {
    Fail(std::string(step) + " threw: " + e.what());
  } catch (...) {
    Fail(std::string(step) + " threw an unknown exception");
  }
  try {
    SetStopped();
  } catch (const std::exception& e) {
    Fail(std::string("SetStopped threw: ") + e.what());
  } catch (...) {
    Fail("SetStopped threw an unknown exception");
  }
  // Whatever an override of SetStopped did, the owner must see the job as finished.
  MarkStopped();
}

void Worker::SetStopped() {
  // The failure is recorded before this mark, so an owner that reads Stopped sees it.
  MarkStopped();
  if (!OnStopped) return;
  try {
    OnStopped();
  } catch (const std::exception& e) {
    Fail(std::string("OnStopped threw: ") + e.what());
  } catch (...) {
    Fail("OnStopped threw an unknown exception");
  }
}

}  // namespace Vellum
