// Shared layout group behaviour: collecting children, alignment, placing children from the top-left
// corner, and asking for a new layout when something it depends on changed.
#include "engine/ui/layout/LayoutGroup.h"

#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/layout/ILayoutIgnorer.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {
namespace {

bool IgnoresLayout(const GameObject* child) {
  bool anyIgnorer = false;
  for (const auto& component : child->Components()) {
    if (component.get() == child->transform()) continue;
    const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
    if (!ignorer || !component->enabled()) continue;
    if (!ignorer->ignoreLayout()) return false;
    anyIgnorer = true;
  }
  return anyIgnorer;
}

uint64_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

}  // namespace

RectTransform* LayoutGroup::rectTransform() const {
  if (!run_.rect) run_.rect = AsRectTransform(transform());
  return run_.rect;
}

void LayoutGroup::SetDirty() {
  if (!isActiveAndEnabled()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  run_.rectChildren.clear();
  if (GameObject* self = gameObject()) {
    for (size_t i = 0, n = self->ChildCount(); i < n; ++i) {
      GameObject* child = self->Child(i);
      if (!child->activeInHierarchy()) continue;
      auto* rect = AsRectTransform(child->transform());
      if (!rect || IgnoresLayout(child)) continue;
      run_.rectChildren.push_back(rect);
    }
  }
  CalculateAlongAxis(0);
}

void LayoutGroup::CalculateLayoutInputVertical() { CalculateAlongAxis(1); }

void LayoutGroup::SetLayoutHorizontal() { SetLayoutAlongAxis(0); }

void LayoutGroup::SetLayoutVertical() {
  if (!SetLayoutAlongAxis(1)) return;
  run_.laidOut = true;
  run_.childrenSignature = ChildrenSignature();
}

bool LayoutGroup::SetLayoutAlongAxis(int axis) {
  RectTransform* rect = rectTransform();
  if (!rect) return false;
  run_.arrangeSize = rect->rect().size();
  ArrangeAlongAxis(axis);
  run_.laidOutSize[axis] = run_.arrangeSize[axis];
  return true;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  run_.totalMin[axis] = totalMin;
  run_.totalPreferred[axis] = totalPreferred;
  run_.totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float requiredSpace = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  float availableSpace = run_.arrangeSize[axis];
  float surplus = availableSpace - requiredSpace;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

namespace {

// Layout runs every time something changes; unchanged values are not written, so a child whose
// place is the same does not look modified to the drawing code.
void PlaceAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
  const Vector2 corner{0, 1};
  if (!(child->anchorMin() == corner) || !(child->anchorMax() == corner)) child->SetAnchors(corner, corner);
  Vector2 sizeDelta = child->sizeDelta();
  if (sizeDelta[axis] != size) {
    sizeDelta[axis] = size;
    child->SetSizeDelta(sizeDelta);
  }
  // x grows to the right from the left edge; y is measured down from the top edge.
  float pivot = child->pivot()[axis];
  Vector2 position = child->anchoredPosition();
  float value = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1 - pivot) * scaleFactor;
  if (position[axis] != value) {
    position[axis] = value;
    child->SetAnchoredPosition(position);
  }
}

}  // namespace

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
  if (child) PlaceAlongAxis(child, axis, pos, size, scaleFactor);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor) {
  if (child) PlaceAlongAxis(child, axis, pos, child->sizeDelta()[axis], scaleFactor);
}

uint64_t LayoutGroup::ChildrenSignature() const {
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](uint64_t v) {
    hash ^= v;
    hash *= 1099511628211ull;
  };
  GameObject* self = gameObject();
  if (!self) return hash;
  const bool readSizes = ReadsChildSizes();
  for (size_t i = 0, n = self->ChildCount(); i < n; ++i) {
    GameObject* child = self->Child(i);
    if (!child->activeSelf()) continue;
    mix(reinterpret_cast<uintptr_t>(child));
    if (!readSizes) continue;
    auto* rect = AsRectTransform(child->transform());
    if (!rect) continue;
    for (int axis = 0; axis < 2; ++axis) {
      if (!ControlsChildSize(axis)) mix(Bits(rect->sizeDelta()[axis]));
      if (UsesChildScale(axis)) mix(Bits(rect->localScale()[axis]));
    }
  }
  return hash;
}

bool LayoutGroup::ReadsChildSizes() const {
  return !ControlsChildSize(0) || !ControlsChildSize(1) || UsesChildScale(0) || UsesChildScale(1);
}

void LayoutGroup::CheckChildrenChanged(bool hierarchyChanged) {
  if (!run_.laidOut || (!hierarchyChanged && !ReadsChildSizes())) return;
  if (ChildrenSignature() != run_.childrenSignature) SetDirty();
}

void LayoutGroup::OnEnable() {
  if (Engine::HasCurrent()) UiSystem::Install(Engine::Current()).RegisterGroup(this);
  run_.laidOut = false;
  SetDirty();
}

void LayoutGroup::OnDisable() {
  if (UiSystem* system = UiSystem::Current()) system->UnregisterGroup(this);
  // The parent group, if any, loses this group's size wishes.
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
  RectTransform* rect = rectTransform();
  // A size this group's own layout already used is no news.
  if (rect && run_.laidOut && rect->rect().size() == run_.laidOutSize) return;
  SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }
void LayoutGroup::OnTransformParentChanged() { SetDirty(); }

}  // namespace engine
