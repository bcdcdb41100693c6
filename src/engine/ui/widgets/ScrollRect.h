// A scroll view: dragging moves the content inside the viewport; on release the content keeps its
// velocity and slows down, and content dragged past its edges is held back (clamped) or springs
// back (elastic). The mouse wheel moves it by steps that stop at its edges. It runs on unscaled
// time, so a paused game still scrolls.
#pragma once

#include "engine/core/SceneAction.h"
#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  ENGINE_COMPONENT(ScrollRect)
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;

  Ref<RectTransform> content;
  // The visible window; this object's own rect when empty.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes to bring overstretched content back
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the velocity left after one second
  // Content units one wheel notch moves: a short step, about 6 % of a 1920-unit-tall screen.
  float scrollSensitivity = 120;
  // Content units per second.
  Vector2 velocity;
  // Raised once a frame (in the late update) when the position or the bounds changed.
  SceneAction<Vector2> onValueChanged;

  // 0 = content at its left / bottom edge, 1 = right / top; setting one stops that axis.
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  void StopMovement() { velocity = {}; }
  bool isDragging() const { return run_.dragging; }

  RectTransform* viewRect() const;
  // The content's bounds and the view's, in the view's space (content grown to the view's size
  // on an axis where it is smaller).
  Rect contentBounds() const;
  Rect viewBounds() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // Due while the content moves (a fling, a spring back), during a drag (whose release speed
  // follows the frames), and when the position or the bounds changed since the last look.
  double SecondsUntilDue() const override;

 private:
  struct Bounds {
    Rect view, content;
  };
  Bounds ComputeBounds() const;
  // How far the content must move so it covers the view again after moving by delta.
  Vector2 CalculateOffset(const Bounds& b, Vector2 delta) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  void SetContentAnchoredPosition(Vector2 position);

  // A drag in progress and what the last look saw. A copy carries the settings and the velocity,
  // not these.
  struct RunState {
    bool dragging = false;
    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    Vector2 prevPosition;
    Rect prevViewBounds, prevContentBounds;
    bool hasPrev = false;
  };
  Transient<RunState> run_;
};

}  // namespace engine
