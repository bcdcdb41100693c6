// The overlay canvas: scales the 1080x1920 reference layout to the window, and the display's
// size and safe area in pixels.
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
  // The window's size in pixels; canvas units follow from it, matching width and height halfway
  // (so a window of the reference aspect shows exactly 1080x1920 units).
  static void SetScreenPixels(int width, int height);
  static Vector2 ScreenPixels();
  static Vector2 ScreenSize();  // in canvas units
  static float ScaleFactor();   // pixels per canvas unit
  static Rect SafeArea();       // pixels, origin bottom-left like the platform reports it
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
