// Mesh building for graphics: vertices (position in the element's space, 8-bit colour, uv) and
// triangles as index triples.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/canvas/Math2D.h"

namespace engine {

// Collects a mesh in two growing public lists, where each index is a position in the vertex list.
// AddRect works out four corners and passes them to AddUIVertexQuad, which appends them and joins
// them with two triangles. Indices are stored as given, so a caller of AddTriangle must name
// vertices that exist by the time the mesh is read.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  Color32(const Color& c) : r(c.R8()), g(c.G8()), b(c.B8()), a(c.A8()) {}
  bool operator==(const Color32&) const = default;
};

struct UIVertex {
  Vector2 position;
  Color32 color;
  Vector2 uv;
};

class VertexHelper {
 public:
  // Both lists are emptied together, since leftover indices would point at vertices that are gone.
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  int currentVertCount() const { return static_cast<int>(vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(indices.size()); }
  void AddVert(Vector2 position, Color32 color, Vector2 uv = {}) { vertices.push_back({position, color, uv}); }
  void AddVert(const UIVertex& v) { vertices.push_back(v); }
  void AddTriangle(int i0, int i1, int i2) {
    indices.push_back(i0);
    indices.push_back(i1);
    indices.push_back(i2);
  }
  // Corners in order bottom-left, top-left, top-right, bottom-right.
  void AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Taken before the corners are appended, so the triangles refer to this quad and not to
    // earlier ones: with 4 vertices already present, start is 4 and the triangles are 4, 5, 6 and
    // 6, 7, 4, sharing the bottom-left to top-right diagonal.
    int start = currentVertCount();
    for (const auto& v : quad) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
  }
  void AddRect(const Rect& r, Color32 color, const Rect& uv = {0, 0, 1, 1}) {
    UIVertex quad[4] = {{{r.xMin(), r.yMin()}, color, {uv.xMin(), uv.yMin()}},
                        {{r.xMin(), r.yMax()}, color, {uv.xMin(), uv.yMax()}},
                        {{r.xMax(), r.yMax()}, color, {uv.xMax(), uv.yMax()}},
                        {{r.xMax(), r.yMin()}, color, {uv.xMax(), uv.yMin()}}};
    AddUIVertexQuad(quad);
  }

  std::vector<UIVertex> vertices;
  std::vector<int> indices;
};

}  // namespace engine
