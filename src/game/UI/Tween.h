// A self-contained value tween on the wall clock: one Tween component animates one property of its
// own object from a start to an end value over a duration in milliseconds, whatever the game's
// time scale. Static factories find or add the object's tween of a kind and configure it; it
// starts on its first frame and at each pass's end removes itself, restarts or runs back.
//
// The canvas is flat: the kinds that have no counterpart here (Z position and scale, turns about
// X and Y, a renderer's material colour) run their course and call back but write nothing, as
// does every kind on an object without the property (no rect transform, graphic or canvas group).
#pragma once

#include <functional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

namespace Vellum {

class Tween : public engine::Component {
  ENGINE_COMPONENT(Tween)

 public:
  enum class TweenType {
    PositionX = 0,
    PositionY = 1,
    PositionZ = 2,
    ScaleX = 3,
    ScaleY = 4,
    ScaleZ = 5,
    RotateX = 6,
    RotateY = 7,
    RotateZ = 8,
    Rotation = 9,       // a turn about a pivot point and an axis
    RotationPoint = 10, // moves the pivot of the object's Rotation tween
    ColourGraphic = 11,
    ColourMaterial = 12,
    PivotX = 13,
    PivotY = 14,
    RectTransformWidth = 15,
    RectTransformHeight = 16,
    CanvaGroup = 17,
  };
  enum class TweenStyle { Linear = 0, EaseIn = 1, EaseOut = 2 };
  enum class LoopType { None = 0, Reset = 1, Reverse = 2 };
  using OnTweenFinished = std::function<void(engine::GameObject*)>;

  Tween() = default;

  TweenType tweenType = TweenType::PositionX;
  TweenStyle tweenStyle = TweenStyle::Linear;
  float duration = 0;  // milliseconds
  LoopType loopType = LoopType::None;
  // Position tweens without useLocal move the anchored position instead of the world position.
  bool useRectTransform = false;
  // When it has keys, it shapes the progress in place of the style.
  engine::AnimationCurve animationCurve;
  // Start and end of the float kinds; for Rotation 0 and the total angle in degrees.
  float fromValue = 0;
  float toValue = 0;
  // Position tweens move the local position.
  bool useLocal = false;
  // Pivot and axis of a Rotation tween; pointT, when set, is the pivot instead of point.
  engine::Vector3 point;
  engine::Ref<engine::Transform> pointT;
  engine::Vector3 axis{0, 0, 1};
  engine::Vector3 fromPoint, toPoint;
  engine::Color fromColour = engine::Color::White();
  engine::Color toColour = engine::Color::White();

  // Called with the object at the end of every pass. Not copied with the object.
  engine::Transient<OnTweenFinished> finishCallback;

  // --- factories: the tween of that kind on the target's object, found or added, configured ---
  // The float kinds share their forms: one callable per kind, called as Tween::ScaleX(target, ...).
  template <TweenType kType>
  struct PositionFactory {
    Tween* operator()(engine::Transform* target, TweenStyle style, float from, float to, float duration,
                      bool transformLocal, LoopType loop) const {
      Tween* t = Floats(target, kType, style, from, to, duration, loop);
      if (t) t->useLocal = transformLocal;
      return t;
    }
  };
  template <TweenType kType>
  struct FloatFactory {
    Tween* operator()(engine::Transform* target, TweenStyle style, float from, float to, float duration,
                      LoopType loop) const {
      return Floats(target, kType, style, from, to, duration, loop);
    }
  };
  // The rect kinds play once.
  template <TweenType kType>
  struct RectFactory {
    Tween* operator()(engine::RectTransform* target, TweenStyle style, float from, float to, float duration) const {
      return Floats(target, kType, style, from, to, duration, LoopType::None);
    }
  };
  static constexpr PositionFactory<TweenType::PositionX> PositionX{};
  static constexpr PositionFactory<TweenType::PositionY> PositionY{};
  static constexpr PositionFactory<TweenType::PositionZ> PositionZ{};
  static constexpr FloatFactory<TweenType::ScaleX> ScaleX{};
  static constexpr FloatFactory<TweenType::ScaleY> ScaleY{};
  static constexpr FloatFactory<TweenType::ScaleZ> ScaleZ{};
  static constexpr FloatFactory<TweenType::RotateX> RotateX{};
  static constexpr FloatFactory<TweenType::RotateY> RotateY{};
  static constexpr FloatFactory<TweenType::RotateZ> RotateZ{};
  static constexpr RectFactory<TweenType::PivotX> PivotX{};
  static constexpr RectFactory<TweenType::PivotY> PivotY{};
  static constexpr RectFactory<TweenType::RectTransformWidth> RectTransformWidth{};
  static constexpr RectFactory<TweenType::RectTransformHeight> RectTransformHeight{};

