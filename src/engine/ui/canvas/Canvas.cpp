// Canvas scaling and the display's safe area.
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"

namespace engine {
namespace {
struct ScreenState {
  Vector2 pixels{540, 960};
  Rect safeArea{0, 0, 540, 960};
  bool customSafeArea = false;
};
ScreenState& Screen() {
  static ScreenState state;
  return state;
}
}  // namespace

void Canvas::SetScreenPixels(int width, int height) {
  Screen().pixels = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
  if (!Screen().customSafeArea) Screen().safeArea = {0, 0, Screen().pixels.x, Screen().pixels.y};
}

Vector2 Canvas::ScreenPixels() { return Screen().pixels; }

float Canvas::ScaleFactor() {
  Vector2 p = Screen().pixels;
  return std::sqrt((p.x / ReferenceResolution().x) * (p.y / ReferenceResolution().y));
}

Vector2 Canvas::ScreenSize() { return Screen().pixels / ScaleFactor(); }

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
