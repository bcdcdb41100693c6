// A background job: Begin once, DoWork again and again until asked to stop, then a stopped mark.
// It can start its own thread (StartWorker) or be run by another (the game's WorkerThread);
// WorkerBehaviour waits for the mark frame by frame and calls back on the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Tamsk {

class Worker {
 public:
  Worker() = default;
  // Stops and joins a thread still running. A subclass whose DoWork uses members of its own must
  // be joined before those go: whoever drops it first calls Stop and Join.
  virtual ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  bool Stopping() const;
  bool Stopped() const;
  float Progress() const;
  void SetProgress(float value);
  // Asks the job to stop; it sees the request before its next DoWork. Does not wait.
  void Stop();

  // Runs Run on a new thread, counted as background work so a simulated frame loop waits for it.
  // False, with an error line and the job marked stopped and failed, when it was started before
  // or no thread could be made.
  virtual bool StartWorker();
  // Waits for the thread StartWorker made, if any. Call Stop first unless the job ends by itself.
  void Join();

  // The job: Begin, then DoWork while Stopping reads false, then SetStopped. A Begin or DoWork
  // that throws ends the job: it is still marked stopped, with Failed set and the reason in Error,
  // and the exception never leaves the thread.
  void Run();

  // Valid once Stopped reads true.
  bool Failed() const;
  std::string Error() const;

  // Called on the job's thread once Stopped reads true.
  std::function<void()> OnStopped;

 protected:
  virtual void DoWork() = 0;
  virtual void Begin() = 0;
  // Marks the job stopped, then calls OnStopped. An override must call it.
  virtual void SetStopped();

 private:
  void Fail(const std::string& reason);
  // Runs work; an exception from it is the job's failure, named after the step. False when it threw.
  template <class Work>
  bool Guard(const char* step, Work work);
  void MarkStopped();

  mutable std::mutex stopLock;  // guards stopping, stopped and the failure
  mutable std::mutex progressLock;
  bool stopping = false;
  bool stopped = false;
  float progress = 0;
  bool failed_ = false;
  std::string error_;
  bool started_ = false;  // main thread only, as is the thread
  std::thread thread_;
};

}  // namespace Tamsk
