// Base of the widgets a player presses (buttons, sliders): the interactable switch, gated by the
// canvas groups above, and an optional colour tint of a target graphic per state.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  ENGINE_COMPONENT(Selectable)
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Pressed, Disabled };
  // Multiplied into the target graphic's own colour, so code that colours the graphic keeps its
  // colour and the state only darkens or fades it.
  struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
  };

  Selectable() = default;

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic tinted; when left empty the graphic on this object is taken on waking.
  Ref<Graphic> targetGraphic;

  // Interactable here and in every canvas group above.
  bool IsInteractable() const;
  bool isPointerDown() const { return run_.pointerDown; }
  SelectionState currentSelectionState() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Picks up changes of interactable and of canvas groups once a frame, before drawing.
  void LateUpdate() override;
  // Due while a change of state or of the graphic waits for the late update's tint.
  double SecondsUntilDue() const override;
  void ApplyState();

 private:
  bool TintPending() const;
  Color TintFor(SelectionState state) const;
  // The press and the tint in progress; a copy carries the settings, not these.
  struct RunState {
    bool pointerDown = false;
    // The tint remembers the graphic's own colour; a colour set from outside becomes the new base.
    Ref<Graphic> tinted;
    Color baseColor;
    Color appliedColor;
    SelectionState appliedState = SelectionState::Normal;
    mutable CanvasGroupChain groups;
  };
  Transient<RunState> run_;
};

}  // namespace engine
