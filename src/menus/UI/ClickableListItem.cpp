// A list item's click: its button reports Index and Data to the one callback set on it.
#include "menus/UI/ClickableListItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Vellum {

engine::Button* ClickableListItem::UIButton() {
  if (!uiButton) uiButton = GetComponent<engine::Button>();
  return uiButton.Get();
}

void ClickableListItem::Start() {
  if (!click_.Listen(UIButton(), this, &ClickableListItem::OnButtonClicked)) {
    engine::Log::Error("[ClickableListItem] The object " + name() + " has no Button component; its clicks are not reported.");
  }
}

void ClickableListItem::OnButtonClicked() {
  ListItemClicked clicked = OnListItemClicked;
  if (!clicked) {
    engine::Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object " + name());
    return;
  }
  clicked(Index, Data);
}

}  // namespace Vellum
