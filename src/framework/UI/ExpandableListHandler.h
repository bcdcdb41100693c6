// A recyclable list in which one row at a time can be expanded: the row grows by an extra height
// its item chooses, the list scrolls so the grown row is centred in the viewport (or its top is at
// the viewport's top when it does not fit), and the row expanded before shrinks back meanwhile.
// While rows change height the visible window is kept up to date every frame.
//
// The data list belongs to the caller and is read only; the list's length is fixed at Setup.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/UI/ExpandableListItem.h"
#include "framework/UI/ListWindow.h"
#include "framework/UI/UIAnimation.h"
#include "framework/Utilities/CoroutineStarter.h"
#include "framework/Utilities/ObjectPool.h"

namespace Tamsk {

template <class T>
class ExpandableListHandler : public ListWindow {
 public:
  using DataList = std::shared_ptr<const std::vector<T>>;

  ExpandableListHandler(DataList dataObjects, ExpandableListItem<T>* listItemPrefab,
                        engine::RectTransform* listContainer, engine::ScrollRect* listScrollRect,
                        float expandAnimDuration)
      : ListWindow(listItemPrefab, listContainer, listScrollRect),
        dataObjects(std::move(dataObjects)),
        listItemPrefab(listItemPrefab),
        expandAnimDuration(expandAnimDuration) {}

  // Called when the pool made a new item copy, before its Initialize.
  std::function<void(ExpandableListItem<T>&)> OnItemCreated;

  // From the start of a grow or shrink until its animation has finished; meanwhile the scroll
  // view is off and further requests are ignored.
  bool IsExpandingOrCollapsing() const { return isExpandingOrCollapsing_; }
  int ExpandedItemIndex() const { return expandedItemIndex; }
  float ExpandedHeight() const { return expandedHeight; }
  const DataList& DataObjects() const { return dataObjects; }

  // Once, when the content is in the scene: a placeholder per data object, the rows in view filled.
  void Setup() {
    ListenToScroll();
    for (size_t i = listItemPlaceholders.size(); i < DataCount(); ++i) CreatePlaceholder(ListItemSize());
    ForceRebuildLayout();
    Reset();
  }

  // Back to the top with nothing expanded. Placeholder heights stay until their rows are filled.
  void Reset() {
    if (engine::RectTransform* content = listContainer.Get()) content->SetAnchoredPosition({0, 0});
    for (const engine::Ref<engine::RectTransform>& p : listItemPlaceholders) RemoveListItem(p.Get());
    ForceRebuildLayout();
    expandedItemIndex = -1;
    UpdateList(true);
  }

  void Refresh() {
    for (int i = topItemIndex; i <= bottomItemIndex; ++i) {
      if (i >= RowCount()) break;
      auto* item = ItemOf<ExpandableListItem<T>>(Placeholder(i));
      const T* data = DataAt(i);
      if (!item || !data) continue;
      item->IsExpanded = i == expandedItemIndex;
      item->Setup(*data, i == expandedItemIndex);
    }
  }

  void ExpandListItem(int index, float extraHeight) {
    engine::RectTransform* p = Placeholder(index);
    if (isExpandingOrCollapsing_ || p == nullptr || index >= RowCount()) return;
    // A row expanded again only changes its height: it never went through a collapse.
    if (expandedItemIndex != -1 && expandedItemIndex != index) CollapseListItem(expandedItemIndex, true);
    isExpandingOrCollapsing_ = true;
    const float height = ListItemSize().y + extraHeight;
    // expandedItemIndex still names the row that is shrinking, which the scroll target needs.
    ScrollToMiddle(p, height, index);
    expandedHeight = height;
    expandedItemIndex = index;
    UIAnimation* grow = UIAnimation::Height(p, height, expandAnimDuration);
    DisableScrolling();
    engine::Ref<engine::ScrollRect> scroll = listScrollRect;
    engine::Ref<ExpandableListHandler> self(this);
    grow->AddOnAnimationFinished([scroll, self](engine::GameObject*) { EndAnimation(scroll, self); });
    PlayAnimation(grow);
    CoroutineStarter::Start(UpdateListWhileAnimating(self));
    SetExpanded(p, true);
  }

  void CollapseListItem(int index, bool isExpandingNewItem) {
    if (isExpandingOrCollapsing_ || index != expandedItemIndex) return;
    engine::RectTransform* p = Placeholder(index);
    if (p == nullptr) return;
    isExpandingOrCollapsing_ = true;
    const float normal = ListItemSize().y;
    UIAnimation* shrink = UIAnimation::Height(p, normal, expandAnimDuration);
    engine::Ref<engine::RectTransform> row(p);
    shrink->AddOnAnimationFinished([row](engine::GameObject*) {
      if (auto* item = ItemOf<ExpandableListItem<T>>(row.Get())) item->Collapsed();
    });
    if (!isExpandingNewItem) {
      ScrollToMiddle(p, normal, index);
      expandedItemIndex = -1;
      DisableScrolling();
      engine::Ref<engine::ScrollRect> scroll = listScrollRect;
      engine::Ref<ExpandableListHandler> self(this);
      shrink->AddOnAnimationFinished([scroll, self](engine::GameObject*) { EndAnimation(scroll, self); });
      CoroutineStarter::Start(UpdateListWhileAnimating(self));
    }
    PlayAnimation(shrink);
    SetExpanded(p, false);
  }

