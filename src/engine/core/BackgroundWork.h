// Work handed to other threads, counted, so that under a simulated clock each result reaches the
// main thread on a fixed frame whatever the machine's load: one replay, one result.
//   StartThread(job) runs job on a new thread, counted until job returns (publish results first);
//   Hand() counts work on a thread made elsewhere until its Ticket is done; WaitUntilIdle waits.
#pragma once

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

namespace engine {

class BackgroundWork {
 public:
  // One piece of outstanding work; done when Done is called or the ticket goes, whichever is first.
  class Ticket {
   public:
    Ticket() = default;
    ~Ticket() { Done(); }
    Ticket(Ticket&& other) noexcept : held_(std::exchange(other.held_, false)) {}
    Ticket& operator=(Ticket&& other) noexcept;
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    void Done();
    bool Held() const { return held_; }

   private:
    friend class BackgroundWork;
    explicit Ticket(bool held) : held_(held) {}
    bool held_ = false;
  };

  BackgroundWork() = delete;

  // Take it on the handing thread before the work can start, so no frame can miss it.
  static Ticket Hand();
  // A new thread that runs job under a ticket. An exception from job is logged and ends only the
  // job. Throws std::system_error when no thread can be made (nothing is then counted).
  static std::thread StartThread(std::function<void()> job, const char* what = "A background job");

  // Blocks until no work is outstanding; false when some is still out after limit.
  static bool WaitUntilIdle(std::chrono::milliseconds limit);
  static int Outstanding();

  // Every job started through StartThread first sleeps this long: tests stand in for a loaded
  // machine with it. Zero turns it off.
  static void SetSlowdownForTests(std::chrono::milliseconds delay);
};

}  // namespace engine
