// Row and column layout: totals for the parent, then each child's share of the group's rect.
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform* child, int axis) const {
  return UsesChildScale(axis) ? child->localScale()[axis] : 1.0f;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child,
                                                                                           int axis) const {
  ChildSizes s{};
  if (ControlsChildSize(axis)) {
    LayoutUtility::Sizes values = LayoutUtility::GetSizes(child, axis);
    s = {values.min, values.preferred, values.flexible};
  } else {
    // A child the group does not size wants exactly the size it has.
    s.min = s.preferred = child->sizeDelta()[axis];
    s.flexible = 0;
  }
  if (ForceExpand(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

const HorizontalOrVerticalLayoutGroup::ChildSizes& HorizontalOrVerticalLayoutGroup::SizesOf(size_t index, int axis) {
  auto& cache = sizes_[axis];
  if (cache.size() != rectChildren().size()) {
    // Placed without a calculation first: read the children now.
    cache.clear();
    for (const RectTransform* c : rectChildren()) cache.push_back(GetChildSizes(c, axis));
  }
  return cache[index];
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) {
  float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  bool cross = IsCrossAxis(axis);
  const auto& children = rectChildren();
  auto& cache = sizes_[axis];
  cache.clear();
  for (const RectTransform* child : children) {
    cache.push_back(GetChildSizes(child, axis));
    ChildSizes s = cache.back();
    float scale = ScaleOf(child, axis);
    s.min *= scale;
    s.preferred *= scale;
    s.flexible *= scale;
    if (cross) {
      totalMin = std::max(s.min + padding, totalMin);
      totalPreferred = std::max(s.preferred + padding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing_;
      totalPreferred += s.preferred + spacing_;
      totalFlexible += s.flexible;
    }
  }
  if (!cross && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlongAxis(int axis) {
  const auto& children = rectChildren();
  const int count = static_cast<int>(children.size());
  float size = arrangeSize()[axis];
  bool control = ControlsChildSize(axis);
  float alignment = GetAlignmentOnAxis(axis);
  float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();

  if (IsCrossAxis(axis)) {
    float innerSize = size - padding;
    for (int k = 0; k < count; ++k) {
      RectTransform* child = children[static_cast<size_t>(k)];
      const ChildSizes& s = SizesOf(static_cast<size_t>(k), axis);
      float scale = ScaleOf(child, axis);
      // A flexible child may take the whole inner size; others stop at their preferred size.
      float required = std::clamp(innerSize, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
      float start = GetStartOffset(axis, required * scale);
      if (control) {
        SetChildAlongAxis(child, axis, start, required, scale);
      } else {
        float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildPositionAlongAxis(child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }

  float pos = axis == 0 ? this->padding().left : this->padding().top;
  float flexibleMultiplier = 0;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0) {
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
    } else if (GetTotalFlexibleSize(axis) > 0) {
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  // Below the preferred total, children shrink together from preferred towards minimum.
  float minMaxLerp = 0;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                            0.0f, 1.0f);
  }
  for (int i = 0; i < count; ++i) {
    size_t index = static_cast<size_t>(reverseArrangement() ? count - 1 - i : i);
    RectTransform* child = children[index];
    const ChildSizes& s = SizesOf(index, axis);
    float scale = ScaleOf(child, axis);
    float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(child, axis, pos, childSize, scale);
    } else {
      float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildPositionAlongAxis(child, axis, pos + offsetInCell, scale);
    }
    pos += childSize * scale + spacing_;
  }
}

}  // namespace engine
