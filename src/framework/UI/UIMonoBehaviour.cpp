// The canvas-group lookup and the shake, pulse and twist routines.
#include "framework/UI/UIMonoBehaviour.h"

#include "engine/core/GameObject.h"
#include "framework/UI/UIAnimation.h"

namespace Tamsk {
namespace {

void PlayNow(UIAnimation* anim) {
  if (anim) anim->Play();
}

}  // namespace

engine::CanvasGroup* UIMonoBehaviour::CG() {
  if (!run_.canvasGroup && gameObject()) {
    run_.canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!run_.canvasGroup) run_.canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
  }
  return run_.canvasGroup.Get();
}

// The resting x comes from the caller, since a restart may catch the element mid-swing. Shake,
// pulse and twist keep separate handles, so restarting one leaves the other routines running.
void UIMonoBehaviour::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
  StopRoutine(run_.shakeRoutine);
  run_.shakeRoutine = StartRoutine(ShakeRoutine(origX, shakeAmount, shakeForce, shakeAnimDuration));
}

// origScale has to be the resting scale: a value read at the peak of a pulse of force 1.2 would
// compound to 1.44.
void UIMonoBehaviour::Pulse(engine::Vector2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration) {
  StopRoutine(run_.pulseRoutine);
  run_.pulseRoutine = StartRoutine(PulseRoutine(origScale, pulseAmount, pulseForce, pulseAnimDuration));
}

void UIMonoBehaviour::Twist(int twistAmount, float twistForce, float twistAnimDuration) {
  StopRoutine(run_.twistRoutine);
  run_.twistRoutine = StartRoutine(TwistRoutine(twistAmount, twistForce, twistAnimDuration));
}

void UIMonoBehaviour::ShakeLeft(float origX, float animDuration, float shakeForce) {
  PlayNow(UIAnimation::PositionX(RectT(), origX - shakeForce, animDuration));
}

void UIMonoBehaviour::ShakeRight(float origX, float animDuration, float shakeForce) {
  PlayNow(UIAnimation::PositionX(RectT(), origX + shakeForce, animDuration));
}

// With origX 100, force 10 and three shakes the element goes to 90, 110, 90 and then back to 100.
// The routine does not wait for that last move, so it can end while the element is still
// returning.
engine::Routine UIMonoBehaviour::ShakeRoutine(float origX, int shakeAmount, float shakeForce,
                                              float shakeAnimDuration) {
  for (int i = 0; i < shakeAmount; ++i) {
    if (i % 2 == 0) ShakeLeft(origX, shakeAnimDuration, shakeForce);
    else ShakeRight(origX, shakeAnimDuration, shakeForce);
    // Without this wait the moves would all start at once instead of one after another.
    co_await engine::WaitForSeconds(shakeAnimDuration);
  }
  PlayNow(UIAnimation::PositionX(RectT(), origX, shakeAnimDuration));
}

engine::Routine UIMonoBehaviour::PulseRoutine(engine::Vector2 origScale, int pulseAmount, float pulseForce,
                                              float pulseAnimDuration) {
  // Growing and returning take half each, so one pulse lasts pulseAnimDuration. Both halves are
  // awaited, which leaves no closing move to make after the loop.
  const float half = pulseAnimDuration * 0.5f;
  for (int i = 0; i < pulseAmount; ++i) {
    PlayNow(UIAnimation::ScaleX(RectT(), origScale.x * pulseForce, half));
    PlayNow(UIAnimation::ScaleY(RectT(), origScale.y * pulseForce, half));
    co_await engine::WaitForSeconds(half);
    PlayNow(UIAnimation::ScaleX(RectT(), origScale.x, half));
    PlayNow(UIAnimation::ScaleY(RectT(), origScale.y, half));
    co_await engine::WaitForSeconds(half);
  }
}

// Force 15 and two twists turn 0 to -15, -15 to 15, 15 to -15, then -15 to 0: twistAmount + 2
// moves in all, with 0 taken as the resting angle.
engine::Routine UIMonoBehaviour::TwistRoutine(int twistAmount, float twistForce, float twistAnimDuration) {
  PlayNow(UIAnimation::RotationZ(RectT(), 0, -twistForce, twistAnimDuration));
  co_await engine::WaitForSeconds(twistAnimDuration);
  float last = -twistForce;
  for (int i = 0; i < twistAmount; ++i) {
    float from = i % 2 == 0 ? -twistForce : twistForce;
    // Kept for the closing move, which must start where the latest swing ended: twistForce after
    // an odd count, -twistForce after an even one or none.
    last = -from;
    PlayNow(UIAnimation::RotationZ(RectT(), from, last, twistAnimDuration));
    co_await engine::WaitForSeconds(twistAnimDuration);
  }
  PlayNow(UIAnimation::RotationZ(RectT(), last, 0, twistAnimDuration));
}

}  // namespace Tamsk
