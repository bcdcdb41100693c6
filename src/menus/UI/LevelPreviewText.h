// A level tile's preview: the level's wheel letters laid out on a small circle, the first at the
// top and the others following counter-clockwise, each glyph upright.
#pragma once

#include "engine/ui/graphics/TextGraphic.h"

namespace Vellum {

class LevelPreviewText : public engine::TextGraphic {
  ENGINE_COMPONENT(LevelPreviewText)

 public:
  LevelPreviewText() = default;

  // Distance of each glyph's centre from the element's origin, in canvas units.
  float radius = 60;

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
  bool IsMeshOutdated() const override;

 private:
  engine::Transient<float> builtRadius_;
};

}  // namespace Vellum
