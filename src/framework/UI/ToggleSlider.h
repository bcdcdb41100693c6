// The on/off switch: a handle that slides between two positions in its slide area, the handle's
// colour blending from the off colour to the on colour, and on and off labels that cross-fade.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/input/PointerHandlers.h"
#include "framework/UI/UIMonoBehaviour.h"

namespace Tamsk {

class ToggleSlider : public UIMonoBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  ENGINE_COMPONENT(ToggleSlider)

 public:
  ToggleSlider() = default;

  // --- scene values ---
  // The handle's anchored x is +offset when on, -offset when off.
  float offset = 20;
  engine::Ref<engine::RectTransform> handle;
  // Its width maps the handle's x to the blend: -width/2 is off, +width/2 on.
  engine::Ref<engine::RectTransform> handleSlideArea;
  // Seconds the animated slide takes; 0 or less slides at once.
  float handleAnimSpeed = 0;
  engine::Ref<engine::Graphic> handleColorGraphic;
  engine::Color handleOnColor = engine::Color::White();
  engine::Color handleOffColor = engine::Color::White();
  engine::Ref<engine::TextGraphic> onText;
  engine::Ref<engine::TextGraphic> offText;

  // The state. Writing it moves nothing; SetToggle does.
  bool IsOn = false;
  // Raised by every SetToggle, also when the state stays the same.
  engine::Event<bool> OnValueChanged;

  void SetToggle(bool on, bool animate);
  // For the scene button on the switch: the other state, animated.
  void Toggle() { SetToggle(!IsOn, true); }

  bool IsHandleMoving() const { return isHandleMoving; }
  bool IsHandleAnimating() const { return isHandleAnimating; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void Update() override;
  // Due while the handle slides; while it is held, it moves only with the drag's input.
  double SecondsUntilDue() const override { return isHandleAnimating ? 0 : engine::Time::kNever; }

 private:
  // The look at blend t: 0 all off, 1 all on.
  void SetUI(float t);
  // The blend the handle's place in the slide area stands for.
  float HandleBlend() const;

  // A press and a slide belong to the instance.
  engine::Transient<bool> isHandleMoving;
  engine::Transient<bool> isHandleAnimating;
};

}  // namespace Tamsk
