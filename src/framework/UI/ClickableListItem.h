// Base of the recyclable list's items: a button that reports the item's index and data object.
#pragma once

#include <functional>

#include "engine/core/Boxed.h"
#include "engine/ui/widgets/Button.h"
#include "framework/UI/ButtonListener.h"
#include "framework/UI/UIMonoBehaviour.h"

namespace Tamsk {

class ClickableListItem : public UIMonoBehaviour {
 public:
  using ListItemClicked = std::function<void(int index, const engine::Boxed& data)>;

  // Scene value; when empty, the button on the item's own object, found on first use.
  engine::Ref<engine::Button> uiButton;
  engine::Button* UIButton();

  // Set by the list that places the item; a copy of an item shows nothing yet.
  engine::Transient<int> Index;
  engine::Transient<engine::Boxed> Data;
  engine::Transient<ListItemClicked> OnListItemClicked;

  void OnButtonClicked();

 protected:
  ClickableListItem() = default;
  void Start() override;

 private:
  engine::Transient<ButtonListener> click_;
};

}  // namespace Tamsk
