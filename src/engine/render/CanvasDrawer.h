// Draws every loaded scene's canvases through a renderer: root canvases by sorting order (then
// scene order), graphics depth first in sibling order so children cover their parents, with the
// canvas groups' alpha and the rect masks' clips.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class DrawList;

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
  // The frame as data, for an output of the given size, without drawing it.
  static Stats Record(DrawList& list, PixelSize output);
  // A frame, but only when its picture differs from shown, the last one this renderer showed (or
  // when forced, as a screenshot needs a whole frame); shown then becomes this one. Only the
  // region that differs is drawn and shown, unless it is most of the frame or the renderer has
  // no frame to draw over. Returns whether the picture changed. Whatever changed, a graphic, a
  // transform, a group's alpha, a text, a switch or a new canvas, changes what is recorded, so no
  // component has to tell.
  static bool DrawIfChanged(Renderer& renderer, DrawList& shown, bool force = false);
};

}  // namespace engine
