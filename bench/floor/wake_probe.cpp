// Preloaded into the game under measurement: writes a record to the descriptor named by
// WAKE_PROBE_FD for every frame (the end of a pump of the window's events, where SDL_PollEvent
// finds the queue empty) and for every present, each with its CLOCK_MONOTONIC time, so a benchmark
// can count the loop's frames and time the presents of a countdown from outside. A GL window shown
// in part through GLX's sub-buffer copy (one copy a rect, its address had from
// SDL_GL_GetProcAddress) presents once for a frame's copies, at the first of them.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}
void Note(char kind, int64_t ns = Now()) {
  const int fd = ProbeFd();
  if (fd < 0) return;
  const Record record{kind, ns};
  // Smaller than PIPE_BUF, so each record arrives whole.
  (void)!write(fd, &record, sizeof record);
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
CopySubBuffer realCopy = nullptr;
// When the first copy of the frame's present was made; 0 when none is waiting to be noted.
std::atomic<int64_t> copiedAt{0};
void CountedCopy(void* display, unsigned long drawable, int x, int y, int width, int height) {
  const int64_t at = Now();
  realCopy(display, drawable, x, y, width, height);
  int64_t none = 0;
  copiedAt.compare_exchange_strong(none, at);
}

}  // namespace

extern "C" {

void* SDL_GL_GetProcAddress(const char* name) {
  static auto real = Next<void* (*)(const char*)>("SDL_GL_GetProcAddress");
  void* function = real(name);
  if (!function || std::strcmp(name, "glXCopySubBufferMESA") != 0) return function;
  realCopy = reinterpret_cast<CopySubBuffer>(function);
  return reinterpret_cast<void*>(&CountedCopy);
}

int SDL_PollEvent(SDL_Event* event) {
  static auto real = Next<int (*)(SDL_Event*)>("SDL_PollEvent");
  if (const int64_t at = copiedAt.exchange(0); at != 0) Note('P', at);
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
