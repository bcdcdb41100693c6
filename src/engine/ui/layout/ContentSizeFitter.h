// Sizes its own rect to the minimum or preferred size of what it holds (usually a layout group or
// a text on the same object), per axis, keeping its anchors and pivot.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/layout/ILayoutSelfController.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Component, public ILayoutSelfController {
  ENGINE_COMPONENT(ContentSizeFitter)
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  ContentSizeFitter() = default;

  FitMode horizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode mode);
  FitMode verticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode mode);

  RectTransform* rectTransform() const;
  void SetDirty();

  void SetLayoutHorizontal() override { FitAlongAxis(0); }
  void SetLayoutVertical() override { FitAlongAxis(1); }

  // Someone else resized the rect: fit it again.
  void OnRectTransformDimensionsChange() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitAlongAxis(int axis);

  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
  // The size this fitter last gave the rect, per axis, so its own resizing is not news to it.
  Transient<Vector2> fittedSize_;
  Transient<std::array<bool, 2>> fitted_;
};

}  // namespace engine
