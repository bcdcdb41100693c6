// The selection line over the letter wheel: a thick stroke through the selected tiles (and the
// finger), built as its own mesh with round caps, round or bevel joints and optional smoothing.
#pragma once

#include <vector>

#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/graphics/Graphic.h"

namespace Vellum {

class UILine : public engine::Graphic {
  ENGINE_COMPONENT(UILine)

 public:
  UILine() = default;
  UILine(const UILine&) = default;

  // Half the stroke width; also the radius of the caps and round joints.
  float thickness = 0;
  // Triangles per cap or round joint; 0 draws square ends and open joints.
  int lineRoundness = 0;
  // Smooths the points with a cubic spline before drawing (and bevels the joints instead).
  bool cubicSpline = false;
  // How many points a smoothed line is resampled to; grows to the input count when that is larger.
  int cubicSplinePoints = 0;

  // Replaces the drawn points (in this element's space), dropping repeats of the point before.
  void SetPoints(const std::vector<engine::Vector2>& newPoints);
  const std::vector<engine::Vector2>& LinePoints() const { return linePoints; }

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;

 private:
  // A fan of lineRoundness triangles over angle degrees, centred on direction.
  void PopulateCircle(engine::VertexHelper& vh, engine::Vector2 centre, engine::Vector2 direction, float angle) const;
  void FillGap(engine::VertexHelper& vh, engine::Vector2 point1, engine::Vector2 point2, engine::Vector2 pivot,
               float angle) const;

  std::vector<engine::Vector2> linePoints;
};

}  // namespace Vellum
