// Content size fitter: reads the object's own layout values and applies them to its rect.
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

// Changing a mode, enabling, disabling or an outside resize only marks the rect for a layout
// rebuild; the sizing itself happens in FitAlongAxis, one axis a call. That records the resulting
// size, which OnRectTransformDimensionsChange later compares with the rect to tell whether another
// fit is needed.
RectTransform* ContentSizeFitter::rectTransform() const { return AsRectTransform(transform()); }

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (mode == horizontalFit_) return;
  horizontalFit_ = mode;
  // With the record dropped, the next dimension change asks for a rebuild even if the size is the
  // same.
  fitted_[0] = false;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (mode == verticalFit_) return;
  verticalFit_ = mode;
  fitted_[1] = false;
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  if (!isActiveAndEnabled()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::OnEnable() {
  fitted_[0] = fitted_[1] = false;
  SetDirty();
}

// Marks directly, because SetDirty drops the request once the component no longer counts as
// enabled.
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void ContentSizeFitter::FitAlongAxis(int axis) {
  RectTransform* rect = rectTransform();
  FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  if (!rect || mode == FitMode::Unconstrained) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
  if (rect->rect().size()[axis] != size) rect->SetSizeWithCurrentAnchors(axis, size);
  // Read back from the rect rather than copied from size, because the later comparison is exact
  // and rounding in the rect would look like an outside resize.
  fittedSize_[axis] = rect->rect().size()[axis];
  fitted_[axis] = true;
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
  RectTransform* rect = rectTransform();
  if (!rect) return;
  Vector2 size = rect->rect().size();
  for (int axis = 0; axis < 2; ++axis) {
    FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (mode == FitMode::Unconstrained) continue;
    // After a fit to 120, a rect still at 120 is left alone and one at 150 is marked. One mark
    // serves both axes, hence the return.
    if (!fitted_[axis] || size[axis] != fittedSize_[axis]) {
      SetDirty();
      return;
    }
  }
}

}  // namespace engine
