// A value between a minimum and a maximum set by pressing or dragging along a track; the fill and
// the handle follow the value through their anchors.
#pragma once

#include "engine/core/SceneAction.h"
#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  ENGINE_COMPONENT(Slider)
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;

  // Stretched from the start edge to the value along the slider's axis.
  Ref<RectTransform> fillRect;
  // Anchored at the value; pressing on it keeps the grab point under the finger.
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SceneAction<float> onValueChanged;

  // Always within the current bounds (and rounded when wholeNumbers is set).
  float value() const;
  void SetValue(float v);  // raises onValueChanged when the value changes
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  double SecondsUntilDue() const override;

 private:
  // The anchors the fill and the handle take for the value now.
  struct Anchors {
    Vector2 min, max;
  };
  Anchors FillAnchors() const;
  Anchors HandleAnchors() const;
  float ClampValue(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

  float value_ = 0;
  Transient<Vector2> offset_;  // grab point within the handle, during a press
};

}  // namespace engine
