// Scroll view movement: dragging with rubber-banding, inertia, clamping and the elastic spring.
#include "engine/ui/widgets/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {
namespace {

// Below this the content counts as at its edge, so rounding never keeps a spring alive.
constexpr float kEdgeEpsilon = 0.001f;
// Velocities under one unit a second stop, so a list comes to rest instead of creeping.
constexpr float kRestSpeed = 1.0f;
// A spring this close to the edge (well under a pixel) and at rest snaps onto it.
constexpr float kSnapDistance = 0.5f;

// A critically damped spring towards target (the usual smooth-damp), never overshooting it.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = 0;
  }
  return out;
}

// Dragging past an edge moves the content less and less, at most one view size.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float magnitude = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
  return overStretching < 0 ? -magnitude : magnitude;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return AsRectTransform(transform());
}

ScrollRect::Bounds ScrollRect::ComputeBounds() const {
  Bounds b;
  RectTransform* view = viewRect();
  if (!view) return b;
  b.view = view->rect();
  RectTransform* c = content.Get();
  if (!c) return b;
  Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (Vector2 corner : c->GetWorldCorners()) {
    Vector2 p = view->InverseTransformPoint(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  Vector2 size = hi - lo;
  Vector2 center = (lo + hi) * 0.5f;
  // Content smaller than the view behaves as if it filled the view, anchored at its pivot side.
  for (int a = 0; a < 2; ++a) {
    float excess = b.view.size()[a] - size[a];
    if (excess > 0) {
      center[a] -= excess * (c->pivot()[a] - 0.5f);
      size[a] = b.view.size()[a];
    }
  }
  b.content = Rect(center.x - size.x / 2, center.y - size.y / 2, size.x, size.y);
  return b;
}

Rect ScrollRect::contentBounds() const { return ComputeBounds().content; }
Rect ScrollRect::viewBounds() const { return ComputeBounds().view; }

Vector2 ScrollRect::CalculateOffset(const Bounds& b, Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 min = b.content.min() + delta, max = b.content.max() + delta;
  for (int a = 0; a < 2; ++a) {
    if (!(a == 0 ? horizontal : vertical)) continue;
    float minOffset = b.view.min()[a] - min[a];
    float maxOffset = b.view.max()[a] - max[a];
    if (minOffset < -kEdgeEpsilon) offset[a] = minOffset;
    else if (maxOffset > kEdgeEpsilon) offset[a] = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (!(position == current)) c->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedPosition(int axis) const {
  Bounds b = ComputeBounds();
  float hidden = b.content.size()[axis] - b.view.size()[axis];
  if (hidden <= kEdgeEpsilon) return b.view.min()[axis] > b.content.min()[axis] + kEdgeEpsilon ? 1.0f : 0.0f;
  return (b.view.min()[axis] - b.content.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedPosition(p.x, 0);
  SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.Get();
  if (!c) return;
  Bounds b = ComputeBounds();
  float hidden = b.content.size()[axis] - b.view.size()[axis];
  float delta = (b.view.min()[axis] - value * hidden) - b.content.min()[axis];
  if (std::fabs(delta) > 0.01f) {
    Vector2 pos = c->anchoredPosition();
    pos[axis] += delta;
    c->SetAnchoredPosition(pos);
  }
  // A jump to a position is a destination: the list must not fling on from there.
  velocity[axis] = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  // A finger on a moving list stops it.
  velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content) return;
  // Measured from where the finger went down, so the content stays under the finger instead of
  // lagging behind by the drag threshold.
  if (!ScreenPointToLocalPointInRectangle(viewRect(), eventData.pressPosition, &run_.pointerStartLocal)) return;
  run_.contentStartPosition = content->anchoredPosition();
  run_.dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!run_.dragging || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, &local)) return;
  Bounds b = ComputeBounds();
  Vector2 position = run_.contentStartPosition + (local - run_.pointerStartLocal);
  Vector2 offset = CalculateOffset(b, position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int a = 0; a < 2; ++a) {
      if (offset[a] != 0) position[a] -= RubberDelta(offset[a], b.view.size()[a]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { run_.dragging = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
  // The finger on the list has the say while it drags.
  if (run_.dragging || !isActiveAndEnabled() || !content) return;
  // Turning the wheel away shows what lies above: the content moves down. A wheel turned to the
  // right shows what lies there: the content moves left.
  Vector2 position = content->anchoredPosition() - eventData.scrollDelta * scrollSensitivity;
  // A wheel step is a destination, not a pull: it stops at the edge instead of stretching past
  // it, and ends a fling.
  position += CalculateOffset(ComputeBounds(), position - content->anchoredPosition());
  velocity = {};
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
  run_.hasPrev = false;
  if (RectTransform* c = content.Get()) {
    Bounds b = ComputeBounds();
    run_.prevPosition = c->anchoredPosition();
    run_.prevViewBounds = b.view;
    run_.prevContentBounds = b.content;
    run_.hasPrev = true;
  }
}

void ScrollRect::OnDisable() {
  run_.dragging = false;
  velocity = {};
}

double ScrollRect::SecondsUntilDue() const {
  const RectTransform* c = content.Get();
  if (!c) return Time::kNever;
  if (run_.dragging) return 0;
  const Bounds b = ComputeBounds();
  if (!(velocity == Vector2{}) || !(CalculateOffset(b, {}) == Vector2{})) return 0;
  const bool changed = !run_.hasPrev || !(b.view == run_.prevViewBounds) || !(b.content == run_.prevContentBounds) ||
                       !(c->anchoredPosition() == run_.prevPosition);
  return changed ? 0 : Time::kNever;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  float dt = static_cast<float>(Time::UnscaledDeltaTime());
  Bounds b = ComputeBounds();
  Vector2 offset = CalculateOffset(b, {});
  if (!run_.dragging && dt > 0 && (!(offset == Vector2{}) || !(velocity == Vector2{}))) {
    Vector2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (!(a == 0 ? horizontal : vertical)) {
        velocity[a] = 0;
        continue;
      }
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        float speed = velocity[a];
        float edge = position[a] + offset[a];
        position[a] = SmoothDamp(position[a], edge, speed, elasticity, dt);
        if (std::fabs(speed) < kRestSpeed) {
          speed = 0;
          // The spring creeps ever slower at the end; come to rest on the edge itself.
          if (std::fabs(edge - position[a]) < kSnapDistance) position[a] = edge;
        }
        velocity[a] = speed;
      } else if (inertia) {
        velocity[a] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity[a]) < kRestSpeed) velocity[a] = 0;
        position[a] += velocity[a] * dt;
      } else {
        velocity[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(b, position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (run_.dragging && inertia && dt > 0) {
    // The release velocity follows the last frames of the drag, smoothed over about 0.1 s.
    Vector2 frameVelocity = (c->anchoredPosition() - run_.prevPosition) / dt;
    velocity = Vector2::Lerp(velocity, frameVelocity, std::min(1.0f, dt * 10));
  }
  Bounds now = ComputeBounds();
  bool changed = !run_.hasPrev || !(now.view == run_.prevViewBounds) || !(now.content == run_.prevContentBounds) ||
                 !(c->anchoredPosition() == run_.prevPosition);
  run_.prevPosition = c->anchoredPosition();
  run_.prevViewBounds = now.view;
  run_.prevContentBounds = now.content;
  run_.hasPrev = true;
  if (changed) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine
