// Preloaded into the game under measurement: writes a record to the descriptor named by
// WAKE_PROBE_FD for every frame (the end of a pump of the window's events, where SDL_PollEvent
// finds the queue empty) and for every present, each with its CLOCK_MONOTONIC time, so a benchmark
// can count the loop's frames and time the presents of a countdown from outside.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "PresentHooks.h"

namespace {

// One record: what happened ('F' a frame, 'P' a present) and when, in nanoseconds.
struct Record {
  int64_t kind;
  int64_t ns;
};

int ProbeFd() {
  static const int fd = [] {
    const char* text = std::getenv("WAKE_PROBE_FD");
    return text ? std::atoi(text) : -1;
  }();
  return fd;
}

void Note(char kind, int64_t ns) {
  const int fd = ProbeFd();
  if (fd < 0) return;
  const Record record{kind, ns};
  // Smaller than PIPE_BUF, so each record arrives whole.
  (void)!write(fd, &record, sizeof record);
}

}  // namespace

void probe::OnPresent(int64_t at) { Note('P', at); }

// A pump of the window's events ends where SDL_PollEvent finds the queue empty: a frame.
void probe::OnPoll(int result) {
  if (result == 0) Note('F', Now());
}
