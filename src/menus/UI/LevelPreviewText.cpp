// Moves the text's glyph quads onto the circle: glyph k of a text of n letters sits at k/n of a
// turn from the top.
#include "menus/UI/LevelPreviewText.h"

#include <cmath>
#include <numbers>

#include "engine/io/Text.h"
#include "engine/ui/canvas/Canvas.h"

namespace Vellum {

bool LevelPreviewText::IsMeshOutdated() const { return builtRadius_ != radius || TextGraphic::IsMeshOutdated(); }

void LevelPreviewText::OnPopulateMesh(engine::VertexHelper& vh) {
  TextGraphic::OnPopulateMesh(vh);
  builtRadius_ = radius;
  // Letters are counted in code points, not bytes; a text with blanks or glyphs the font lacks
  // has fewer quads than letters, and only the quads there are are moved.
  const size_t letters = engine::Text::CodePointLength(text);
  const size_t quads = vh.vertices.size() / 4;
  if (letters == 0) return;
  // Each moved quad starts on a whole pixel again, so the letters stay as sharp as the text's.
  const float scale = engine::Canvas::ScaleFactor();
  auto snap = [scale](float v) { return scale > 0 ? std::round(v * scale) / scale : v; };
  for (size_t k = 0; k < quads; ++k) {
    engine::UIVertex* quad = &vh.vertices[4 * k];
    // The quad's corners are bottom-left, top-left, top-right, bottom-right.
    const float w = std::abs(quad[2].position.x - quad[0].position.x) / 2;
    const float h = std::abs(quad[2].position.y - quad[0].position.y) / 2;
    const double angle = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(letters);
    const engine::Vector2 c{static_cast<float>(-radius * std::sin(angle)), static_cast<float>(radius * std::cos(angle))};
    const float left = snap(c.x - w), bottom = snap(c.y - h);
    quad[0].position = {left, bottom};
    quad[1].position = {left, bottom + 2 * h};
    quad[2].position = {left + 2 * w, bottom + 2 * h};
    quad[3].position = {left + 2 * w, bottom};
  }
}

}  // namespace Vellum
