// The termination signals' handler, its flag and the pipe that lets a waiting thread hear of it.
#include "app/TerminationSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace app {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
static_assert(std::size(kSignals) == TerminationSignals::kCount);

// A lock-free atomic is safe to write from a handler on any thread and to read from the loop.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);
// The write end of the signal pipe, -1 while there is none.
std::atomic<int> signalPipe{-1};
int signalPipeRead = -1;

extern "C" void OnTerminationSignal(int signal) {
  // The first one names the cause; a second while the run ends changes nothing.
  int none = 0;
  received.compare_exchange_strong(none, signal);
  // write is safe in a handler; a full pipe already holds a wake-up.
  const int saved = errno;
  if (const int fd = signalPipe.load(); fd >= 0) (void)!write(fd, "s", 1);
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals() {
  received = 0;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    signalPipeRead = fds[0];
    signalPipe = fds[1];
  } else {
    engine::Log::Warning("No pipe for the termination signals: a window's idle wait hears of one only when it ends.");
  }
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  // Restarted calls: a signal during a write of the save must not make that write fail.
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

TerminationSignals::~TerminationSignals() {
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
  if (const int fd = signalPipe.exchange(-1); fd >= 0) close(fd);
  if (signalPipeRead >= 0) close(std::exchange(signalPipeRead, -1));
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

engine::Registration TerminationSignals::CallOnSignal(std::function<void()> wake) {
  int stop[2];
  if (signalPipeRead < 0 || pipe2(stop, O_CLOEXEC) != 0) return {};
  const int from = signalPipeRead;
  // The thread blocks on both pipes and nothing else: it costs no wake-ups while no signal comes.
  auto watcher = std::make_shared<std::thread>([from, stopRead = stop[0], wake = std::move(wake)] {
    for (;;) {
      pollfd fds[2] = {{from, POLLIN, 0}, {stopRead, POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;  // the signal itself may land on this thread
        return;
      }
      if (fds[1].revents) return;
      char drained[16];
      while (read(from, drained, sizeof drained) > 0) {
      }
      if (Received() != 0) wake();
    }
  });
  return engine::Registration([watcher, stopRead = stop[0], stopWrite = stop[1]] {
    (void)!write(stopWrite, "x", 1);
    watcher->join();
    close(stopRead);
    close(stopWrite);
  });
}

}  // namespace app
