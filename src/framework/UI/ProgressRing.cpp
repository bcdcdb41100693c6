// The two halves' turns from the progress.
#include "framework/UI/ProgressRing.h"

#include "engine/ui/canvas/Math2D.h"

namespace Tamsk {

void ProgressRing::SetProgress(float percent) {
  // Clamp01 reads NaN as 0, so a bad value leaves the ring empty instead of a NaN rotation.
  const float a = engine::Clamp01(2 * percent);
  const float b = engine::Clamp01(2 * (percent - 0.5f));
  if (engine::RectTransform* half = firstHalf.Get()) half->SetLocalRotation(180 - a * 180);
  if (engine::RectTransform* half = secondHalf.Get()) half->SetLocalRotation(180 - b * 180);
}

}  // namespace Tamsk
