// The bonus-word counter's text and shake.
#include "game/Counters/ExtraWords.h"

#include <string>

#include "game/UI/UIAnimation.h"

namespace Vellum {

void ExtraWords::SetNumExtraWordsFound(int value) {
  if (extraWordsText) extraWordsText->text = std::to_string(value);
}

void ExtraWords::Shake() { StartRoutine(ShakeContainer()); }

engine::Routine ExtraWords::ShakeContainer() {
  engine::RectTransform* rect = RectT();
  if (!rect) co_return;
  const std::uint64_t mine = ++run_.shakeGeneration;
  // Only a shake that starts from rest may take the current X as rest; one that interrupts a
  // shake would otherwise take a displaced X and the counter would drift.
  if (!run_.shaking) {
    run_.restX = rect->anchoredPosition().x;
    run_.shaking = true;
  }
  float direction = 1;
  for (int step = 0; step < kShakeSteps; ++step) {
    const float target = step == kShakeSteps - 1 ? run_.restX : run_.restX + direction * kShakeAmount;
    UIAnimation* tween = UIAnimation::PositionX(rect, target, kShakeStepTime);
    tween->OnAnimationFinished = nullptr;
    tween->startDelay = 0;
    tween->Play();
    direction = -direction;
    co_await engine::WaitForSeconds(kShakeStepTime);
    if (run_.shakeGeneration != mine) co_return;  // a newer shake has taken over
  }
  // The last tween ends on rest; writing it again here makes it exact whatever the frame timing.
  if (UIAnimation* tween = UIAnimation::GetAnimation(gameObject(), UIAnimation::Type::PositionX)) {
    if (!tween->IsDestroyed()) tween->Stop();
  }
  rect->SetAnchoredPosition({run_.restX, rect->anchoredPosition().y});
  run_.shaking = false;
}

void ExtraWords::OnDisable() {
  if (!run_.shaking) return;
  ++run_.shakeGeneration;
  if (engine::RectTransform* rect = RectT()) {
    if (UIAnimation* tween = UIAnimation::GetAnimation(gameObject(), UIAnimation::Type::PositionX)) tween->Stop();
    rect->SetAnchoredPosition({run_.restX, rect->anchoredPosition().y});
  }
  run_.shaking = false;
}

}  // namespace Vellum
