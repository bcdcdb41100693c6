// The safe-area fit.
#include "services/SafeArea.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/canvas/Canvas.h"

namespace UI::Utils {

engine::Vector2 SafeArea::Offsets(float h, float H, float y, float s, float top, float bottom) {
  return {(h / H) * y * bottom, -(std::fabs(H - (y + s)) * (h / H)) * top};
}

void SafeArea::Start() {
  _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  engine::RectTransform* rt = _rectTransform.Get();
  if (!rt) return;
  const float H = engine::Canvas::ScreenPixels().y;
  // No display height yet (a display not reported): the insets cannot be scaled, so nothing moves.
  if (H <= 0) {
    engine::Log::Warning("[SafeArea] The display height is 0; " + name() + " keeps its offsets.");
    return;
  }
  const engine::Rect safe = engine::Canvas::SafeArea();
  const engine::Vector2 offsets = Offsets(rt->rect().height, H, safe.y, safe.height, _top, _bottom);
  engine::Vector2 min = rt->offsetMin();
  min.y = offsets.x;
  rt->SetOffsetMin(min);
  engine::Vector2 max = rt->offsetMax();
  max.y = offsets.y;
  rt->SetOffsetMax(max);
}

}  // namespace UI::Utils
