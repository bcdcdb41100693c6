// The safe-area fit of a full-page element, in the units of its canvas.
#include "framework/Screen/AdjustRectTransformForSafeArea.h"

#include "engine/core/Log.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/Utilities/Utilities.h"

namespace Tamsk {

void AdjustRectTransformForSafeArea::AdjustScreen() {
  engine::RectTransform* rt = RectT();
  if (!rt) return;
  if (!Utilities::GetCanvas(rt)) {
    engine::Log::Error("[ScreenController] " + name() + " is not under a canvas; its safe area is not applied.");
    return;
  }
  // Every canvas scales by the same factor: the window's pixels per reference unit.
  const float k = 1.0f / engine::Canvas::ScaleFactor();
  const engine::Rect s = engine::Canvas::SafeArea();
  const float displayHeight = engine::Canvas::ScreenPixels().y;

  engine::Vector2 top = rt->offsetMax();
  top.y = -0.5f * s.y * k;
  rt->SetOffsetMax(top);
  engine::Vector2 bottom = rt->offsetMin();
  bottom.y = (displayHeight - (s.y + s.height)) * k;
  rt->SetOffsetMin(bottom);
}

}  // namespace Tamsk
