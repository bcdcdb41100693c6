// The safe-area fit.
#include "services/SafeArea.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/canvas/Canvas.h"

namespace UI::Utils {

// Scales the screen's safe-area insets from pixels to the element's own units, and Start writes
// the results to the vertical offsets while leaving the horizontal ones alone.
std::optional<engine::Vector2> SafeArea::Offsets(float h, float H, float y, float s, float top, float bottom) {
  if (!(H > 0)) return std::nullopt;
  // With h 1000, H 2000, y 100, s 1800, top 1 and bottom 0, the scale is 0.5, giving a bottom
  // offset of 0 and a top offset of -50; negative moves the top edge down.
  return engine::Vector2{(h / H) * y * bottom, -(std::fabs(H - (y + s)) * (h / H)) * top};
}

void SafeArea::Start() {
  _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  engine::RectTransform* rt = _rectTransform.Get();
  if (!rt) return;
  const engine::Rect safe = engine::Canvas::SafeArea();
  const std::optional<engine::Vector2> offsets =
      Offsets(rt->rect().height, engine::Canvas::ScreenPixels().y, safe.y, safe.height, _top, _bottom);
  if (!offsets) {
    // No display height reported: nothing moves rather than everything flying off by infinity.
    engine::Log::Warning("[SafeArea] The display height is 0; " + name() + " keeps its offsets.");
    return;
  }
  engine::Vector2 min = rt->offsetMin();
  min.y = offsets->x;
  rt->SetOffsetMin(min);
  engine::Vector2 max = rt->offsetMax();
  max.y = offsets->y;
  rt->SetOffsetMax(max);
}

}  // namespace UI::Utils
