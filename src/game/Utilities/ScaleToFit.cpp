// Fitting an element into its parent when its own size changes.
#include "game/Utilities/ScaleToFit.h"

#include "engine/ui/canvas/RectTransform.h"

namespace Vellum {

void ScaleToFit::OnRectTransformDimensionsChange() {
  engine::Component::OnRectTransformDimensionsChange();
  auto* own = engine::AsRectTransform(transform());
  auto* parent = own ? own->parentRect() : nullptr;
  if (own == nullptr || parent == nullptr) return;
  engine::Vector2 size = own->rect().size();
  engine::Vector2 parentSize = parent->rect().size();
  // Starting from 1 and taking a ratio only when it is smaller: NaN (0 / 0) and infinity (own
  // size 0) never win, so a collapsed element is left at full scale.
  float s = 1.0f;
  float rx = parentSize.x / size.x;
  float ry = parentSize.y / size.y;
  if (rx < s) s = rx;
  if (ry < s) s = ry;
  own->SetLocalScale({s, s});
}

}  // namespace Vellum
