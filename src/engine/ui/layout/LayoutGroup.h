// Base of the layout groups: padding, child alignment, the list of children it lays out (active
// ones that do not ignore layout), and the totals it reports as a layout element. Its children
// are placed from the group's top-left corner, with their anchors moved there.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/ILayoutGroup.h"
#include "engine/ui/layout/RectOffset.h"
#include "engine/ui/layout/TextAnchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup, public UiSystem::Group {
 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(const RectOffset& padding) { SetProperty(padding_, padding); }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { SetProperty(childAlignment_, alignment); }

  RectTransform* rectTransform() const;
  // The children laid out by the last calculation, in sibling order.
  const std::vector<RectTransform*>& rectChildren() const { return run_.rectChildren; }

  // Asks for a layout pass this frame (deferred); does nothing while the group is inactive.
  void SetDirty();

  // Layout element: the totals of the last calculation.
  void CalculateLayoutInputHorizontal() final;
  void CalculateLayoutInputVertical() final;
  float minWidth() const override { return run_.totalMin.x; }
  float preferredWidth() const override { return run_.totalPreferred.x; }
  float flexibleWidth() const override { return run_.totalFlexible.x; }
  float minHeight() const override { return run_.totalMin.y; }
  float preferredHeight() const override { return run_.totalPreferred.y; }
  float flexibleHeight() const override { return run_.totalFlexible.y; }
  int layoutPriority() const override { return 0; }

  // Layout controller: places (and where it controls them, sizes) the children.
  void SetLayoutHorizontal() final;
  void SetLayoutVertical() final;

  // Called by the UI pass in a frame after the trees or some element changed: a child switched
  // on or off, or a child resized along an axis the group does not control, reaches no component
  // of the group, so it is checked here. Without a change to the trees, only a group that reads
  // its children's sizes can have news.
  void CheckChildrenChanged(bool hierarchyChanged = true) override;

  // Its own size, its children or its place changed: lay out again.
  void OnRectTransformDimensionsChange() override;
  void OnTransformChildrenChanged() override;
  void OnTransformParentChanged() override;

 protected:
  LayoutGroup() = default;

  virtual void CalculateAlongAxis(int axis) = 0;
  virtual void ArrangeAlongAxis(int axis) = 0;
  // Which child values the group leaves alone, so a change to them needs a new layout.
  virtual bool ControlsChildSize(int /*axis*/) const { return true; }
  virtual bool UsesChildScale(int /*axis*/) const { return false; }

  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return run_.totalMin[axis]; }
  float GetTotalPreferredSize(int axis) const { return run_.totalPreferred[axis]; }
  float GetTotalFlexibleSize(int axis) const { return run_.totalFlexible[axis]; }
  // 0 = start (left or top), 0.5 = centre, 1 = end.
  float GetAlignmentOnAxis(int axis) const;
  // Offset from the start edge of a block of the given size, padding and alignment applied.
  // Valid while the group arranges its children.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // The group's own size while it arranges its children.
  Vector2 arrangeSize() const { return run_.arrangeSize; }

  // Moves child's anchors to the group's top-left corner and puts its edge at pos from the start
  // edge (left for x, top for y), with the given size; scaleFactor is the child's scale on the
  // axis when the group takes it into account.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor = 1);
  // The same, keeping the child's own size.
  static void SetChildPositionAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor = 1);

  template <class T>
  void SetProperty(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  uint64_t ChildrenSignature() const;
  bool ReadsChildSizes() const;
  // Arranges the children along one axis at the group's current size; false without a transform.
  bool SetLayoutAlongAxis(int axis);

  RectOffset padding_{};
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  // What the original computed belongs to the original's children: a copy computes its own.
  struct RunState {
    std::vector<RectTransform*> rectChildren;
    Vector2 totalMin, totalPreferred, totalFlexible;
    // The rect size and children the last layout used, to tell real changes from its own effects.
    Vector2 arrangeSize;
    mutable RectTransform* rect = nullptr;  // found on first use; an object keeps its transform
    Vector2 laidOutSize;
    bool laidOut = false;
    uint64_t childrenSignature = 0;
  };
  Transient<RunState> run_;
};

}  // namespace engine
