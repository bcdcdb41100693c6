// Shared core of the horizontal and vertical groups: children in a row (or column) with spacing;
// along the row each child gets its minimum, preferred or flexible share of the space, across it
// the group's inner size clamped to what the child allows.
#pragma once

#include <vector>

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }
  // Control: the group sets the child's size from its layout values; otherwise the child keeps its
  // own size and the group only places it.
  bool childControlWidth() const { return childControlWidth_; }
  void SetChildControlWidth(bool on) { SetProperty(childControlWidth_, on); }
  bool childControlHeight() const { return childControlHeight_; }
  void SetChildControlHeight(bool on) { SetProperty(childControlHeight_, on); }
  // Force expand: every child counts as at least flexible 1, so spare space is shared out.
  bool childForceExpandWidth() const { return childForceExpandWidth_; }
  void SetChildForceExpandWidth(bool on) { SetProperty(childForceExpandWidth_, on); }
  bool childForceExpandHeight() const { return childForceExpandHeight_; }
  void SetChildForceExpandHeight(bool on) { SetProperty(childForceExpandHeight_, on); }
  // Scale: a child's local scale multiplies the room it takes.
  bool childScaleWidth() const { return childScaleWidth_; }
  void SetChildScaleWidth(bool on) { SetProperty(childScaleWidth_, on); }
  bool childScaleHeight() const { return childScaleHeight_; }
  void SetChildScaleHeight(bool on) { SetProperty(childScaleHeight_, on); }
  // Last child first.
  bool reverseArrangement() const { return reverseArrangement_; }
  void SetReverseArrangement(bool on) { SetProperty(reverseArrangement_, on); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

  void CalculateAlongAxis(int axis) override;
  void ArrangeAlongAxis(int axis) override;
  bool ControlsChildSize(int axis) const override { return axis == 0 ? childControlWidth_ : childControlHeight_; }
  bool UsesChildScale(int axis) const override { return axis == 0 ? childScaleWidth_ : childScaleHeight_; }

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes GetChildSizes(const RectTransform* child, int axis) const;
  // Children's values only change in the calculation passes, so placing reuses what the
  // calculation read instead of asking every child again.
  const ChildSizes& SizesOf(size_t index, int axis);
  bool ForceExpand(int axis) const { return axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_; }
  float ScaleOf(const RectTransform* child, int axis) const;
  // The axis across the row: y for a horizontal group, x for a vertical one.
  bool IsCrossAxis(int axis) const { return vertical_ != (axis == 1); }

  bool vertical_;
  float spacing_ = 0;
  bool childControlWidth_ = true, childControlHeight_ = true;
  bool childForceExpandWidth_ = true, childForceExpandHeight_ = true;
  bool childScaleWidth_ = false, childScaleHeight_ = false;
  bool reverseArrangement_ = false;
  std::vector<ChildSizes> sizes_[2];  // per axis, from the last calculation
};

}  // namespace engine
