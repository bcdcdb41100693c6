// Preloaded into a program under measurement: on the first frame it presents (any of SDL's
// present calls), writes one byte to the descriptor named by PRESENT_PROBE_FD, and with
// PRESENT_PROBE_EVERY=1 one byte on every present, for counting them. The same probe watches the
// game and the floors, so their times to the first picture and their presents compare fairly.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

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

}  // namespace

extern "C" {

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
