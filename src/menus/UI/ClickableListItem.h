// Base of the menu's clickable list items (category rows, level tiles): the item's button, its
// place in the list and a value it hands back when clicked.
#pragma once

#include "framework/UI/ClickableItem.h"
#include "game/Utilities/UIMonoBehaviour.h"

namespace Vellum {

class ClickableListItem : public Tamsk::ClickableItem<UIMonoBehaviour> {
 protected:
  ClickableListItem() = default;
  void Start() override;
};

}  // namespace Vellum
