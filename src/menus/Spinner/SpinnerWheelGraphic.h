// The face of the prize wheel: one coloured slice per sector, lighter towards the hub, with thin
// dividers between them, drawn as one mesh in the element's rect. Sector k is centred k × 60°
// clockwise from the top, where the pointer sits when the wheel is at angle 0.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/graphics/Graphic.h"

namespace Vellum {

class SpinnerWheelGraphic : public engine::Graphic {
  ENGINE_COMPONENT(SpinnerWheelGraphic)

 public:
  SpinnerWheelGraphic() { raycastTarget = false; }

  // One colour per sector, in sector order; the wheel has as many slices as colours.
  std::vector<engine::Color> sectorColors;
  engine::Color dividerColor = engine::Color(1, 1, 1, 0.9f);
  float dividerWidth = 6;
  // How far the hub's colour is lifted towards white.
  float hubLight = 0.28f;
  // Arc steps per slice: enough that the rim reads as a circle at full screen size.
  int stepsPerSector = 24;

  // The direction, in the element's space, of an angle measured clockwise from the top.
  static engine::Vector2 Direction(float degreesClockwiseFromTop);
  void SetSectorColors(std::vector<engine::Color> colors);

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace Vellum
