// Base of the menu's clickable list items (category rows, level tiles): the item's button, its
// place in the list and a value it hands back when clicked.
#pragma once

#include <functional>

#include "engine/core/Boxed.h"
#include "engine/ui/widgets/Button.h"
#include "framework/UI/ButtonListener.h"
#include "game/Utilities/UIMonoBehaviour.h"

namespace Vellum {

class ClickableListItem : public UIMonoBehaviour {
 public:
  using ListItemClicked = std::function<void(int index, const engine::Boxed& data)>;

  // Scene data; when empty, the button on the item's own object is taken and kept.
  engine::Ref<engine::Button> uiButton;

  // Set by whoever fills the list, on every reuse of a pooled item.
  engine::Transient<int> Index;
  engine::Transient<engine::Boxed> Data;
  // One callback: setting it replaces the earlier one.
  engine::Transient<ListItemClicked> OnListItemClicked;

  engine::Button* UIButton();
  void OnButtonClicked();

 protected:
  ClickableListItem() = default;
  void Start() override;

 private:
  engine::Transient<Tamsk::ButtonListener> click_;
};

}  // namespace Vellum
