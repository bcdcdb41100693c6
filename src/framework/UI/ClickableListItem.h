// Base of the recyclable list's items: a button that reports the item's index and data object.
#pragma once

#include "framework/UI/ClickableItem.h"
#include "framework/UI/UIMonoBehaviour.h"

namespace Tamsk {

class ClickableListItem : public ClickableItem<UIMonoBehaviour> {
 protected:
  ClickableListItem() = default;
  void Start() override;
};

}  // namespace Tamsk
