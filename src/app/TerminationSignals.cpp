// The termination signals' handler and its flag.
#include "app/TerminationSignals.h"

#include <atomic>
#include <iterator>

namespace app {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
static_assert(std::size(kSignals) == TerminationSignals::kCount);

// A lock-free atomic is safe to write from a handler on any thread and to read from the loop.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnTerminationSignal(int signal) {
  // The first one names the cause; a second while the run ends changes nothing.
  int none = 0;
  received.compare_exchange_strong(none, signal);
}

}  // namespace

TerminationSignals::TerminationSignals() {
  received = 0;
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  // Restarted calls: a signal during a write of the save must not make that write fail.
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

TerminationSignals::~TerminationSignals() {
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

int TerminationSignals::Received() { return received.load(); }

const char* TerminationSignals::Name(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

}  // namespace app
