// The selection line over the letter wheel: the framework's thick stroke through the selected
// tiles (and the finger), with round caps and round joints, or with smoothing and bevel joints.
#pragma once

#include <vector>

#include "framework/UI/UILine.h"

namespace Vellum {

class UILine : public Tamsk::UILine {
  ENGINE_COMPONENT(UILine)

 public:
  UILine() = default;
  UILine(const UILine&) = default;

  // Smooths the points with a cubic spline before drawing (and bevels the joints instead).
  bool cubicSpline = false;
  // How many points a smoothed line is resampled to; grows to the input count when that is larger.
  int cubicSplinePoints = 0;

  // Replaces the drawn points (in this element's space), dropping repeats of the point before,
  // then smooths them when asked.
  void SetPoints(const std::vector<engine::Vector2>& newPoints) override;
  const std::vector<engine::Vector2>& LinePoints() const { return Tamsk::UILine::LinePoints(); }

 protected:
  // A smoothed line's turns are small: one triangle closes each instead of a round joint.
  void FillGap(engine::VertexHelper& vh, engine::Vector2 point1, engine::Vector2 point2, engine::Vector2 pivot,
               float angle) const override;
};

}  // namespace Vellum
