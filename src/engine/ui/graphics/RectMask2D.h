// A rectangular clip: everything drawn on this object and below it shows only inside the
// element's rect (its world-space bounding box), and pointer hits outside it are refused.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/canvas/UiKind.h"

namespace engine {

class RectMask2D : public Component {
  ENGINE_COMPONENT(RectMask2D)
 public:
  RectMask2D() { AddKindFlags(UiKind::RectMask2D); }
  RectMask2D(const RectMask2D&) = default;

  // This mask's clip in world space (canvas units, y up).
  Rect WorldClipRect() const;
  // The intersection of the enabled masks on object and its ancestors; none when nothing clips.
  // An empty rect (masks that do not overlap) clips everything away.
  static std::optional<Rect> ClipRectFor(const GameObject* object);
};

}  // namespace engine
