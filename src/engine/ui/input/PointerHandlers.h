// Interfaces a component implements to receive pointer events from the event system. Each event
// goes to the nearest object up the tree (from the graphic hit) with an enabled component that
// implements the interface.
#pragma once

#include "engine/ui/input/PointerEventData.h"

namespace engine {

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

// Each interface below has the one callback its event calls.
#define ENGINE_POINTER_HANDLER(Interface, Callback)            \
  class Interface : public virtual IEventSystemHandler {       \
   public:                                                     \
    virtual void Callback(PointerEventData& eventData) = 0;    \
  }

ENGINE_POINTER_HANDLER(IPointerDownHandler, OnPointerDown);
// Sent to the object that took the down, wherever the pointer is when it lifts.
ENGINE_POINTER_HANDLER(IPointerUpHandler, OnPointerUp);
// Sent on the up when the pointer lifts over the same handler that took the down.
ENGINE_POINTER_HANDLER(IPointerClickHandler, OnPointerClick);
// Sent on the down to the drag handler, before the drag threshold is reached.
ENGINE_POINTER_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag);
ENGINE_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag);
ENGINE_POINTER_HANDLER(IDragHandler, OnDrag);
ENGINE_POINTER_HANDLER(IEndDragHandler, OnEndDrag);
// A turn of the mouse wheel over the object (eventData.scrollDelta), whether or not a press is on.
ENGINE_POINTER_HANDLER(IScrollHandler, OnScroll);

#undef ENGINE_POINTER_HANDLER

}  // namespace engine
