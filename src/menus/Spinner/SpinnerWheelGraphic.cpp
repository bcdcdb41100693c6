// The wheel's slices and dividers.
#include "menus/Spinner/SpinnerWheelGraphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/canvas/RectTransform.h"

namespace Vellum {

// Builds the wheel's mesh from its colours: a fan of triangles per slice, then a thin quad along
// each border. Both passes place their points with Direction, which turns clockwise-from-top
// degrees into a unit vector, so 0 gives (0, 1) and 90 gives (1, 0). SetSectorColors marks the
// vertices dirty so that the mesh is built again.
engine::Vector2 SpinnerWheelGraphic::Direction(float degreesClockwiseFromTop) {
  const double radians = (90.0 - degreesClockwiseFromTop) * std::numbers::pi / 180.0;
  return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

void SpinnerWheelGraphic::SetSectorColors(std::vector<engine::Color> colors) {
  sectorColors = std::move(colors);
  SetVerticesDirty();
}

void SpinnerWheelGraphic::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  const engine::RectTransform* rt = rectTransform();
  if (!rt || sectorColors.empty()) return;
  const engine::Rect r = rt->rect();
  const engine::Vector2 centre = r.center();
  const float radius = std::min(r.width, r.height) / 2;
  if (radius <= 0) return;
  const int sectors = static_cast<int>(sectorColors.size());
  const float span = 360.0f / static_cast<float>(sectors);
  const int steps = std::max(stepsPerSector, 1);
  const engine::Color tint = color();
  auto shade = [&tint](engine::Color c) {
    return engine::Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
  };

  for (int k = 0; k < sectors; ++k) {
    const engine::Color rim = shade(sectorColors[k]);
    const engine::Color hub = engine::Color::Lerp(rim, engine::Color(1, 1, 1, rim.a), hubLight);
    const int first = vh.currentVertCount();
    vh.AddVert(centre, hub);
    // Half a span back centres the slice on its angle: with six colours, slice 0 runs from -30 to
    // 30 degrees.
    const float from = span * static_cast<float>(k) - span / 2;
    for (int i = 0; i <= steps; ++i) {
      const float angle = from + span * static_cast<float>(i) / static_cast<float>(steps);
      vh.AddVert(centre + Direction(angle) * radius, rim);
    }
    // The steps + 1 rim points make steps triangles around the hub; the last one ends at first + 1
    // + steps, the final rim point.
    for (int i = 0; i < steps; ++i) vh.AddTriangle(first, first + 1 + i, first + 2 + i);
  }

  // A single slice has no neighbour to be divided from.
  if (dividerWidth <= 0 || sectors < 2) return;
  const engine::Color32 line(shade(dividerColor));
  for (int k = 0; k < sectors; ++k) {
    const engine::Vector2 d = Direction(span * static_cast<float>(k) - span / 2);
    // Perpendicular to the border and half the width long, so the quad lies evenly over both
    // slices.
    const engine::Vector2 side = engine::Vector2{-d.y, d.x} * (dividerWidth / 2);
    const engine::Vector2 tip = centre + d * radius;
    const engine::UIVertex quad[4] = {{centre - side, line, {}}, {tip - side, line, {}}, {tip + side, line, {}},
                                      {centre + side, line, {}}};
    vh.AddUIVertexQuad(quad);
  }
}

}  // namespace Vellum
