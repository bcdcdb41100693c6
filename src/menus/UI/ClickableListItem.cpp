// A list item's click: its button reports Index and Data to the one callback set on it.
#include "menus/UI/ClickableListItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Vellum {

void ClickableListItem::Start() {
  if (!ListenToButton()) {
    engine::Log::Error("[ClickableListItem] The object " + name() + " has no Button component; its clicks are not reported.");
  }
}

}  // namespace Vellum
