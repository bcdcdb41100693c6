// What the canvas drawer draws through: triangles in window pixels with 8-bit colours and an
// optional texture, clipped to a rect. The SDL renderers implement it.
#pragma once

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

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void BeginFrame(Color clear) = 0;
  // Triangles as index triples into vertices, blended over what is drawn; a null texture draws
  // the vertex colours alone. clip is in pixels (min corner top-left); none draws everywhere.
  virtual void DrawGeometry(std::span<const RenderVertex> vertices, std::span<const int> indices,
                            const Texture* texture, const std::optional<Rect>& clip) = 0;
  virtual void EndFrame() = 0;
  virtual PixelSize OutputPixels() const = 0;
};

}  // namespace engine
