// Selection state and colour tint.
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

// Works out a state from the interactable switch, the canvas groups and the pointer flag, and
// multiplies that state's colour into the target graphic. Pointer events and enabling apply it at
// once through ApplyState; other changes wait until LateUpdate finds TintPending true. run_ holds
// the graphic's own colour beside the last colour written, so a graphic showing anything else was
// coloured from outside.
bool Selectable::IsInteractable() const { return interactable && run_.groups.IsInteractable(gameObject()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
  // Checked before the press, so a widget disabled while held shows Disabled, and Pressed again if
  // re-enabled before release.
  if (!IsInteractable()) return SelectionState::Disabled;
  return run_.pointerDown ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  run_.pointerDown = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  run_.pointerDown = false;
  ApplyState();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic.Reset(GetComponent<Graphic>());
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
  run_.pointerDown = false;
  // Leave the graphic in its own colour while the widget is off.
  Graphic* g = run_.tinted.Get();
  if (g && g->color() == run_.appliedColor) g->SetColor(run_.baseColor);
  // Forgetting the graphic makes the next ApplyState read its colour afresh as the base.
  run_.tinted.Reset();
}

bool Selectable::TintPending() const {
  const Graphic* g = targetGraphic.Get();
  return currentSelectionState() != run_.appliedState || g != run_.tinted.Get() ||
         (g && !(g->color() == run_.appliedColor));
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
  run_.appliedState = currentSelectionState();
  Graphic* g = targetGraphic.Get();
  if (run_.tinted.Get() != g) {
    // Switching targets hands the old one back its own colour.
    Graphic* old = run_.tinted.Get();
    if (old && old->color() == run_.appliedColor) old->SetColor(run_.baseColor);
    run_.tinted.Reset(g);
    // Both start equal, so the outside-colour check below does not fire for a new target.
    if (g) run_.appliedColor = run_.baseColor = g->color();
  }
  if (!g || transition != Transition::ColorTint) return;
  if (!(g->color() == run_.appliedColor)) run_.baseColor = g->color();
  Color t = TintFor(run_.appliedState);
  float m = colors.colorMultiplier;
  const Color& base = run_.baseColor;
  // Computed from the base, not the current colour, so repeated tints don't compound: base red 0.5
  // times pressed 0.78 gives 0.39, and release returns 0.5.
  run_.appliedColor = Color(base.r * t.r * m, base.g * t.g * m, base.b * t.b * m, base.a * t.a * m).Clamped();
  g->SetColor(run_.appliedColor);
}

}  // namespace engine
