// Visibility, filling and recycling of the list rows.
#include "framework/UI/ListWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Tamsk {

ListWindow::ListWindow(engine::Component* itemTemplate, engine::RectTransform* listContainer,
                       engine::ScrollRect* listScrollRect)
    : listContainer(listContainer), listScrollRect(listScrollRect) {
  engine::Transform* container = ObjectPool::CreatePoolContainer(listContainer, "pool_container");
  listItemPool = std::make_unique<ObjectPool>(itemTemplate ? itemTemplate->gameObject() : nullptr, 0, container,
                                              ObjectPool::PoolBehaviour::SetActive);
}

ListWindow::~ListWindow() {
  // The listener calls into this object; the scroll view may well outlive it.
  if (engine::ScrollRect* scroll = listScrollRect.Get(); scroll && scrollListener_ != 0) {
    scroll->onValueChanged.RemoveListener(scrollListener_);
  }
}

void ListWindow::ListenToScroll() {
  engine::ScrollRect* scroll = listScrollRect.Get();
  if (scroll == nullptr || scrollListener_ != 0) return;
  scrollListener_ = scroll->onValueChanged.AddListener([this](engine::Vector2 p) { OnListScrolled(p); });
}

int ListWindow::RowCount() const {
  return static_cast<int>(std::min(DataCount(), listItemPlaceholders.size()));
}

engine::RectTransform* ListWindow::Placeholder(int index) const {
  if (index < 0 || index >= static_cast<int>(listItemPlaceholders.size())) return nullptr;
  return listItemPlaceholders[static_cast<size_t>(index)].Get();
}

engine::RectTransform* ListWindow::CreatePlaceholder(engine::Vector2 size) {
  engine::GameObject* row = engine::CreateUIObject("list_item", nullptr);
  auto* rect = engine::AsRectTransform(row->transform());
  rect->SetParent(listContainer.Get(), false);
  rect->SetSizeDelta(size);
  listItemPlaceholders.emplace_back(rect);
  return rect;
}

engine::GameObject* ListWindow::SoleChild(const engine::RectTransform* placeholder) {
  if (placeholder == nullptr) return nullptr;
  engine::GameObject* row = placeholder->gameObject();
  return row->ChildCount() == 1 ? row->Child(0) : nullptr;
}

void ListWindow::ForceRebuildLayout() const {
  if (engine::RectTransform* content = listContainer.Get()) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  }
}

float ListWindow::ContentScroll() const {
  engine::RectTransform* content = listContainer.Get();
  return content ? content->anchoredPosition().y : 0;
}

float ListWindow::ViewportHeight() const {
  engine::ScrollRect* scroll = listScrollRect.Get();
  engine::RectTransform* view = scroll ? scroll->viewRect() : nullptr;
  return view ? view->rect().height : 0;
}

bool ListWindow::IsVisible(int /*index*/, const engine::RectTransform* placeholder) const {
  if (placeholder == nullptr) return false;
  // The content's layout anchors rows at its top edge: -y is the distance from that edge to the
  // row's centre.
  const float y = placeholder->anchoredPosition().y;
  const float h = placeholder->rect().height;
  const float s = ContentScroll();
  return h / 2 - y > s && -y - h / 2 < s + ViewportHeight();
}

int ListWindow::FillList(int startIndex, int indexInc) {
  int result = startIndex;
  // Read at every step: filling a row runs item code, which may change the data.
  for (int i = startIndex; i >= 0 && i < RowCount(); i += indexInc) {
    engine::RectTransform* placeholder = Placeholder(i);
    if (!IsVisible(i, placeholder)) break;
    if (placeholder->gameObject()->ChildCount() == 0) AddListItem(i, placeholder, indexInc == -1);
    result = i;
  }
  return result;
}

void ListWindow::RecycleList() {
  for (int i = topItemIndex; i <= bottomItemIndex; ++i) {
    engine::RectTransform* placeholder = Placeholder(i);
    if (IsVisible(i, placeholder)) break;
    if (SoleChild(placeholder) != nullptr) {
      RemoveListItem(placeholder);
      ++topItemIndex;
    }
  }
  for (int i = bottomItemIndex; i >= topItemIndex; --i) {
    engine::RectTransform* placeholder = Placeholder(i);
    if (IsVisible(i, placeholder)) break;
    if (SoleChild(placeholder) != nullptr) {
      RemoveListItem(placeholder);
      --bottomItemIndex;
    }
  }
  if (topItemIndex <= bottomItemIndex) return;

  // The list jumped past every shown row: look for a visible row from the old range onwards, in
  // the direction the list went.
  const int count = RowCount();
  if (count == 0) return;
  int j = topItemIndex < count ? topItemIndex : bottomItemIndex;
  j = std::clamp(j, 0, count - 1);
  engine::RectTransform* anchor = Placeholder(j);
  if (anchor == nullptr) return;
  int found = -1;
  if (ContentScroll() > -anchor->anchoredPosition().y) {
    for (int k = j; k < count && found < 0; ++k) {
      if (IsVisible(k, Placeholder(k))) found = k;
    }
  } else {
    for (int k = j; k >= 0 && found < 0; --k) {
      if (IsVisible(k, Placeholder(k))) found = k;
    }
  }
  if (found < 0) return;
  topItemIndex = found;
  bottomItemIndex = found;
}

void ListWindow::UpdateList(bool reset) {
  if (reset) {
    topItemIndex = 0;
    // With no row in view the range stays empty rather than claiming row 0.
    if (RowCount() == 0 || !IsVisible(0, Placeholder(0))) {
      bottomItemIndex = -1;
      return;
    }
    bottomItemIndex = FillList(0, 1);
    return;
  }
  RecycleList();
  // Upwards first, adding rows that came into view above, then downwards.
  topItemIndex = FillList(topItemIndex, -1);
  bottomItemIndex = FillList(bottomItemIndex, 1);
}

void ListWindow::OnListScrolled(engine::Vector2 /*normalizedPosition*/) { UpdateList(false); }

}  // namespace Tamsk