  static Tween* RotateAround(engine::Transform* target, TweenStyle style, engine::Vector3 point, engine::Vector3 axis,
                             float angle, float duration, LoopType loop);
  static Tween* RotateAround(engine::Transform* target, TweenStyle style, engine::Transform* point,
                             engine::Vector3 axis, float angle, float duration, LoopType loop);
  static Tween* Colour(engine::Graphic* target, TweenStyle style, engine::Color from, engine::Color to, float duration,
                       LoopType loop);
  static Tween* CanvasGroupAlpha(engine::CanvasGroup* target, TweenStyle style, float from, float to, float duration);

  // On a Rotation tween: the object's RotationPoint tween, found or added, moving this pivot.
  // Null on any other kind.
  Tween* TweenRotationPoint(TweenStyle style, engine::Vector3 fromPoint, engine::Vector3 toPoint, float duration,
                            LoopType loop);
  Tween* SetFinishCallback(OnTweenFinished callback);
  Tween* SetUseRectTransform(bool value);
  Tween* SetAnimationCurve(engine::AnimationCurve curve);
  engine::Vector3 Point() const { return point; }
  void SetPoint(engine::Vector3 value) { point = value; }
  float FromValue() const { return fromValue; }
  float ToValue() const { return toValue; }
  double StartTime() const { return run_.startTime; }
  double EndTime() const { return run_.endTime; }
  bool IsDestroyed() const { return run_.isDestroyed; }

  // Milliseconds since 1970-01-01 UTC on the wall clock (the run's own in a simulated run).
  static double SystemTimeInMilliseconds();

  // The object's first tween of the kind that is not on its way out; null when none.
  static Tween* GetTween(engine::GameObject* object, TweenType type);
  static void RemoveTween(engine::GameObject* object, TweenType type);
  static void RemoveAllTweens(engine::GameObject* object);
  // Marked removed at once, gone at the end of the frame.
  void DestroyTween();

 protected:
  void Start() override;
  void Update() override;
  // A tween moves every frame until it is removed.
  double SecondsUntilDue() const override { return run_.isDestroyed ? engine::Time::kNever : 0; }

 private:
  static Tween* FindOrAdd(engine::GameObject* object, TweenType type);
  // The object's tween of the kind, found or added, set up for one pass between from and to, kept
  // in the two fields of that kind of value.
  template <class V>
  static Tween* Between(engine::GameObject* object, TweenType type, V Tween::*fromField, V Tween::*toField,
                        TweenStyle style, V from, V to, float duration, LoopType loop);
  static Tween* Floats(engine::Transform* target, TweenType type, TweenStyle style, float from, float to,
                       float duration, LoopType loop);
  static Tween* Turn(engine::Transform* target, TweenStyle style, engine::Vector3 axis, float angle, float duration,
                     LoopType loop);
  void SetTimes(double now);
  float GetLerpT(double now) const;
  void Apply(float k);
  void SetToValue();
  void Reset();
  // Puts the property at one end of the pass: the value, pivot or colour of that end.
  void SetEnd(float value, engine::Vector3 endPoint, engine::Color colour);
  void Reverse();
  void WriteFloat(float value);
  // Turns the object about the pivot and axis by degrees.
  void TurnBy(float degrees);
  engine::RectTransform* Rect() const { return engine::AsRectTransform(transform()); }

  struct RunState {
    double startTime = 0;
    double endTime = 0;
    bool isDestroyed = false;
    // The running angle of a Rotation tween, between its start and end values: what the object
    // has turned so far in the current pass.
    float angleSoFar = 0;
  };
  // Run state: a copy starts its own pass.
  engine::Transient<RunState> run_;
};

}  // namespace Vellum
