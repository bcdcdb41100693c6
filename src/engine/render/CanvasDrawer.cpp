// The canvas walk: canvas units become pixels of the canvas's viewport in the window (y flipped),
// group alpha and mask clips are carried down the tree, and graphics wholly outside their clip
// (or the viewport) are skipped.
#include "engine/render/CanvasDrawer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/Texture.h"

namespace engine {
namespace {

Color& Background() {
  static Color background = Color::Black();
  return background;
}

struct Walk {
  DrawList& list;
  float k;            // pixels per canvas unit
  float left, top;    // the viewport's corner in pixels
  float screenTop;    // the screen's height in canvas units: world y is flipped against it
  CanvasDrawer::Stats stats;
  std::vector<RenderVertex> buffer;

  Rect ToPixels(const Rect& world) const {
    return {left + world.x * k, top + (screenTop - world.yMax()) * k, world.width * k, world.height * k};
  }

  void DrawGraphic(Graphic& graphic, float alpha, const std::optional<Rect>& clip) {
    auto* rt = graphic.rectTransform();
    if (!rt) return;
    const VertexHelper& mesh = graphic.Mesh();
    if (mesh.vertices.empty() || mesh.indices.empty()) return;
    const Matrix2D m = rt->localToWorld();
    buffer.resize(mesh.vertices.size());
    bool visible = false;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      const UIVertex& v = mesh.vertices[i];
      const Vector2 w = m.MultiplyPoint(v.position);
      RenderVertex& out = buffer[i];
      out.x = left + w.x * k;
      out.y = top + (screenTop - w.y) * k;
      out.color = v.color;
      out.color.a = static_cast<uint8_t>(v.color.a * alpha + 0.5f);
      out.u = v.uv.x;
      out.v = 1 - v.uv.y;  // texture rows are stored top-down
      visible = visible || out.color.a > 0;
      x0 = std::min(x0, out.x);
      x1 = std::max(x1, out.x);
      y0 = std::min(y0, out.y);
      y1 = std::max(y1, out.y);
    }
    if (!visible) return;
    if (clip && !clip->Overlaps(Rect::MinMax({x0, y0}, {x1, y1}))) return;
    auto texture = graphic.mainTexture();
    list.Add(buffer, mesh.indices, texture.get(), clip);
    ++stats.graphics;
    stats.vertices += static_cast<int>(buffer.size());
  }

  void DrawObject(GameObject& object, float parentAlpha, std::optional<Rect> clip) {
    if (!object.activeSelf()) return;
    float alpha = 1;
    bool ignoreParents = false;
    // Groups and masks apply to every graphic of the object, whatever their order: gather them
    // first, then draw in a second pass (no per-object list on this per-frame path).
    for (const auto& c : object.Components()) {
      if (!c->enabled()) continue;
      if (auto* group = AsKind<CanvasGroup>(c.get(), UiKind::CanvasGroup)) {
        alpha *= group->alpha;
        ignoreParents = ignoreParents || group->ignoreParentGroups;
      } else if (auto* mask = AsKind<RectMask2D>(c.get(), UiKind::RectMask2D)) {
        Rect r = ToPixels(mask->WorldClipRect());
        clip = clip ? clip->Intersect(r) : r;
      }
    }
    if (!ignoreParents) alpha *= parentAlpha;
    if (alpha > 0) {
      for (const auto& c : object.Components()) {
        if (!c->enabled()) continue;
        if (auto* graphic = AsKind<Graphic>(c.get(), UiKind::Graphic)) DrawGraphic(*graphic, alpha, clip);
      }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) DrawObject(*object.Child(i), alpha, clip);
  }
};

}  // namespace

void CanvasDrawer::SetBackgroundColor(Color color) { Background() = color; }
Color CanvasDrawer::BackgroundColor() { return Background(); }

namespace {
// Reused from frame to frame, so recording allocates nothing once the screen has settled.
DrawList& Scratch() {
  static DrawList list;
  return list;
}
DrawList::Region& ScratchRegion() {
  static DrawList::Region region;
  return region;
}
}  // namespace

CanvasDrawer::Stats CanvasDrawer::Draw(Renderer& renderer) {
  DrawList& list = Scratch();
  Stats stats = Record(list, renderer.OutputPixels());
  renderer.BeginFrame(list.background());
  list.Replay(renderer);
  renderer.EndFrame();
  return stats;
}

CanvasDrawer::Stats CanvasDrawer::DrawCanvases(Renderer& renderer) {
  DrawList& list = Scratch();
  Stats stats = Record(list, renderer.OutputPixels());
  list.Replay(renderer);
  return stats;
}

bool CanvasDrawer::DrawIfChanged(Renderer& renderer, DrawList& shown, bool force) {
  DrawList& next = Scratch();
  Record(next, renderer.OutputPixels());
  if (!force) {
    DrawList::Region& region = ScratchRegion();
    next.ChangedRegion(shown, region);
    if (region.Empty()) return false;
    // Only where the pictures differ, when the renderer still has the shown one to draw over.
    if (!region.whole && renderer.BeginRegionFrame(next.background(), region.rects.rects())) {
      next.ReplayRegion(renderer, region.rects.rects());
      renderer.EndFrame();
      std::swap(shown, next);
      return true;
    }
  }
  const bool changed = !next.SamePicture(shown);
  if (!changed && !force) return false;
  renderer.BeginFrame(next.background());
  next.Replay(renderer);
  renderer.EndFrame();
  if (changed) std::swap(shown, next);
  return changed;
}

CanvasDrawer::Stats CanvasDrawer::Record(DrawList& list, PixelSize output) {
  list.Begin(Background(), output);
  const std::vector<Canvas*> canvases = Canvas::RootCanvases();

  // The canvas fits the output whole (the window, or a renderer of another size), and nothing
  // draws into the bars beside it: a screen sliding in or out stops at the viewport's edge.
  const Vector2 size{static_cast<float>(output.width), static_cast<float>(output.height)};
  const Canvas::Viewport viewport =
      output.width > 0 && output.height > 0 ? Canvas::FitViewport(size) : Canvas::WindowViewport();
  std::optional<Rect> viewportClip;
  if (output.width > 0 && output.height > 0 && !viewport.Covers(size)) viewportClip = viewport.pixels;
  Walk walk{list, viewport.scale, viewport.pixels.x, viewport.pixels.y, Canvas::ScreenSize().y, {}, {}};
  for (Canvas* canvas : canvases) {
    GameObject* object = canvas->gameObject();
    float alpha = object->parent() ? CanvasGroup::EffectiveAlpha(object->parent()) : 1;
    std::optional<Rect> clip = viewportClip;
    if (object->parent()) {
      if (auto c = RectMask2D::ClipRectFor(object->parent())) {
        const Rect r = walk.ToPixels(*c);
        clip = clip ? clip->Intersect(r) : r;
      }
    }
    walk.DrawObject(*object, alpha, clip);
  }
  list.End();
  return walk.stats;
}

}  // namespace engine
