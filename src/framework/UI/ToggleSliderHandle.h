// The switch's handle: it takes the drags that start on it, so a finger sliding on the handle
// moves no scroll view behind the switch.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/input/PointerHandlers.h"

namespace Tamsk {

class ToggleSliderHandle : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
  ENGINE_COMPONENT(ToggleSliderHandle)

 public:
  ToggleSliderHandle() = default;

  void OnBeginDrag(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData&) override {}
  void OnEndDrag(engine::PointerEventData&) override {}
};

}  // namespace Tamsk
