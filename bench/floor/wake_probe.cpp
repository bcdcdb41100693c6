// Preloaded into the game under measurement: writes a record to the descriptor named by
// WAKE_PROBE_FD for every frame (the end of a pump of the window's events, where SDL_PollEvent
// finds the queue empty) and for every present, each with its CLOCK_MONOTONIC time, so a benchmark
// can count the loop's frames and time the presents of a countdown from outside.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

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

void Note(char kind) {
  const int fd = ProbeFd();
  if (fd < 0) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const Record record{kind, static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec};
  // Smaller than PIPE_BUF, so each record arrives whole.
  (void)!write(fd, &record, sizeof record);
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int SDL_PollEvent(SDL_Event* event) {
  static auto real = Next<int (*)(SDL_Event*)>("SDL_PollEvent");
  const int result = real(event);
  if (result == 0) Note('F');
  return result;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto real = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  real(renderer);
  if (SDL_RenderGetWindow(renderer)) Note('P');
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto real = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  const int result = real(window);
  Note('P');
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto real = Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = real(window, rects, count);
  Note('P');
  return result;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  static auto real = Next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
  real(window);
  Note('P');
}
}
