// What the framework's and the menus' clickable list items share: the item's button, its place in
// the list and a value it hands back to one callback when clicked. Base is the item's behaviour.
#pragma once

#include <functional>

#include "engine/core/Boxed.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Transient.h"
#include "engine/core/WeakCall.h"
#include "engine/ui/widgets/Button.h"

namespace Tamsk {

template <class Base>
class ClickableItem : public Base {
 public:
  using ListItemClicked = std::function<void(int index, const engine::Boxed& data)>;

  // Scene value; when empty, the button on the item's own object, found on first use and kept.
  engine::Ref<engine::Button> uiButton;
  engine::Button* UIButton() {
    if (!uiButton) uiButton = this->template GetComponent<engine::Button>();
    return uiButton.Get();
  }

  // Set by the list that places the item, on every reuse of a pooled item; a copy of an item
  // shows nothing yet.
  engine::Transient<int> Index;
  engine::Transient<engine::Boxed> Data;
  // One callback: setting it replaces the earlier one.
  engine::Transient<ListItemClicked> OnListItemClicked;

  void OnButtonClicked() {
    if (!OnListItemClicked) {
      engine::Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object " + this->name());
      return;
    }
    // A copy: the callback may set another while it runs.
    ListItemClicked clicked = OnListItemClicked;
    clicked(Index, Data);
  }

 protected:
  ClickableItem() = default;
  // Reports the button's clicks from now on; false when the item has no button.
  bool ListenToButton() {
    engine::Button* button = UIButton();
    if (button == nullptr) return false;
    click_ = button->onClick.Subscribe(engine::WeakCall(this, &ClickableItem::OnButtonClicked));
    return true;
  }

 private:
  engine::Subscription click_;
};

}  // namespace Tamsk
