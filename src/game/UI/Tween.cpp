// The value tween's factories, its pass on the wall clock and the writes of each kind.
#include "game/UI/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/Utilities/Utilities.h"

namespace Vellum {
namespace {

// The wall clock counts whole microseconds; a pass due at a time must not end a frame late
// because adding a duration to a start time rounded differently from reading the end time.
constexpr double kTimeSlackMillis = 0.0005;

bool IsFloatKind(Tween::TweenType type) {
  return type != Tween::TweenType::RotationPoint && type != Tween::TweenType::ColourGraphic &&
         type != Tween::TweenType::ColourMaterial;
}

}  // namespace

double Tween::SystemTimeInMilliseconds() { return Utilities::SystemTimeInMilliseconds(); }

// ---------------------------------------------------------------- lookups

Tween* Tween::GetTween(engine::GameObject* object, TweenType type) {
  if (object == nullptr) return nullptr;
  std::vector<Tween*> tweens;
  object->GetComponents(tweens);
  // One on its way out is passed over, so a factory called again in the same frame finds the
  // tween it just added instead of adding another beside it.
  for (Tween* t : tweens) {
    if (t->tweenType == type && !t->run_.isDestroyed) return t;
  }
  return nullptr;
}

void Tween::RemoveTween(engine::GameObject* object, TweenType type) {
  if (Tween* t = GetTween(object, type)) t->DestroyTween();
}

void Tween::RemoveAllTweens(engine::GameObject* object) {
  if (object == nullptr) return;
  std::vector<Tween*> tweens;
  object->GetComponents(tweens);
  for (Tween* t : tweens) t->DestroyTween();
}

void Tween::DestroyTween() {
  if (run_.isDestroyed) return;
  run_.isDestroyed = true;
  engine::Destroy(this);
}

// ---------------------------------------------------------------- factories

Tween* Tween::FindOrAdd(engine::GameObject* object, TweenType type) {
  if (object == nullptr) return nullptr;
  Tween* t = GetTween(object, type);
  if (t == nullptr) t = object->AddComponent<Tween>();
  t->tweenType = type;
  return t;
}

template <class V>
Tween* Tween::Between(engine::GameObject* object, TweenType type, V Tween::*fromField, V Tween::*toField,
                      TweenStyle style, V from, V to, float duration, LoopType loop) {
  // A reused tween keeps its callback, curve, rect-transform choice and, still running, its times.
  Tween* t = FindOrAdd(object, type);
  if (t == nullptr) return nullptr;
  t->tweenStyle = style;
  t->*fromField = from;
  t->*toField = to;
  t->duration = duration;
  t->loopType = loop;
  return t;
}

Tween* Tween::Floats(engine::Transform* target, TweenType type, TweenStyle style, float from, float to, float duration,
                     LoopType loop) {
  return Between(target ? target->gameObject() : nullptr, type, &Tween::fromValue, &Tween::toValue, style, from, to,
                 duration, loop);
}

Tween* Tween::Turn(engine::Transform* target, TweenStyle style, engine::Vector3 turnAxis, float angle, float duration,
                   LoopType loop) {
  Tween* t = Floats(target, TweenType::Rotation, style, 0, angle, duration, loop);
  if (t == nullptr) return nullptr;
  t->axis = turnAxis;
  t->run_.angleSoFar = 0;
  return t;
}

Tween* Tween::RotateAround(engine::Transform* target, TweenStyle style, engine::Vector3 pivot, engine::Vector3 turnAxis,
                           float angle, float duration, LoopType loop) {
  Tween* t = Turn(target, style, turnAxis, angle, duration, loop);
  if (t == nullptr) return nullptr;
  t->point = pivot;
  t->pointT = nullptr;
  return t;
}

Tween* Tween::RotateAround(engine::Transform* target, TweenStyle style, engine::Transform* pivot,
                           engine::Vector3 turnAxis, float angle, float duration, LoopType loop) {
  Tween* t = Turn(target, style, turnAxis, angle, duration, loop);
  if (t) t->pointT = pivot;
  return t;
}

Tween* Tween::Colour(engine::Graphic* target, TweenStyle style, engine::Color from, engine::Color to, float duration,
                     LoopType loop) {
  return Between(target ? target->gameObject() : nullptr, TweenType::ColourGraphic, &Tween::fromColour,
                 &Tween::toColour, style, from, to, duration, loop);
}

Tween* Tween::CanvasGroupAlpha(engine::CanvasGroup* target, TweenStyle style, float from, float to, float duration) {
  return Floats(target ? target->transform() : nullptr, TweenType::CanvaGroup, style, from, to, duration,
                LoopType::None);
}

Tween* Tween::TweenRotationPoint(TweenStyle style, engine::Vector3 from, engine::Vector3 to, float pointDuration,
                                 LoopType loop) {
  if (tweenType != TweenType::Rotation) return nullptr;
  return Between(gameObject(), TweenType::RotationPoint, &Tween::fromPoint, &Tween::toPoint, style, from, to,
                 pointDuration, loop);
}

Tween* Tween::SetFinishCallback(OnTweenFinished callback) {
  finishCallback = std::move(callback);
  return this;
}

Tween* Tween::SetUseRectTransform(bool value) {
  useRectTransform = value;
  return this;
}

Tween* Tween::SetAnimationCurve(engine::AnimationCurve curve) {
  animationCurve = std::move(curve);
  return this;
}

// ---------------------------------------------------------------- the pass

void Tween::Start() { SetTimes(SystemTimeInMilliseconds()); }

void Tween::SetTimes(double now) {
  run_.startTime = now;
  run_.endTime = now + static_cast<double>(duration);
}

float Tween::GetLerpT(double now) const {
  float t = static_cast<float>((now - run_.startTime) / static_cast<double>(duration));
  if (!animationCurve.Empty()) return animationCurve.Evaluate(t);
  switch (tweenStyle) {
    case TweenStyle::EaseIn: return t * t * t;
    case TweenStyle::EaseOut: {
      float q = 1 - t;
      return 1 - q * q * q;
    }
    case TweenStyle::Linear: break;
  }
  return t;
}

void Tween::Update() {
  if (run_.isDestroyed) return;
  const double now = SystemTimeInMilliseconds();
  if (now >= run_.endTime - kTimeSlackMillis) {
    switch (loopType) {
      case LoopType::Reverse:
        SetTimes(now);
        SetToValue();
        Reverse();
        break;
      case LoopType::Reset:
        SetTimes(now);
        Reset();
        break;
      case LoopType::None:
        SetToValue();
        DestroyTween();
        break;
    }
    if (finishCallback) {
      // A copy: the callback may set another while it runs.
      OnTweenFinished finished = finishCallback;
      finished(gameObject());
    }
    return;
  }
  float k = GetLerpT(now);
  // A curve may overshoot; the property stays between the ends.
  Apply(std::isnan(k) ? 0.0f : std::clamp(k, 0.0f, 1.0f));
}

void Tween::Apply(float k) {
  switch (tweenType) {
    case TweenType::Rotation: {
      const float angle = fromValue + (toValue - fromValue) * k;
      TurnBy(angle - run_.angleSoFar);
      run_.angleSoFar = angle;
      return;
    }
    case TweenType::RotationPoint: {
      Tween* rotation = GetTween(gameObject(), TweenType::Rotation);
      if (rotation == nullptr) {
        DestroyTween();
        return;
      }
      rotation->point = engine::Vector3::Lerp(fromPoint, toPoint, k);
      return;
    }
    case TweenType::ColourGraphic:
      if (auto* graphic = GetComponent<engine::Graphic>()) {
        graphic->SetColor(engine::Color::Lerp(fromColour, toColour, k));
      }
      return;
    case TweenType::ColourMaterial: return;
    default: WriteFloat(fromValue + (toValue - fromValue) * k); return;
  }
}

void Tween::SetToValue() { SetEnd(toValue, toPoint, toColour); }

void Tween::Reset() { SetEnd(fromValue, fromPoint, fromColour); }

// The end values themselves, not a blend at 0 or 1 that may round off them.
void Tween::SetEnd(float value, engine::Vector3 endPoint, engine::Color colour) {
  switch (tweenType) {
    case TweenType::Rotation:
      // Whatever part of the angle the last frames left, so each pass turns exactly its angle and
      // a reset is back exactly where the pass began.
      TurnBy(value - run_.angleSoFar);
      run_.angleSoFar = value;
      return;
    case TweenType::RotationPoint:
      if (Tween* rotation = GetTween(gameObject(), TweenType::Rotation)) rotation->point = endPoint;
      return;
    case TweenType::ColourGraphic:
      if (auto* graphic = GetComponent<engine::Graphic>()) graphic->SetColor(colour);
      return;
    case TweenType::ColourMaterial: return;
    default: WriteFloat(value); return;
  }
}

void Tween::Reverse() {
  if (IsFloatKind(tweenType)) std::swap(fromValue, toValue);
  else if (tweenType == TweenType::RotationPoint) std::swap(fromPoint, toPoint);
  else std::swap(fromColour, toColour);
}

void Tween::WriteFloat(float value) {
  if (tweenType == TweenType::CanvaGroup) {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = value;
    return;
  }
  engine::RectTransform* rt = Rect();
  if (rt == nullptr) return;
  engine::Vector2 v;
  switch (tweenType) {
    case TweenType::PositionX:
    case TweenType::PositionY: {
      const int axisIndex = tweenType == TweenType::PositionX ? 0 : 1;
      if (useLocal) {
        v = rt->localPosition();
        v[axisIndex] = value;
        rt->SetLocalPosition(v);
      } else if (useRectTransform) {
        v = rt->anchoredPosition();
        v[axisIndex] = value;
        rt->SetAnchoredPosition(v);
      } else {
        v = rt->position();
        v[axisIndex] = value;
        rt->SetPosition(v);
      }
      return;
    }
    case TweenType::ScaleX: v = rt->localScale(); v.x = value; rt->SetLocalScale(v); return;
    case TweenType::ScaleY: v = rt->localScale(); v.y = value; rt->SetLocalScale(v); return;
    case TweenType::RotateZ:
      // Sets the world angle; the shortest way there, so the local angle follows a long tween
      // smoothly instead of jumping by whole turns.
      rt->SetLocalRotation(rt->localRotation() + std::remainder(value - rt->worldRotation(), 360.0f));
      return;
    case TweenType::PivotX: v = rt->pivot(); v.x = value; rt->SetPivot(v); return;
    case TweenType::PivotY: v = rt->pivot(); v.y = value; rt->SetPivot(v); return;
    case TweenType::RectTransformWidth: v = rt->sizeDelta(); v.x = value; rt->SetSizeDelta(v); return;
    case TweenType::RectTransformHeight: v = rt->sizeDelta(); v.y = value; rt->SetSizeDelta(v); return;
    default: return;  // no counterpart on a flat canvas
  }
}

void Tween::TurnBy(float degrees) {
  engine::RectTransform* rt = Rect();
  // On a flat canvas only the axis's direction along z turns anything.
  const float sign = axis.z > 0 ? 1.0f : axis.z < 0 ? -1.0f : 0.0f;
  if (rt == nullptr || sign == 0 || degrees == 0) return;
  engine::Vector2 pivot = point.xy();
  if (engine::Transform* t = pointT.Get()) {
    if (engine::RectTransform* pivotRect = engine::AsRectTransform(t)) pivot = pivotRect->position();
  }
  const float turn = sign * degrees;
  rt->SetPosition(pivot + (rt->position() - pivot).Rotated(turn));
  rt->SetLocalRotation(rt->localRotation() + turn);
}

}  // namespace Vellum