 protected:
  size_t DataCount() const override { return dataObjects ? dataObjects->size() : 0; }

  void AddListItem(int index, engine::RectTransform* placeholder, bool addingOnTop) override {
    bool instantiated = false;
    auto* item = listItemPool->template GetObject<ExpandableListItem<T>>(placeholder, instantiated);
    SetPlaceholderSize(index, placeholder, addingOnTop);
    if (item == nullptr) return;
    if (engine::RectTransform* rect = item->RectT()) {
      rect->SetAnchors({0, 0}, {1, 1});
      rect->SetOffsetMin({0, 0});
      rect->SetOffsetMax({0, 0});
    }
    item->Index = index;
    item->ExpandableListHandler = engine::Ref<ExpandableListHandler>(this);
    // Looked up again after each call: item code may change the caller's data.
    if (instantiated) {
      if (OnItemCreated) OnItemCreated(*item);
      if (const T* data = DataAt(index)) item->Initialize(*data);
    }
    item->IsExpanded = index == expandedItemIndex;
    if (const T* data = DataAt(index)) item->Setup(*data, index == expandedItemIndex);
  }

  void RemoveListItem(engine::RectTransform* placeholder) override { ReturnItem<ExpandableListItem<T>>(placeholder); }

 private:
  const T* DataAt(int index) const { return RowData(dataObjects, index); }
  engine::Vector2 ListItemSize() const { return TemplateSize(listItemPrefab); }

  void SetPlaceholderSize(int index, engine::RectTransform* placeholder, bool addingOnTop) {
    const float height = index == expandedItemIndex ? expandedHeight : ListItemSize().y;
    engine::RectTransform* content = listContainer.Get();
    // A row filled from above changes height above the rows in view: move the content by as much,
    // so those rows stay where they are on screen.
    if (addingOnTop && content) {
      engine::Vector2 position = content->anchoredPosition();
      position.y += height - placeholder->rect().height;
      content->SetAnchoredPosition(position);
    }
    placeholder->SetSizeDelta({placeholder->sizeDelta().x, height});
    if (content) engine::LayoutRebuilder::MarkLayoutForRebuild(content);
  }

  // Scrolls so that row p, once it has height H, sits in the middle of the viewport, or with its
  // top at the viewport's top when it does not fit; never above the top nor past the end of the
  // content as it will be once the rows have their new heights.
  void ScrollToMiddle(engine::RectTransform* p, float H, int index) {
    engine::RectTransform* content = listContainer.Get();
    if (content == nullptr) return;
    const float s = ContentScroll();
    const float V = ViewportHeight();
    const float y = p->anchoredPosition().y;
    const float h = p->rect().height;
    // The height the expanded row gives back as it shrinks beside this one.
    float giveBack = 0;
    if (expandedItemIndex != -1 && expandedItemIndex != index) {
      if (engine::RectTransform* expanded = Placeholder(expandedItemIndex)) {
        giveBack = expanded->rect().height - ListItemSize().y;
      }
    }
    // From the content's top to the row's centre once the row has height H...
    float c = H / 2 - (y + h / 2);
    // ...less what a shrinking row above it gives back.
    if (expandedItemIndex != -1 && expandedItemIndex < index) c -= giveBack;
    float d = c - (s + V / 2);
    if (c - H / 2 - d < s) d = c - H / 2 - s;
    const float contentHeight = content->rect().height + (H - h) - giveBack;
    const float target = std::clamp(s + d, 0.0f, std::max(0.0f, contentHeight - V));
    UIAnimation* scroll = UIAnimation::PositionY(content, target, expandAnimDuration);
    PlayAnimation(scroll);
  }

  static void PlayAnimation(UIAnimation* tween) {
    if (tween == nullptr) return;
    tween->startOnFirstFrame = true;
    tween->style = UIAnimation::Style::EaseOut;
    tween->Play();
  }

  void DisableScrolling() {
    if (engine::ScrollRect* scroll = listScrollRect.Get()) {
      scroll->velocity = {};
      scroll->SetEnabled(false);
    }
  }

  static void EndAnimation(const engine::Ref<engine::ScrollRect>& scroll,
                           const engine::Ref<ExpandableListHandler>& self) {
    if (engine::ScrollRect* s = scroll.Get()) s->SetEnabled(true);
    if (ExpandableListHandler* handler = self.Get()) handler->isExpandingOrCollapsing_ = false;
  }

  static void SetExpanded(engine::RectTransform* placeholder, bool flag) {
    if (auto* item = ItemOf<ExpandableListItem<T>>(placeholder)) item->IsExpanded = flag;
  }

  // While rows change height: recycle and fill at the end of every frame, once the layout has
  // placed the rows; one last time at the end of the frame in which the animation finished.
  static engine::Routine UpdateListWhileAnimating(engine::Ref<ExpandableListHandler> self) {
    while (self && self->isExpandingOrCollapsing_) {
      if (engine::RectTransform* content = self->listContainer.Get()) {
        engine::LayoutRebuilder::MarkLayoutForRebuild(content);
      }
      co_await engine::WaitForEndOfFrame();
      if (!self) co_return;
      self->UpdateList(false);
    }
  }

  DataList dataObjects;
  engine::Ref<ExpandableListItem<T>> listItemPrefab;
  float expandAnimDuration;
  int expandedItemIndex = -1;
  float expandedHeight = 0;
  bool isExpandingOrCollapsing_ = false;
};

}  // namespace Tamsk
