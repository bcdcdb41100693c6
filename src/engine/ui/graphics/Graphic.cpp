// Mesh caching for graphics.
#include "engine/ui/graphics/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace engine {

// The colour is baked into the vertices, so a real change needs a rebuild; an equal one keeps the
// cached mesh.
void Graphic::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  run_.dirty = true;
}

RectTransform* Graphic::rectTransform() const { return AsRectTransform(transform()); }

const VertexHelper& Graphic::Mesh() {
  Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
  if (run_.dirty || !(r == run_.builtRect) || IsMeshOutdated()) {
    run_.mesh.Clear();
    OnPopulateMesh(run_.mesh);
    // Effects change the mesh in place, so they run only on one just cleared and refilled; on a
    // cached mesh their changes would pile up.
    if (gameObject()) BaseMeshEffect::ApplyAll(*gameObject(), run_.mesh);
    // Stored so that a later resize shows up without anyone marking the mesh dirty.
    run_.builtRect = r;
    run_.dirty = false;
  }
  return run_.mesh;
}

bool Graphic::Raycast(Vector2 localPoint) const {
  return rectTransform() && rectTransform()->rect().Contains(localPoint);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  if (!rectTransform()) return;
  vh.AddRect(rectTransform()->rect(), Color32(color_));
}

}  // namespace engine
