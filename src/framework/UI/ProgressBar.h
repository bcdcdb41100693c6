// A bar that fills its area from a minimum width: progress 0 shows minSize, 1 the whole area.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transient.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Tamsk {

class ProgressBar : public engine::Component {
  ENGINE_COMPONENT(ProgressBar)

 public:
  ProgressBar() = default;

  engine::Ref<engine::RectTransform> barFillArea;
  engine::Ref<engine::RectTransform> bar;
  // The bar's width at progress 0, so its rounded ends still show.
  float minSize = 60;

  // Sets the bar at the end of this frame, after the layout pass has sized the fill area. The
  // newest call wins; progress is limited to [0, 1]. An inactive bar, which runs no routine, is
  // set at once.
  void SetProgress(float progress);

 private:
  engine::Routine SetNextFrame(float progress);
  void Apply(float progress);

  engine::Transient<engine::RoutineHandle> pending_;
};

}  // namespace Tamsk
