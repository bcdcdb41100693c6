// A long vertical list of data objects of type T in a scroll view that keeps item copies only for
// the rows in view, taking them from a pool as rows scroll in and giving them back as rows leave.
//
// The data list belongs to the caller, who may change it in place (Refresh shows the change) or
// swap it (UpdateDataObjects); the handler only reads it and never reads past its end, also when it
// shrank under the handler.
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Boxed.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/UI/ListWindow.h"
#include "framework/UI/RecyclableListItem.h"
#include "framework/Utilities/ObjectPool.h"

namespace Tamsk {

template <class T>
class RecyclableListHandler : public ListWindow {
 public:
  using DataList = std::shared_ptr<const std::vector<T>>;

  RecyclableListHandler(DataList dataObjects, RecyclableListItem<T>* listItemPrefab,
                        engine::RectTransform* listContainer, engine::ScrollRect* listScrollRect)
      : ListWindow(listItemPrefab, listContainer, listScrollRect),
        dataObjects(std::move(dataObjects)),
        listItemPrefab(listItemPrefab) {}

  // Called when the pool made a new item copy, before its Initialize.
  std::function<void(RecyclableListItem<T>&)> OnListItemCreated;
  // Called with the clicked item's data object. While it is unset, placed items get no click
  // callback from the handler.
  std::function<void(const T&)> OnListItemClicked;

  // Once, when the content is in the scene: listens to the scroll view, makes the placeholders
  // and fills the rows in view.
  void Setup() {
    ListenToScroll();
    SyncPlaceholdersObjects();
    ForceRebuildLayout();
    Reset();
  }

  void UpdateDataObjects(DataList newDataObjects) {
    dataObjects = std::move(newDataObjects);
    SyncPlaceholdersObjects();
    Reset();
  }

  // Back to the top, every item given back, the rows in view filled again.
  void Reset() {
    if (engine::RectTransform* content = listContainer.Get()) content->SetAnchoredPosition({0, 0});
    RemoveAllListItems();
    ForceRebuildLayout();
    UpdateList(true);
  }

  // Setup again on the items shown, with their rows' data objects as they are now.
  void Refresh() {
    for (int i = topItemIndex; i <= bottomItemIndex; ++i) {
      if (i >= RowCount()) break;
      auto* item = ItemOf<RecyclableListItem<T>>(Placeholder(i));
      if (const T* data = DataAt(i); item && data) item->Setup(*data);
    }
  }

  const DataList& DataObjects() const { return dataObjects; }
  ObjectPool& ListItemPool() { return *listItemPool; }

 protected:
  size_t DataCount() const override { return dataObjects ? dataObjects->size() : 0; }

  void AddListItem(int index, engine::RectTransform* placeholder, bool /*addingOnTop*/) override {
    bool instantiated = false;
    RecyclableListItem<T>* item = listItemPool->template GetObject<RecyclableListItem<T>>(placeholder, instantiated);
    if (item == nullptr) return;
    item->Index = index;
    if (OnListItemClicked) {
      if (const T* data = DataAt(index)) item->Data = engine::Boxed(*data);
      engine::Ref<RecyclableListHandler> self(this);
      item->OnListItemClicked = [self](int clickedIndex, const engine::Boxed& clickedData) {
        if (RecyclableListHandler* handler = self.Get()) handler->OnItemClicked(clickedIndex, clickedData);
      };
    }
    // Looked up again after each call: item code may change the caller's data.
    if (instantiated) {
      if (OnListItemCreated) OnListItemCreated(*item);
      if (const T* data = DataAt(index)) item->Initialize(*data);
    }
    if (const T* data = DataAt(index)) item->Setup(*data);
  }

  void RemoveListItem(engine::RectTransform* placeholder) override { ReturnItem<RecyclableListItem<T>>(placeholder); }

 private:
  const T* DataAt(int index) const { return RowData(dataObjects, index); }

  // One active placeholder per data object; the rest are kept, inactive, for a longer list later.
  void SyncPlaceholdersObjects() {
    const size_t n = DataCount();
    for (size_t i = 0; i < std::min(n, listItemPlaceholders.size()); ++i) {
      if (engine::RectTransform* p = listItemPlaceholders[i].Get()) p->gameObject()->SetActive(true);
    }
    while (listItemPlaceholders.size() < n) CreatePlaceholder(ListItemSize());
    for (size_t i = n; i < listItemPlaceholders.size(); ++i) {
      if (engine::RectTransform* p = listItemPlaceholders[i].Get()) p->gameObject()->SetActive(false);
    }
  }

  void RemoveAllListItems() {
    for (const engine::Ref<engine::RectTransform>& p : listItemPlaceholders) RemoveListItem(p.Get());
  }

  void OnItemClicked(int /*index*/, const engine::Boxed& dataObject) {
    if (!OnListItemClicked) return;
    if (const T* data = std::any_cast<T>(&dataObject.Raw())) OnListItemClicked(*data);
  }

  engine::Vector2 ListItemSize() const { return TemplateSize(listItemPrefab); }

  DataList dataObjects;
  engine::Ref<RecyclableListItem<T>> listItemPrefab;
};

}  // namespace Tamsk
