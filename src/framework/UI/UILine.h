// A thick polyline graphic: one quad per segment, round joints filling the outer gap of every turn
// and round caps at both ends, through points in the element's own space.
#pragma once

#include <vector>

#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/graphics/Graphic.h"

namespace Tamsk {

class UILine : public engine::Graphic {
  ENGINE_COMPONENT(UILine)

 public:
  UILine() = default;

  // Half the stroke width; also the radius of the caps and joints.
  float thickness = 0;
  // Triangles per cap or joint; 0 draws square ends and open gaps at the turns.
  int lineRoundness = 0;

  // Replaces the drawn points, dropping each point equal to the one before it.
  virtual void SetPoints(const std::vector<engine::Vector2>& newPoints);
  const std::vector<engine::Vector2>& LinePoints() const { return linePoints; }
  // For callers that edit the points in place: call LinePointsUpdated afterwards.
  std::vector<engine::Vector2>& LinePoints() { return linePoints; }
  void LinePointsUpdated() { SetVerticesDirty(); }

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
  // Fills the outer gap of a turn between the segment edges point1 and point2 around pivot;
  // here a round joint of angle degrees.
  virtual void FillGap(engine::VertexHelper& vh, engine::Vector2 point1, engine::Vector2 point2, engine::Vector2 pivot,
                       float angle) const;

 private:
  // A fan of lineRoundness triangles over angle degrees, centred on direction.
  void PopulateCircle(engine::VertexHelper& vh, engine::Vector2 centre, engine::Vector2 direction, float angle) const;

  std::vector<engine::Vector2> linePoints;
};

}  // namespace Tamsk
