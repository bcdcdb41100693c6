// A job for a background thread: Begin once, DoWork again and again until asked to stop, then a
// stopped mark the main thread polls. The flags and the progress value are lock-protected.
#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace Vellum {

class Worker {
 public:
  Worker() = default;
  virtual ~Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  bool Stopping() const;
  bool Stopped() const;
  float Progress() const;
  void SetProgress(float value);
  // Asks the job to stop; it sees the request before its next DoWork pass. Does not wait.
  void Stop();

  // The thread's entry point. A Begin or DoWork that throws ends the job: it is still marked
  // stopped, with Failed set and the reason in Error, and the exception never leaves the thread.
  void Run();

  // Valid once Stopped reads true.
  bool Failed() const;
  std::string Error() const;

  // Raised on the worker thread once Stopped reads true.
  std::function<void()> OnStopped;

 protected:
  virtual void DoWork() = 0;
  virtual void Begin() = 0;
  virtual void SetStopped();

 private:
  void Fail(const std::string& reason);
  void MarkStopped();

  mutable std::mutex stopLock;  // guards stopping, stopped and the failure
  mutable std::mutex progressLock;
  bool stopping = false;
  bool stopped = false;
  float progress = 0;
  bool failed_ = false;
  std::string error_;
};

}  // namespace Vellum
