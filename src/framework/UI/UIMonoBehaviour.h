// The framework's component base for UI elements: the element's rectangle transform, its canvas
// group (added when missing) and the small shake, pulse and twist animations built on tweens.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Tamsk {

class UIMonoBehaviour : public engine::Component {
 public:
  // Looked up on every read, so a transform swapped under the component is never stale.
  engine::RectTransform* RectT() const { return engine::AsRectTransform(transform()); }
  // The object's canvas group, cached; one is added when the object has none.
  engine::CanvasGroup* CG();

  // Each stops its own running animation first, so repeated calls never fight over the element.
  void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
  void Pulse(engine::Vector2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
  void Twist(int twistAmount, float twistForce, float twistAnimDuration);

  void ShakeLeft(float origX, float animDuration, float shakeForce);
  void ShakeRight(float origX, float animDuration, float shakeForce);

  bool IsShaking() const { return run_.shakeRoutine.Running(); }
  bool IsPulsing() const { return run_.pulseRoutine.Running(); }
  bool IsTwisting() const { return run_.twistRoutine.Running(); }

 protected:
  UIMonoBehaviour() = default;

 private:
  engine::Routine ShakeRoutine(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
  engine::Routine PulseRoutine(engine::Vector2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
  engine::Routine TwistRoutine(int twistAmount, float twistForce, float twistAnimDuration);

  struct RunState {
    engine::RoutineHandle shakeRoutine;
    engine::RoutineHandle pulseRoutine;
    engine::RoutineHandle twistRoutine;
    engine::Ref<engine::CanvasGroup> canvasGroup;
  };
  // A copy finds its own canvas group and runs none of the original's animations.
  engine::Transient<RunState> run_;
};

}  // namespace Tamsk
