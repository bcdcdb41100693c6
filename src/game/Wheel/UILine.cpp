// Point smoothing and the stroke's mesh: one quad per segment, a cap at each end, and a joint
// filling the outer gap at every turn.
#include "game/Wheel/UILine.h"

#include <cmath>

#include "game/Spline/CubicSpline.h"
#include "game/Utilities/Vector2Extension.h"

namespace Vellum {
namespace {

// Very short vectors become zero rather than blowing up into arbitrary directions.
engine::Vector2 Normalise(engine::Vector2 v) {
  float length = v.Length();
  return length > 0.00001f ? v / length : engine::Vector2{};
}

}  // namespace

void UILine::SetPoints(const std::vector<engine::Vector2>& newPoints) {
  linePoints.clear();
  for (size_t i = 0; i < newPoints.size(); ++i) {
    if (i > 0 && newPoints[i].x == newPoints[i - 1].x && newPoints[i].y == newPoints[i - 1].y) continue;
    linePoints.push_back(newPoints[i]);
  }

  // Repeats are gone, so every chord is positive and the spline's parameters strictly increase.
  if (cubicSpline && linePoints.size() >= 3) {
    int count = static_cast<int>(linePoints.size());
    if (cubicSplinePoints < count) cubicSplinePoints = count;
    std::vector<float> x(linePoints.size());
    std::vector<float> y(linePoints.size());
    for (size_t i = 0; i < linePoints.size(); ++i) {
      x[i] = linePoints[i].x;
      y[i] = linePoints[i].y;
    }
    std::vector<float> xs;
    std::vector<float> ys;
    CubicSpline::FitParametric(x, y, cubicSplinePoints, xs, ys);
    linePoints.clear();
    for (size_t i = 0; i < xs.size(); ++i) linePoints.emplace_back(xs[i], ys[i]);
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
    if (c == e) continue;
    engine::Vector2 dir = Normalise(e - c);
    engine::Vector2 n = Normalise(Vector2Extension::Rotate(dir, -90));

    int v = vh.currentVertCount();
    vh.AddVert(c - n * t, colour);
    vh.AddVert(e - n * t, colour);
    vh.AddVert(e + n * t, colour);
    vh.AddVert(c + n * t, colour);
    vh.AddTriangle(v, v + 1, v + 2);
    vh.AddTriangle(v + 2, v + 3, v);

    if (i + 1 > 1) {
      int w = vh.currentVertCount();
      float cross = prevDir.x * dir.y - prevDir.y * dir.x;
      float dot = prevDir.x * dir.x + prevDir.y * dir.y;
      float angle = std::atan2(cross, dot) * 57.29578f;
      // A left turn opens the gap on the normal side, a right turn on the other.
      if (angle > 0) {
        if (!cubicSpline) {
          FillGap(vh, c + n * t, prevPlus, c, angle);
        } else {
          vh.AddVert(c + n * t, colour);
          vh.AddVert(prevPlus, colour);
          vh.AddVert(c, colour);
          vh.AddTriangle(w, w + 1, w + 2);
        }
      } else if (angle < 0) {
        if (!cubicSpline) {
          FillGap(vh, prevMinus, c - n * t, c, angle);
        } else {
          vh.AddVert(prevMinus, colour);
          vh.AddVert(c - n * t, colour);
          vh.AddVert(c, colour);
          vh.AddTriangle(w, w + 1, w + 2);
        }
      }
    }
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
  const int roundness = lineRoundness;
  engine::Vector2 u = Normalise(Vector2Extension::Rotate(direction, angle / 2));
  engine::Vector2 prev = u;
  for (int k = 1; k <= roundness; ++k) {
    engine::Vector2 q = Normalise(Vector2Extension::Rotate(u, angle / static_cast<float>(roundness) * static_cast<float>(-k)));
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
  engine::Vector2 mid = (point1 + point2) * 0.5f;
  PopulateCircle(vh, pivot, mid - pivot, angle);
}

}  // namespace Vellum
