// Copies of a mesh drawn behind it, in the effect colour.
#include "engine/ui/graphics/Shadow.h"

#include <cmath>

namespace engine {

void Shadow::ModifyMesh(VertexHelper& vh) { AddCopiesBehind(vh, {effectDistance}); }

void Shadow::AddCopiesBehind(VertexHelper& vh, const std::vector<Vector2>& offsets) const {
  if (vh.vertices.empty() || offsets.empty()) return;
  const std::vector<UIVertex> original = std::move(vh.vertices);
  const std::vector<int> indices = std::move(vh.indices);
  vh.Clear();
  const int count = static_cast<int>(original.size());
  vh.vertices.reserve(original.size() * (offsets.size() + 1));
  vh.indices.reserve(indices.size() * (offsets.size() + 1));
  const Color32 tint(effectColor);
  int base = 0;
  for (const Vector2& offset : offsets) {
    for (const UIVertex& v : original) {
      UIVertex copy = v;
      copy.position = v.position + offset;
      copy.color = tint;
      if (useGraphicAlpha) copy.color.a = static_cast<uint8_t>(std::lround(tint.a * (v.color.a / 255.0f)));
      vh.vertices.push_back(copy);
    }
    for (int i : indices) vh.indices.push_back(base + i);
    base += count;
  }
  // Drawn last, so the graphic itself is on top of its copies.
  for (const UIVertex& v : original) vh.vertices.push_back(v);
  for (int i : indices) vh.indices.push_back(base + i);
}

}  // namespace engine
