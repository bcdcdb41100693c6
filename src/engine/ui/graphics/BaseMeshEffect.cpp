// Mesh effects: applied by the graphic each time it rebuilds its mesh.
#include "engine/ui/graphics/BaseMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::SetDirty() const {
  if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::ApplyAll(GameObject& object, VertexHelper& vh) {
  for (const auto& c : object.Components()) {
    auto* effect = dynamic_cast<BaseMeshEffect*>(c.get());
    if (effect && effect->enabled()) effect->ModifyMesh(vh);
  }
}

}  // namespace engine
