// A screen's transitions (fade or swipe, forward or backward) and its visibility switch.
#include "framework/Screen/Screen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Slot.h"
#include "framework/Popup/IScreenPopupHooks.h"

namespace Tamsk {

void Screen::Initialize() { engine::Slot<IScreenPopupHooks>::Get().OnScreenInitialize(*this); }

void Screen::Show(bool back, bool immediate) {
  hiding_ = false;
  Transition(showTransition, back, immediate, true);
  SetAdsBanner(true);
  OnShowing();
}

void Screen::Hide(bool back, bool immediate) {
  // The banner goes before the screen moves, so the next screen's show can bring it back.
  SetAdsBanner(false);
  hiding_ = true;
  Transition(hideTransition, back, immediate, false);
  OnHiding();
}

void Screen::OnShowing() { engine::Slot<IScreenPopupHooks>::Get().OnScreenShowing(*this); }

void Screen::SetAdsBanner(bool isVisible) { engine::Slot<IScreenPopupHooks>::Get().OnScreenBanner(*this, isVisible); }

void Screen::Transition(TransitionInfo& info, bool back, bool immediate, bool show) {
  if (!info.animate) {
    SetVisibility(show);
  } else {
    SetVisibility(true);
    const float duration = immediate ? 0.0f : info.animationDuration;
    if (info.animationType == TransitionInfo::Type::Swipe) SwipeAnimation(info, duration, back, show);
    else FadeAnimation(info, duration, show);
    // An immediate hide must not wait a frame for its tween to finish.
    if (immediate && !show) SetVisibility(false);
  }
  info.onTransition.Invoke();
}

void Screen::FadeAnimation(const TransitionInfo& info, float duration, bool show) {
  UIAnimation* anim = UIAnimation::Alpha(CG()->gameObject(), show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, duration);
  PlayTransitionTween(anim, info, show);
}

void Screen::SwipeAnimation(const TransitionInfo& info, float duration, bool back, bool show) {
  engine::RectTransform* rt = RectT();
  if (!rt) return;
  const float w = rt->rect().width;
  float from = 0, to = 0;
  if (show) from = back ? -w : w;  // forward enters from the right, backward from the left
  else to = back ? w : -w;         // forward leaves to the left, backward to the right
  PlayTransitionTween(UIAnimation::PositionX(rt, from, to, duration), info, show);
}

void Screen::PlayTransitionTween(UIAnimation* anim, const TransitionInfo& info, bool show) {
  if (!anim) return;
  anim->style = info.animationStyle;
  anim->animationCurve = info.animationCurve;
  anim->startOnFirstFrame = true;
  // Set, not added: a show that takes over a running hide cancels the hide's end step.
  if (show) {
    anim->OnAnimationFinished = nullptr;
  } else {
    engine::Ref<Screen> self(this);
    anim->OnAnimationFinished = [self](engine::GameObject*) {
      if (Screen* screen = self.Get()) screen->SetVisibility(false);
    };
  }
  anim->Play();
}

void Screen::SetVisibility(bool isVisible) {
  engine::CanvasGroup* group = CG();
  if (!group) return;
  group->alpha = isVisible ? 1.0f : 0.0f;
  group->interactable = isVisible;
  group->blocksRaycasts = isVisible;
}

}  // namespace Tamsk
