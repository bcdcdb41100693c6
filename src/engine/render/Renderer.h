// What the canvas drawer draws through: triangles in window pixels with 8-bit colours and an
// optional texture, clipped to a rect. The SDL renderers implement it.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/core/Color.h"
#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace engine {

class Texture;

// Position in pixels with the origin at the top-left and y down; uv with the origin at the
// texture's top-left (as the pixels are stored).
struct RenderVertex {
  float x = 0, y = 0;
  Color32 color;
  float u = 0, v = 0;
};

struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

// A rect of whole pixels, its min corner top-left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
  bool Empty() const { return width <= 0 || height <= 0; }
  long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
  int xMax() const { return x + width; }
  int yMax() const { return y + height; }
  bool Overlaps(const PixelRect& o) const {
    return !Empty() && !o.Empty() && o.x < xMax() && x < o.xMax() && o.y < yMax() && y < o.yMax();
  }
  bool Contains(const PixelRect& o) const {
    return o.Empty() || (!Empty() && o.x >= x && o.y >= y && o.xMax() <= xMax() && o.yMax() <= yMax());
  }
  PixelRect Intersect(const PixelRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
  }
  // The smallest rect holding both (an empty one adds nothing).
  PixelRect Union(const PixelRect& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    return {x0, y0, std::max(xMax(), o.xMax()) - x0, std::max(yMax(), o.yMax()) - y0};
  }
  Rect AsRect() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
  }
};

// The pixels a clip lets through: its edges rounded to the nearest pixel edge. A clip narrower or
// lower than half a pixel lets nothing through. Coordinates beyond any window are held at a
// bound, so a clip far off the frame converts safely.
inline PixelRect PixelsOf(const Rect& clip) {
  if (!(clip.width >= 0.5f) || !(clip.height >= 0.5f)) return {};
  auto edge = [](float v) { return static_cast<int>(std::lround(std::clamp(v, -1e8f, 1e8f))); };
  const int x0 = edge(clip.xMin()), y0 = edge(clip.yMin()), x1 = edge(clip.xMax()), y1 = edge(clip.yMax());
  return {x0, y0, x1 - x0, y1 - y0};
}

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void BeginFrame(Color clear) = 0;
  // A frame drawn over the last one shown, changing only rects (disjoint, inside the output) and
  // showing only them: each is cleared to clear, and the caller draws into them with clips that
  // keep inside them. False, with nothing begun, when there is no last frame to draw over (none
  // yet, or a new window surface): the caller draws a whole frame instead.
  virtual bool BeginRegionFrame(Color /*clear*/, std::span<const PixelRect> /*rects*/) { return false; }
  // Triangles as index triples into vertices, blended over what is drawn; a null texture draws
  // the vertex colours alone. clip is in pixels (min corner top-left), the pixels PixelsOf(clip)
  // gives; none draws everywhere.
  virtual void DrawGeometry(std::span<const RenderVertex> vertices, std::span<const int> indices,
                            const Texture* texture, const std::optional<Rect>& clip) = 0;
  // Ends a whole frame or a region frame, and shows it.
  virtual void EndFrame() = 0;
  virtual PixelSize OutputPixels() const = 0;
};

}  // namespace engine
