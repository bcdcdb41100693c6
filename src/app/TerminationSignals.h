// SIGTERM, SIGINT and SIGHUP end a run as quitting does: the handler only raises a flag (and
// writes a byte to a pipe of its own, so a wait can be woken), and the frame loop, which reads the
// flag every frame, asks the engine to quit, so the save is written and the program exits 0 in a
// window and headless alike.
#pragma once

#include <csignal>
#include <functional>

#include "engine/core/Registration.h"

namespace app {

class TerminationSignals {
 public:
  // Installs the handlers; the flag starts clear. One owner at a time.
  TerminationSignals();
  // Puts back the handlers that were there before.
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // The signal that asked the run to end, or 0 while none has.
  static int Received();
  // The signal's name, as "SIGTERM".
  static const char* Name(int signal);

  // Calls wake on a thread of its own once a signal has come (at once when one came before), so
  // a wait that a signal does not end (SDL's wait for an event) can be ended from there; until the
  // returned owner ends, which it must before this object does.
  [[nodiscard]] engine::Registration CallOnSignal(std::function<void()> wake);

  // SIGTERM, SIGINT and SIGHUP.
  static constexpr int kCount = 3;

 private:
  struct sigaction previous_[kCount];
};

}  // namespace app
