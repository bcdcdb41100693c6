// The bar's width from its progress.
#include "framework/UI/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/Math2D.h"

namespace Tamsk {

void ProgressBar::SetProgress(float progress) {
  progress = engine::Clamp01(progress);
  // Comes before the active check, so an earlier set still waiting cannot overwrite the value
  // applied directly below.
  StopRoutine(pending_);
  if (!gameObject()->activeInHierarchy()) {
    Apply(progress);
    return;
  }
  pending_ = StartRoutine(SetNextFrame(progress));
}

engine::Routine ProgressBar::SetNextFrame(float progress) {
  co_await engine::WaitForEndOfFrame();
  Apply(progress);
}

void ProgressBar::Apply(float progress) {
  engine::RectTransform* b = bar.Get();
  const engine::RectTransform* area = barFillArea.Get();
  if (!b || !area) return;
  const engine::Vector2 size = b->sizeDelta();
  // With minSize 60 and an area 300 wide, progress 0.5 gives 60 + 240 * 0.5 = 180; the height is
  // kept.
  b->SetSizeDelta({minSize + (area->rect().width - minSize) * progress, size.y});
}

}  // namespace Tamsk
