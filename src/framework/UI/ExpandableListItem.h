// An item of an expandable list: it asks its handler to expand its row by an extra height of its
// choosing, or to collapse it, and is told when a shrink of its row has finished.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Tamsk {

template <class T>
class ExpandableListHandler;

template <class T>
class ExpandableListItem : public engine::Component {
 public:
  // Set by the handler that places the item; a copy of an item belongs to no list yet.
  engine::Transient<int> Index;
  engine::Transient<engine::Ref<Tamsk::ExpandableListHandler<T>>> ExpandableListHandler;
  engine::Transient<bool> IsExpanded;

  engine::RectTransform* RectT() const { return engine::AsRectTransform(transform()); }

  // Once per item copy, right after the pool made it.
  virtual void Initialize(const T& dataObject) = 0;
  // On every placement in a row and on every Refresh.
  virtual void Setup(const T& dataObject, bool isExpanded) = 0;
  // When a shrink of the item's row has finished while the row still holds this item.
  virtual void Collapsed() = 0;
  // After the item went back to the pool.
  virtual void Removed() = 0;

 protected:
  ExpandableListItem() = default;

  void Expand(float extraHeight) {
    if (auto* handler = ExpandableListHandler.Get()) handler->ExpandListItem(Index, extraHeight);
  }
  void Collapse() {
    if (auto* handler = ExpandableListHandler.Get()) handler->CollapseListItem(Index, false);
  }
};

}  // namespace Tamsk

#include "framework/UI/ExpandableListHandler.h"
