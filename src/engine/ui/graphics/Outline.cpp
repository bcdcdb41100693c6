// The outline's eight copies, one for each neighbouring direction.
#include "engine/ui/graphics/Outline.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& vh) {
  const float x = effectDistance.x, y = effectDistance.y;
  AddCopiesBehind(vh, {{-x, y}, {0, y}, {x, y}, {-x, 0}, {x, 0}, {-x, -y}, {0, -y}, {x, -y}});
}

}  // namespace engine
