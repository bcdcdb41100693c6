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
  const std::uint64_t mine = ++shakeGeneration_;
  // Only a shake that starts from rest may take the current X as rest; one that interrupts a
  // shake would otherwise take a displaced X and the counter would drift.
  if (!shaking_) {
    restX_ = rect->anchoredPosition().x;
    shaking_ = true;
  }
  float direction = 1;
  for (int step = 0; step < kShakeSteps; ++step) {
    const float target = step == kShakeSteps - 1 ? restX_ : restX_ + direction * kShakeAmount;
    UIAnimation* tween = UIAnimation::PositionX(rect, target, kShakeStepTime);
    tween->OnAnimationFinished = nullptr;
    tween->startDelay = 0;
    tween->Play();
    direction = -direction;
    co_await engine::WaitForSeconds(kShakeStepTime);
    if (shakeGeneration_ != mine) co_return;  // a newer shake has taken over
  }
  // The last tween ends on rest; writing it again here makes it exact whatever the frame timing.
  if (UIAnimation* tween = UIAnimation::GetAnimation(gameObject(), UIAnimation::Type::PositionX)) {
    if (!tween->IsDestroyed()) tween->Stop();
  }
  rect->SetAnchoredPosition({restX_, rect->anchoredPosition().y});
  shaking_ = false;
}

void ExtraWords::OnDisable() {
  if (!shaking_) return;
  ++shakeGeneration_;
  if (engine::RectTransform* rect = RectT()) {
    if (UIAnimation* tween = UIAnimation::GetAnimation(gameObject(), UIAnimation::Type::PositionX)) tween->Stop();
    rect->SetAnchoredPosition({restX_, rect->anchoredPosition().y});
  }
  shaking_ = false;
}

}  // namespace Vellum
