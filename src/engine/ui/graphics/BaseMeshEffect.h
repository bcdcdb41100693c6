// Base of components that reshape the mesh of the graphic on the same object after it is built
// (moving a text's glyph quads, shadows, outlines). Effects run in component order.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Component {
 public:
  BaseMeshEffect() = default;

  // Changes the freshly built mesh in place (vertices in the element's local space).
  virtual void ModifyMesh(VertexHelper& vh) = 0;

  // The graphic this effect reshapes, on the same object; null when there is none.
  Graphic* graphic() const;
  // Asks for the mesh to be built again; call it when a value the effect reads has changed.
  void SetDirty() const;

  // Runs every enabled effect of the object over the mesh.
  static void ApplyAll(GameObject& object, VertexHelper& vh);

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnDestroy() override { SetDirty(); }
};

}  // namespace engine
