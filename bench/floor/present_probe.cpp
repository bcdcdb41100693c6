// Preloaded into a program under measurement: on the first frame it presents (any of SDL's
// present calls), writes one byte to the descriptor named by PRESENT_PROBE_FD, and with
// PRESENT_PROBE_EVERY=1 one byte on every present, for counting them. The same probe watches the
// game and the floors, so their times to the first picture and their presents compare fairly.
// A GL window shown in part through GLX's sub-buffer copy (one copy a rect, its address had from
// SDL_GL_GetProcAddress) presents once for a frame's copies, counted when the loop next polls.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<bool> reported{false};

bool EveryPresent() {
  static const bool every = [] {
    const char* value = std::getenv("PRESENT_PROBE_EVERY");
    return value && value[0] == '1';
  }();
  return every;
}

void Report() {
  if (reported.exchange(true) && !EveryPresent()) return;
  const char* fd = std::getenv("PRESENT_PROBE_FD");
  if (!fd) return;
  const char byte = 'P';
  (void)!write(std::atoi(fd), &byte, 1);
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
CopySubBuffer realCopy = nullptr;
std::atomic<bool> copied{false};
void CountedCopy(void* display, unsigned long drawable, int x, int y, int width, int height) {
  realCopy(display, drawable, x, y, width, height);
  copied = true;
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
  if (copied.exchange(false)) Report();
  return real(event);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto real = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  real(renderer);
  // A renderer drawing off screen (into a surface) shows nothing yet.
  if (SDL_RenderGetWindow(renderer)) Report();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto real = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  const int result = real(window);
  Report();
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto real = Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = real(window, rects, count);
  Report();
  return result;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  static auto real = Next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
  real(window);
  Report();
}
}
