// Preloaded into a program under measurement: on the first frame it presents, writes one byte to
// the descriptor named by PRESENT_PROBE_FD, and with PRESENT_PROBE_EVERY=1 one byte on every
// present, for counting them. The same probe watches the game and the floors, so their times to
// the first picture and their presents compare fairly.
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "PresentHooks.h"

namespace {

std::atomic<bool> reported{false};

bool EveryPresent() {
  static const bool every = [] {
    const char* value = std::getenv("PRESENT_PROBE_EVERY");
    return value && value[0] == '1';
  }();
  return every;
}

}  // namespace

void probe::OnPresent(int64_t) {
  if (reported.exchange(true) && !EveryPresent()) return;
  const char* fd = std::getenv("PRESENT_PROBE_FD");
  if (!fd) return;
  const char byte = 'P';
  (void)!write(std::atoi(fd), &byte, 1);
}

void probe::OnPoll(int) {}
