// The polyline's mesh: caps, segment quads and the joints between them.
#include "framework/UI/UILine.h"

#include <cmath>

namespace Tamsk {
namespace {

// Very short vectors become zero rather than blowing up into arbitrary directions.
engine::Vector2 Normalise(engine::Vector2 v) {
  float length = v.Length();
  return length > 0.00001f ? v / length : engine::Vector2{};
}

}  // namespace

// Only neighbours are compared: A, A, B, A becomes A, B, A, so a path may still return to an
// earlier point.
void UILine::SetPoints(const std::vector<engine::Vector2>& newPoints) {
  linePoints.clear();
  for (size_t i = 0; i < newPoints.size(); ++i) {
    if (i > 0 && newPoints[i].x == newPoints[i - 1].x && newPoints[i].y == newPoints[i - 1].y) continue;
    linePoints.push_back(newPoints[i]);
  }
  SetVerticesDirty();
}

void UILine::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  const std::vector<engine::Vector2>& p = linePoints;
  if (p.size() < 2) return;
  const float t = thickness;
  const engine::Color32 colour(color());

  PopulateCircle(vh, p[0], p[0] - p[1], 180);

  engine::Vector2 prevDir;
  engine::Vector2 prevPlus;
  engine::Vector2 prevMinus;
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    engine::Vector2 c = p[i];
    engine::Vector2 e = p[i + 1];
    // Points edited in place may repeat; a zero-length segment has no direction to draw.
    if (c == e) continue;
    engine::Vector2 dir = Normalise(e - c);
    // For a segment heading (1, 0) the normal is (0, -1), so the plus edge lies to the right of
    // travel.
    engine::Vector2 n = Normalise(dir.Rotated(-90));

    int v = vh.currentVertCount();
    vh.AddVert(c - n * t, colour);
    vh.AddVert(e - n * t, colour);
    vh.AddVert(e + n * t, colour);
    vh.AddVert(c + n * t, colour);
    vh.AddTriangle(v, v + 1, v + 2);
    vh.AddTriangle(v + 2, v + 3, v);

    if (i >= 1) {
      // Signed turn in degrees: heading (1, 0) then (0, 1) gives cross 1 and dot 0, so 90, a left
      // turn; straight on gives 0 and needs no joint.
      float cross = prevDir.x * dir.y - prevDir.y * dir.x;
      float dot = prevDir.x * dir.x + prevDir.y * dir.y;
      float angle = std::atan2(cross, dot) * 57.29578f;
      // A left turn opens the gap on the normal side, a right turn on the other.
      if (angle > 0) FillGap(vh, c + n * t, prevPlus, c, angle);
      else if (angle < 0) FillGap(vh, prevMinus, c - n * t, c, angle);
    }
    // A skipped repeat leaves these untouched, so the next joint still meets the last segment
    // drawn.
    prevDir = dir;
    prevPlus = e + n * t;
    prevMinus = e - n * t;
  }

  const size_t last = p.size() - 1;
  PopulateCircle(vh, p[last], p[last] - p[last - 1], 180);
}

void UILine::PopulateCircle(engine::VertexHelper& vh, engine::Vector2 centre, engine::Vector2 direction,
                            float angle) const {
  if (lineRoundness <= 0) return;
  const float t = thickness;
  const engine::Color32 colour(color());
  const float step = angle / static_cast<float>(lineRoundness);
  // With angle 180 and six triangles the fan starts 90 degrees to one side of direction and steps
  // back 30 at a time to 90 on the other; a negative angle sweeps the opposite way.
  engine::Vector2 u = Normalise(direction.Rotated(angle / 2));
  engine::Vector2 prev = u;
  for (int k = 1; k <= lineRoundness; ++k) {
    // Each rim point is turned from u, not from the previous one, so rounding does not build up
    // along the arc.
    engine::Vector2 q = Normalise(u.Rotated(step * static_cast<float>(-k)));
    int v = vh.currentVertCount();
    vh.AddVert(centre + prev * t, colour);
    vh.AddVert(centre + q * t, colour);
    vh.AddVert(centre, colour);
    vh.AddTriangle(v, v + 1, v + 2);
    prev = q;
  }
}

void UILine::FillGap(engine::VertexHelper& vh, engine::Vector2 point1, engine::Vector2 point2, engine::Vector2 pivot,
                     float angle) const {
  // The midpoint of the two edge ends lies on the bisector of the gap, so the fan spreads evenly
  // towards both.
  PopulateCircle(vh, pivot, (point1 + point2) * 0.5f - pivot, angle);
}

}  // namespace Tamsk
