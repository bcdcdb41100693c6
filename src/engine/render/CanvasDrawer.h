// Draws every loaded scene's canvases through a renderer: root canvases by sorting order (then
// scene order), graphics depth first in sibling order so children cover their parents, with the
// canvas groups' alpha and the rect masks' clips.
#pragma once

#include "engine/core/Color.h"

namespace engine {

class Renderer;

class CanvasDrawer {
 public:
  struct Stats {
    int graphics = 0;  // meshes handed to the renderer
    int vertices = 0;
  };

  // What shows where no canvas draws (the camera's background).
  static void SetBackgroundColor(Color color);
  static Color BackgroundColor();

  // A whole frame: cleared to the background, every canvas, finished.
  static Stats Draw(Renderer& renderer);
  // The canvases only, into a frame the caller has begun.
  static Stats DrawCanvases(Renderer& renderer);
};

}  // namespace engine
