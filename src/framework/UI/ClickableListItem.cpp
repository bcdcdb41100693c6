// Wiring the item's button to its click callback.
#include "framework/UI/ClickableListItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tamsk {

void ClickableListItem::Start() {
  if (!ListenToButton()) {
    engine::Log::Error("[ClickableListItem] Object \"" + name() + "\" has no button, so it cannot be clicked.");
  }
}

}  // namespace Tamsk
