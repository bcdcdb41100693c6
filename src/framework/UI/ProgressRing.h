// A ring that fills clockwise in two halves: each half turns from 180 degrees (hidden behind its
// mask) to 0 as its share of the progress fills.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Tamsk {

class ProgressRing : public engine::Component {
  ENGINE_COMPONENT(ProgressRing)

 public:
  ProgressRing() = default;

  engine::Ref<engine::RectTransform> firstHalf;
  engine::Ref<engine::RectTransform> secondHalf;

  // percent in [0, 1]: the first half fills over 0 to 0.5, the second over 0.5 to 1. Values
  // outside show an empty or a full ring; NaN shows an empty one.
  void SetProgress(float percent);

 protected:
  void Awake() override { SetProgress(0); }
};

}  // namespace Tamsk
