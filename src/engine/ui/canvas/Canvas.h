// The overlay canvas: scales the 1080x1920 reference layout to fit the window whole, keeping its
// portrait shape (the rest of the window is background), and the display's size and safe area.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/canvas/Math2D.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)
 public:
  Canvas() = default;
  Canvas(const Canvas&) = default;

  static constexpr Vector2 ReferenceResolution() { return {1080, 1920}; }
  // Where the canvas shows in an output of some size: the largest rect of the reference shape
  // that fits, centred (its corner on whole pixels), and its pixels per canvas unit.
  struct Viewport {
    Rect pixels;  // origin top-left, y down
    float scale = 1;
    // Whether the canvas covers all of an output of that size, leaving no bars.
    bool Covers(Vector2 output) const;
  };
  static Viewport FitViewport(Vector2 outputPixels);

  // The window's size in pixels. The canvas is always 1080x1920 units, shown in the window's
  // viewport; what the game calls the display is that viewport.
  static void SetScreenPixels(int width, int height);
  static Vector2 WindowPixels();
  static Viewport WindowViewport();
  static Vector2 ScreenPixels();  // the display: the viewport's size in pixels
  static Vector2 ScreenSize();    // in canvas units: the reference resolution
  static float ScaleFactor();     // pixels per canvas unit
  // A point in window pixels as a screen point in canvas units (origin top-left, y down); a point
  // in the bars falls outside 0..ScreenSize.
  static Vector2 WindowToScreen(Vector2 windowPixels);
  static bool OnScreen(Vector2 screen);
  static Rect SafeArea();         // display pixels, origin bottom-left like the platform reports it
  static void SetSafeArea(Rect pixels);

  // Canvases draw and take input in ascending order; later ones are on top.
  int sortingOrder = 0;
  RectTransform* rectTransform() const;
  // A root canvas sizes its transform to the screen.
  void FitToScreen();

  // The canvases drawn and hit-tested as roots: active and enabled, not inside another canvas,
  // from the active scene and the kept one, in ascending sortingOrder (scene order among equals).
  static std::vector<Canvas*> RootCanvases();

 protected:
  void Awake() override { FitToScreen(); }
  void OnEnable() override { FitToScreen(); }
};

// Creates a root object with a canvas sized to the screen.
GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0);

}  // namespace engine
