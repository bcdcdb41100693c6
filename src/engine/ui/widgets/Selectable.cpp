// Selection state and colour tint.
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && groups_.IsInteractable(gameObject()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  return pointerDown_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  pointerDown_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  ApplyState();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic.Reset(GetComponent<Graphic>());
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
  pointerDown_ = false;
  // Leave the graphic in its own colour while the widget is off.
  Graphic* g = tinted_.Get();
  if (g && g->color() == appliedColor_) g->SetColor(baseColor_);
  tinted_.Reset();
}

bool Selectable::TintPending() const {
  const Graphic* g = targetGraphic.Get();
  return currentSelectionState() != appliedState_ || g != tinted_.Get() || (g && !(g->color() == appliedColor_));
}

void Selectable::LateUpdate() {
  if (TintPending()) ApplyState();
}

double Selectable::SecondsUntilDue() const { return TintPending() ? 0 : Time::kNever; }

Color Selectable::TintFor(SelectionState state) const {
  switch (state) {
    case SelectionState::Pressed: return colors.pressedColor;
    case SelectionState::Disabled: return colors.disabledColor;
    case SelectionState::Normal: break;
  }
  return colors.normalColor;
}

void Selectable::ApplyState() {
  appliedState_ = currentSelectionState();
  Graphic* g = targetGraphic.Get();
  if (tinted_.Get() != g) {
    // Switching targets hands the old one back its own colour.
    Graphic* old = tinted_.Get();
    if (old && old->color() == appliedColor_) old->SetColor(baseColor_);
    tinted_.Reset(g);
    if (g) appliedColor_ = baseColor_ = g->color();
  }
  if (!g || transition != Transition::ColorTint) return;
  if (!(g->color() == appliedColor_)) baseColor_ = g->color();
  Color t = TintFor(appliedState_);
  float m = colors.colorMultiplier;
  appliedColor_ = Color(baseColor_.r * t.r * m, baseColor_.g * t.g * m, baseColor_.b * t.b * m, baseColor_.a * t.a * m)
                      .Clamped();
  g->SetColor(appliedColor_);
}

}  // namespace engine
