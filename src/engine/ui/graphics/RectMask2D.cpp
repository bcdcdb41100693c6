// Clip rects from rect masks up the tree.
#include "engine/ui/graphics/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

Rect RectMask2D::WorldClipRect() const {
  auto* rt = AsRectTransform(transform());
  if (!rt) return {};
  auto corners = rt->GetWorldCorners();
  // Seeded from a real corner, not from zero, so a rect lying wholly away from the origin is not
  // stretched to include it.
  Vector2 min = corners[0], max = corners[0];
  for (const Vector2& c : corners) {
    min = {std::min(min.x, c.x), std::min(min.y, c.y)};
    max = {std::max(max.x, c.x), std::max(max.y, c.y)};
  }
  return Rect::MinMax(min, max);
}

std::optional<Rect> RectMask2D::ClipRectFor(const GameObject* object) {
  std::optional<Rect> clip;
  for (const GameObject* o = object; o; o = o->parent()) {
    for (const auto& component : o->Components()) {
      auto* mask = AsKind<RectMask2D>(component.get(), UiKind::RectMask2D);
      if (!mask || !mask->enabled()) continue;
      Rect r = mask->WorldClipRect();
      // The first enabled mask is taken whole, since no value yet means unlimited, not empty; each
      // further one narrows it: x 0-10, then 5-20, leaves 5-10.
      clip = clip ? clip->Intersect(r) : r;
    }
  }
  return clip;
}

}  // namespace engine
