// Opening and closing a popup, with its fade and zoom.
#include "framework/Popup/Popup.h"

#include "engine/core/GameObject.h"
#include "framework/Popup/PopupManager.h"
#include "framework/UI/UIAnimation.h"

namespace Tamsk {

void Popup::Show(const engine::BoxedArray& inData, PopupClosed popupClosed) {
  callback = std::move(popupClosed);
  if (isShowing) return;
  isShowing = true;
  gameObject()->SetActive(true);
  ShowAnimation();
  OnShowing(inData);
}

void Popup::Hide(bool cancelled, const engine::BoxedArray& outData) {
  if (!isShowing) return;
  isShowing = false;
  // The handler runs before anything moves, and may open popups itself. A copy, because it may
  // also replace it by reopening this popup.
  if (PopupClosed closed = callback) closed(cancelled, outData);
  // The handler reopened this popup: it stays open and listed, so there is nothing to close.
  if (isShowing) return;
  HideAnimation();
  OnHiding();
}

void Popup::OnHiding() {
  if (PopupManager* manager = PopupManager::Instance()) manager->OnPopupHiding(this);
}

void Popup::ShowAnimation() {
  // The popup's own canvas group, so the fade never falls back to a group that lets taps through.
  CG();
  UIAnimation* alpha = UIAnimation::Alpha(gameObject(), 0, 1, animDuration);
  if (!alpha) return;
  // Taking over a fade-out cancels its pending deactivation.
  alpha->OnAnimationFinished = nullptr;
  alpha->startOnFirstFrame = true;
  // A plain fade keeps the style of a fade it takes over; the zoom eases out.
  if (animType == AnimType::Zoom) alpha->style = UIAnimation::Style::EaseOut;
  alpha->Play();
  if (animType != AnimType::Zoom) return;
  UIAnimation* scales[] = {UIAnimation::ScaleX(animContainer.Get(), 0, 1, animDuration),
                           UIAnimation::ScaleY(animContainer.Get(), 0, 1, animDuration)};
  for (UIAnimation* scale : scales) {
    if (!scale) continue;
    scale->style = UIAnimation::Style::Custom;
    scale->animationCurve = animCurve;
    scale->startOnFirstFrame = true;
    scale->Play();
  }
}

void Popup::HideAnimation() {
  UIAnimation* alpha = UIAnimation::Alpha(gameObject(), 1, 0, animDuration);
  if (!alpha) return;
  alpha->style = UIAnimation::Style::EaseOut;
  alpha->startOnFirstFrame = true;
  alpha->AddOnAnimationFinished([](engine::GameObject* o) {
    if (o) o->SetActive(false);
  });
  alpha->Play();
}

}  // namespace Tamsk
