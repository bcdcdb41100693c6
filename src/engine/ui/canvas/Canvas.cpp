// Canvas scaling and the display's safe area.
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"

namespace engine {
namespace {
// Keeps the window's size, the viewport fitted into it and the safe area in one shared record
// behind Screen(), which the static getters read. SetScreenPixels refits the viewport, while
// layouts stay in reference units, so a resize changes the scale and not the canvas's size. Root
// canvases take that reference size through FitToScreen, and RootCanvases gathers them in drawing
// order.
struct ScreenState {
  Vector2 window{540, 960};
  Canvas::Viewport viewport{{0, 0, 540, 960}, 0.5f};
  Rect safeArea{0, 0, 540, 960};
  bool customSafeArea = false;
};
ScreenState& Screen() {
  static ProcessLocal<ScreenState> state;
  return *state;
}
}  // namespace

bool Canvas::Viewport::Covers(Vector2 output) const {
  // Within a tenth of a pixel: the last column of a canvas 337.5 pixels wide is drawn half.
  constexpr float e = 0.1f;
  // A 338x600 output gets scale 0.3125 and a width of 337.5; 337.5 is not above 337.9, so the half
  // column counts as a bar.
  return pixels.x < e && pixels.y < e && pixels.xMax() > output.x - e && pixels.yMax() > output.y - e;
}

Canvas::Viewport Canvas::FitViewport(Vector2 output) {
  const Vector2 reference = ReferenceResolution();
  // The smaller ratio lets both sides fit: 1920x1080 gives min(1.78, 0.5625), a 607.5x1080 rect
  // with its corner at x = 656. The floor keeps the scale above zero, as WindowToScreen divides by
  // it.
  const float scale = std::max(1e-6f, std::min(output.x / reference.x, output.y / reference.y));
  const Vector2 size = reference * scale;
  // A corner on a whole pixel keeps texts and shapes, drawn at this scale, on the pixel grid.
  return {{std::round((output.x - size.x) / 2), std::round((output.y - size.y) / 2), size.x, size.y}, scale};
}

void Canvas::SetScreenPixels(int width, int height) {
  ScreenState& s = Screen();
  s.window = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
  s.viewport = FitViewport(s.window);
  // Display pixels start at the viewport's own corner, hence 0, 0 and not its offset in the
  // window. An area given through SetSafeArea outlasts resizes.
  if (!s.customSafeArea) s.safeArea = {0, 0, s.viewport.pixels.width, s.viewport.pixels.height};
}

Vector2 Canvas::WindowPixels() { return Screen().window; }

Canvas::Viewport Canvas::WindowViewport() { return Screen().viewport; }

Vector2 Canvas::ScreenPixels() { return Screen().viewport.pixels.size(); }

float Canvas::ScaleFactor() { return Screen().viewport.scale; }

Vector2 Canvas::ScreenSize() { return ReferenceResolution(); }

Vector2 Canvas::WindowToScreen(Vector2 window) {
  const Viewport& v = Screen().viewport;
  return (window - v.pixels.min()) / v.scale;
}

bool Canvas::OnScreen(Vector2 screen) { return Rect::MinMax({0, 0}, ScreenSize()).Contains(screen); }

Rect Canvas::SafeArea() { return Screen().safeArea; }

void Canvas::SetSafeArea(Rect pixels) {
  Screen().safeArea = pixels;
  Screen().customSafeArea = true;
}

RectTransform* Canvas::rectTransform() const { return AsRectTransform(transform()); }

void Canvas::FitToScreen() {
  RectTransform* rt = rectTransform();
  if (!rt || rt->parentRect()) return;
  Vector2 size = ScreenSize();
  // The UI pass calls this on each run, and the setters below mark the geometry changed even for
  // equal values, which would make every cached rect stale each time.
  if (rt->sizeDelta() == size && rt->anchorMin() == Vector2{} && rt->anchorMax() == Vector2{} &&
      rt->pivot() == Vector2{} && rt->anchoredPosition() == Vector2{}) {
    return;
  }
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({0, 0});
  rt->SetSizeDelta(size);
}

namespace {
void CollectRootCanvases(GameObject& object, std::vector<Canvas*>& out) {
  if (!object.activeInHierarchy()) return;
  if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) {
    out.push_back(canvas);
    // Canvases below an enabled one belong to it; a disabled canvas is walked through, so one
    // beneath it can become a root.
    return;
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) CollectRootCanvases(*object.Child(i), out);
}
}  // namespace

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> canvases;
  if (!Engine::HasCurrent()) return canvases;
  for (Scene* scene : {&Engine::Current().ActiveScene(), &Engine::Current().PersistentScene()}) {
    for (size_t i = 0; i < scene->RootCount(); ++i) CollectRootCanvases(*scene->Root(i), canvases);
  }
  // Stable, so among equal orders the active scene's canvases stay before the persistent scene's.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

GameObject* CreateCanvas(const std::string& name, int sortingOrder) {
  // The UI pass keeps the canvas fitted to the window and sends the size notices under it.
  UiSystem::Install(Engine::Current());
  GameObject* o = CreateUIObject(name);
  auto* canvas = o->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->FitToScreen();
  return o;
}

}  // namespace engine
