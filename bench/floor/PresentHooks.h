// The SDL calls through which a frame reaches the window, wrapped for the probes preloaded into a
// program under measurement; each probe's one source includes this and defines probe::OnPresent
// and probe::OnPoll. A present is any of SDL's renderers showing a window, the window surface
// updated whole or in rects, a GL swap, or a GL window shown in part through GLX's sub-buffer copy
// (one copy a rect, its address had from SDL_GL_GetProcAddress): that presents once for a frame's
// copies, at the first of them, heard when the loop next polls.
#pragma once

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <time.h>

#include <atomic>
#include <cstdint>
#include <cstring>

// Of internal linkage: both probes may be preloaded into one program, and each must keep its own.
namespace {
namespace probe {

// Defined by the probe: a present at `at` (CLOCK_MONOTONIC nanoseconds), and SDL_PollEvent's result.
void OnPresent(int64_t at);
void OnPoll(int result);

int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
CopySubBuffer realCopy = nullptr;
// When the first copy of the frame's present was made; 0 when none is waiting to be heard.
std::atomic<int64_t> copiedAt{0};
void CountedCopy(void* display, unsigned long drawable, int x, int y, int width, int height) {
  const int64_t at = Now();
  realCopy(display, drawable, x, y, width, height);
  int64_t none = 0;
  copiedAt.compare_exchange_strong(none, at);
}

}  // namespace probe
}  // namespace

extern "C" {

void* SDL_GL_GetProcAddress(const char* name) {
  static auto real = probe::Next<void* (*)(const char*)>("SDL_GL_GetProcAddress");
  void* function = real(name);
  if (!function || std::strcmp(name, "glXCopySubBufferMESA") != 0) return function;
  probe::realCopy = reinterpret_cast<probe::CopySubBuffer>(function);
  return reinterpret_cast<void*>(&probe::CountedCopy);
}

int SDL_PollEvent(SDL_Event* event) {
  static auto real = probe::Next<int (*)(SDL_Event*)>("SDL_PollEvent");
  if (const int64_t at = probe::copiedAt.exchange(0); at != 0) probe::OnPresent(at);
  const int result = real(event);
  probe::OnPoll(result);
  return result;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto real = probe::Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  real(renderer);
  // A renderer drawing off screen (into a surface) shows nothing yet.
  if (SDL_RenderGetWindow(renderer)) probe::OnPresent(probe::Now());
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto real = probe::Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  const int result = real(window);
  probe::OnPresent(probe::Now());
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto real = probe::Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = real(window, rects, count);
  probe::OnPresent(probe::Now());
  return result;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  static auto real = probe::Next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
  real(window);
  probe::OnPresent(probe::Now());
}

}  // extern "C"
