// The GLX sub-buffer copy, reached through SDL's GL loader so that nothing links the GL library
// SDL loads itself.
#include "engine/render/WindowSubBuffer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <cstring>

namespace engine {
#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
using CopySubBuffer = void (*)(Display*, Window, int x, int y, int width, int height);
}
#endif

std::unique_ptr<WindowSubBuffer> WindowSubBuffer::For(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GL_GetCurrentContext() || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11)
    return nullptr;
  using QueryExtensions = const char* (*)(Display*, int);
  auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const char* extensions = query ? query(info.info.x11.display, DefaultScreen(info.info.x11.display)) : nullptr;
  if (!extensions) return nullptr;
  // A whole name in the space-separated list (the loader hands out an address for any name).
  constexpr const char* kName = "GLX_MESA_copy_sub_buffer";
  bool listed = false;
  for (const char* at = extensions; (at = std::strstr(at, kName)) != nullptr; at += std::strlen(kName)) {
    const char after = at[std::strlen(kName)];
    if ((at == extensions || at[-1] == ' ') && (after == '\0' || after == ' ')) listed = true;
  }
  auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!listed || !copy) return nullptr;
  return std::unique_ptr<WindowSubBuffer>(
      new WindowSubBuffer(info.info.x11.display, info.info.x11.window, reinterpret_cast<Function>(copy)));
#else
  (void)window;
  return nullptr;
#endif
}

void WindowSubBuffer::Show(std::span<const PixelRect> rects, int height) const {
#if defined(SDL_VIDEO_DRIVER_X11)
  // GL counts rows from the bottom; the copy flushes what was drawn before it.
  auto copy = reinterpret_cast<CopySubBuffer>(copy_);
  for (const PixelRect& r : rects)
    copy(static_cast<Display*>(display_), window_, r.x, height - r.yMax(), r.width, r.height);
#else
  (void)rects;
  (void)height;
#endif
}

}  // namespace engine
