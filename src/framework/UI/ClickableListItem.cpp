// Wiring the item's button to its click callback.
#include "framework/UI/ClickableListItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tamsk {

engine::Button* ClickableListItem::UIButton() {
  if (!uiButton) uiButton = GetComponent<engine::Button>();
  return uiButton.Get();
}

void ClickableListItem::Start() {
  if (!click_.Listen(UIButton(), this, &ClickableListItem::OnButtonClicked)) {
    engine::Log::Error("[ClickableListItem] Object \"" + name() + "\" has no button, so it cannot be clicked.");
  }
}

void ClickableListItem::OnButtonClicked() {
  if (!OnListItemClicked) {
    engine::Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object " + name());
    return;
  }
  // A copy: the callback may set another while it runs.
  ListItemClicked clicked = OnListItemClicked;
  clicked(Index, Data);
}

}  // namespace Tamsk
