// The switch's state changes, the slide tween and the blend that follows the handle.
#include "framework/UI/ToggleSlider.h"

#include "framework/UI/UIAnimation.h"

namespace Tamsk {

void ToggleSlider::SetToggle(bool on, bool animate) {
  IsOn = on;
  OnValueChanged.Invoke(on);
  const float x = on ? offset : -offset;
  engine::RectTransform* h = handle.Get();
  if (!h) {
    SetUI(on ? 1 : 0);
    return;
  }
  if (!animate || handleAnimSpeed <= 0) {
    // A slide still running would carry the handle off the place set here.
    if (UIAnimation* running = UIAnimation::GetAnimation(h->gameObject(), UIAnimation::Type::PositionX)) {
      running->Stop();
    }
    isHandleAnimating = false;
    h->SetAnchoredPosition({x, 0});
    SetUI(on ? 1 : 0);
    return;
  }
  UIAnimation* slide = UIAnimation::PositionX(h, x, handleAnimSpeed);
  if (!slide) return;
  slide->style = UIAnimation::Style::EaseOut;
  isHandleAnimating = true;
  engine::Ref<ToggleSlider> self(this);
  // Replaces the callback of a slide this one takes over: only the newest state settles the look.
  slide->OnAnimationFinished = [self, on](engine::GameObject*) {
    if (ToggleSlider* slider = self.Get()) {
      slider->isHandleAnimating = false;
      slider->SetUI(on ? 1 : 0);
    }
  };
  slide->Play();
}

void ToggleSlider::OnPointerDown(engine::PointerEventData&) { isHandleMoving = true; }
void ToggleSlider::OnPointerUp(engine::PointerEventData&) { isHandleMoving = false; }

void ToggleSlider::Start() { SetUI(IsOn ? 1 : 0); }

void ToggleSlider::Update() {
  if (isHandleMoving || isHandleAnimating) SetUI(HandleBlend());
}

float ToggleSlider::HandleBlend() const {
  const engine::RectTransform* h = handle.Get();
  const engine::RectTransform* area = handleSlideArea.Get();
  const float w = area ? area->rect().width : 0;
  // Without an area to measure against, the state is all the switch can show.
  if (!h || !(w > 0)) return IsOn ? 1 : 0;
  return (h->anchoredPosition().x + w / 2) / w;
}

void ToggleSlider::SetUI(float t) {
  t = engine::Clamp01(t);
  if (engine::Graphic* g = handleColorGraphic.Get()) {
    g->SetColor(engine::Color::Lerp(handleOffColor, handleOnColor, t));
  }
  if (engine::TextGraphic* text = onText.Get()) text->SetColor(text->color().WithAlpha(t));
  if (engine::TextGraphic* text = offText.Get()) text->SetColor(text->color().WithAlpha(1 - t));
}

}  // namespace Tamsk
