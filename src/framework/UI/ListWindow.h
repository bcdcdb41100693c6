// The windowing that the recyclable and the expandable list share: one empty placeholder row per
// data object in the scroll view's content (the content's layout stacks them, so the scroll range
// is the full list's), and real items only in the placeholders that overlap the viewport. As the
// list scrolls, rows that left the viewport give their item back and rows that came in take one.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/Utilities/ObjectPool.h"

namespace Tamsk {

// A plain object owned by the code that makes it. It is an engine Object so that its items,
// callbacks and routines hold it by a handle that reads as null once it is gone.
class ListWindow : public engine::Object {
 public:
  ListWindow(const ListWindow&) = delete;
  ListWindow& operator=(const ListWindow&) = delete;
  ~ListWindow() override;

  // The shown range; empty (top above bottom) while no row is visible.
  int TopItemIndex() const { return topItemIndex; }
  int BottomItemIndex() const { return bottomItemIndex; }
  size_t PlaceholderCount() const { return listItemPlaceholders.size(); }
  // Null when there is no such placeholder.
  engine::RectTransform* Placeholder(int index) const;
  // The scroll view's value-changed listener: recycles and fills for the new scroll position.
  void OnListScrolled(engine::Vector2 normalizedPosition);

 protected:
  // Makes the pool of copies of the item template's object (an inactive "pool_container" under
  // the content); no placeholder yet.
  ListWindow(engine::Component* itemTemplate, engine::RectTransform* listContainer,
             engine::ScrollRect* listScrollRect);

  virtual size_t DataCount() const = 0;
  // The rows that may show: the data objects that have a placeholder.
  int RowCount() const;
  virtual void AddListItem(int index, engine::RectTransform* placeholder, bool addingOnTop) = 0;
  virtual void RemoveListItem(engine::RectTransform* placeholder) = 0;

  // Adds OnListScrolled to the scroll view's value-changed event, once.
  void ListenToScroll();
  // A new active row "list_item" of the given size at the end of the content.
  engine::RectTransform* CreatePlaceholder(engine::Vector2 size);
  // The placeholder's item object when it holds exactly one child, else null.
  static engine::GameObject* SoleChild(const engine::RectTransform* placeholder);
  // The item of type Item in the placeholder, or null.
  template <class Item>
  static Item* ItemOf(const engine::RectTransform* placeholder) {
    engine::GameObject* child = SoleChild(placeholder);
    return child ? child->GetComponent<Item>() : nullptr;
  }
  // Gives the placeholder's item back to its pool, then tells the item.
  template <class Item>
  static void ReturnItem(const engine::RectTransform* placeholder) {
    engine::GameObject* child = SoleChild(placeholder);
    if (child == nullptr) return;
    auto* item = child->GetComponent<Item>();
    ObjectPool::ReturnObjectToPool(child);
    if (item) item->Removed();
  }
  // The row's data object, or null past the end of a list that may have shrunk.
  template <class T>
  static const T* RowData(const std::shared_ptr<const std::vector<T>>& dataObjects, int index) {
    const size_t count = dataObjects ? dataObjects->size() : 0;
    return index >= 0 && static_cast<size_t>(index) < count ? &(*dataObjects)[static_cast<size_t>(index)] : nullptr;
  }
  // A row's size: the item template's.
  template <class Item>
  static engine::Vector2 TemplateSize(const engine::Ref<Item>& itemTemplate) {
    Item* prefab = itemTemplate.Get();
    engine::RectTransform* rect = prefab ? prefab->RectT() : nullptr;
    return rect ? rect->sizeDelta() : engine::Vector2{};
  }
  void ForceRebuildLayout() const;

  // Whether the row overlaps the viewport; touching an edge is not overlapping.
  bool IsVisible(int index, const engine::RectTransform* placeholder) const;
  // Fills rows from startIndex in the direction of indexInc (+1 down, -1 up) while they are
  // visible; returns the last visible index reached (startIndex when none was).
  int FillList(int startIndex, int indexInc);
  // Gives back the items of rows that left the viewport, from both ends of the shown range; when
  // the list jumped past every shown row, finds a visible row to start from again.
  void RecycleList();
  void UpdateList(bool reset);

  float ContentScroll() const;   // the content's anchored Y: 0 at the top, growing downwards
  float ViewportHeight() const;

  engine::Ref<engine::RectTransform> listContainer;
  engine::Ref<engine::ScrollRect> listScrollRect;
  std::vector<engine::Ref<engine::RectTransform>> listItemPlaceholders;
  std::unique_ptr<ObjectPool> listItemPool;
  int topItemIndex = 0;
  int bottomItemIndex = -1;

 private:
  int scrollListener_ = 0;  // 0: not listening
};

}  // namespace Tamsk
