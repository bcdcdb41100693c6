// The game's component base for UI elements: access to the element's rectangle transform.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Vellum {

class UIMonoBehaviour : public engine::Component {
 public:
  // Looked up on every read, so a transform swapped under the component is never stale.
  engine::RectTransform* RectT() const { return engine::AsRectTransform(transform()); }

 protected:
  UIMonoBehaviour() = default;
};

}  // namespace Vellum
