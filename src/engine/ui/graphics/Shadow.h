// A mesh effect that draws a copy of its graphic's mesh behind it, moved by a distance and in one
// colour: the drop shadow under a title over a picture.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace engine {

class Shadow : public BaseMeshEffect {
  ENGINE_COMPONENT(Shadow)

 public:
  Shadow() = default;

  Color effectColor{0, 0, 0, 0.5f};
  // Canvas units, y up: (2, -2) drops the copy to the lower right.
  Vector2 effectDistance{1, -1};
  // The copy's alpha also follows each vertex's own, so a fading text fades its shadow.
  bool useGraphicAlpha = true;

  void ModifyMesh(VertexHelper& vh) override;

 protected:
  // Puts one copy of the mesh per offset behind it, in the effect colour, in offset order.
  void AddCopiesBehind(VertexHelper& vh, const std::vector<Vector2>& offsets) const;
};

}  // namespace engine
