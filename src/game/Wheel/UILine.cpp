// Point smoothing and the bevel joints of a smoothed line; the stroke itself is the framework's.
#include "game/Wheel/UILine.h"

#include "game/Spline/CubicSpline.h"

namespace Vellum {

void UILine::SetPoints(const std::vector<engine::Vector2>& newPoints) {
  Tamsk::UILine::SetPoints(newPoints);
  // Repeats are gone, so every chord is positive and the spline's parameters strictly increase.
  std::vector<engine::Vector2>& points = Tamsk::UILine::LinePoints();
  if (!cubicSpline || points.size() < 3) return;
  int count = static_cast<int>(points.size());
  if (cubicSplinePoints < count) cubicSplinePoints = count;
  std::vector<float> x(points.size());
  std::vector<float> y(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    x[i] = points[i].x;
    y[i] = points[i].y;
  }
  std::vector<float> xs;
  std::vector<float> ys;
  CubicSpline::FitParametric(x, y, cubicSplinePoints, xs, ys);
  points.clear();
  for (size_t i = 0; i < xs.size(); ++i) points.emplace_back(xs[i], ys[i]);
  LinePointsUpdated();
}

void UILine::FillGap(engine::VertexHelper& vh, engine::Vector2 point1, engine::Vector2 point2, engine::Vector2 pivot,
                     float angle) const {
  if (!cubicSpline) {
    Tamsk::UILine::FillGap(vh, point1, point2, pivot, angle);
    return;
  }
  const engine::Color32 colour(color());
  int w = vh.currentVertCount();
  vh.AddVert(point1, colour);
  vh.AddVert(point2, colour);
  vh.AddVert(pivot, colour);
  vh.AddTriangle(w, w + 1, w + 2);
}

}  // namespace Vellum
