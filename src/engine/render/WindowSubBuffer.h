// Shows rects of a GL window's back buffer without swapping buffers, where the window system can
// (X11's GLX with its sub-buffer copy): a frame that changed in a few rects costs those rects.
#pragma once

#include <memory>
#include <span>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

class WindowSubBuffer {
 public:
  // Null when the window's GL context cannot copy part of its back buffer to the window; the
  // context must be current (SDL's GL renderer for the window made).
  static std::unique_ptr<WindowSubBuffer> For(SDL_Window* window);
  // Copies rects (top-left origin, inside a back buffer height pixels high) to the window; the
  // back buffer keeps what it holds. The GL commands drawn before are flushed first.
  void Show(std::span<const PixelRect> rects, int height) const;

 private:
  // The window system's display, the window and the copy, of types only WindowSubBuffer.cpp sees.
  using Function = void (*)();
  WindowSubBuffer(void* display, unsigned long window, Function copy) : display_(display), window_(window), copy_(copy) {}
  void* display_;
  unsigned long window_;
  Function copy_;
};

}  // namespace engine
