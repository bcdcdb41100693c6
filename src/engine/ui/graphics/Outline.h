// A mesh effect that rims its graphic: eight copies of the mesh behind it, moved by the distance
// in every direction, so light text stays readable on any picture.
#pragma once

#include "engine/ui/graphics/Shadow.h"

namespace engine {

class Outline : public Shadow {
  ENGINE_COMPONENT(Outline)

 public:
  Outline() = default;

  void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
