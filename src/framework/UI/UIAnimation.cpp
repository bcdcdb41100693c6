// The tween's run: start (with delay), the per-frame step, easing, writing the property, loops and
// the finish with its removal.
#include "framework/UI/UIAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Tamsk {

namespace {
// Frame times are sums of deltas; without a little slack a run of 0.5 s could end a frame late.
constexpr double kTimeSlack = 1e-6;

bool NeedsRectTransform(UIAnimationBase::Type type) {
  // Scale and rotation live on the rect transform in this engine, so they need one too.
  return type != UIAnimationBase::Type::Color && type != UIAnimationBase::Type::Alpha;
}
}  // namespace

const char* UIAnimationBase::TypeName(Type type) {
  switch (type) {
    case Type::PositionX: return "PositionX";
    case Type::PositionY: return "PositionY";
    case Type::ScaleX: return "ScaleX";
    case Type::ScaleY: return "ScaleY";
    case Type::RotationZ: return "RotationZ";
    case Type::Width: return "Width";
    case Type::Height: return "Height";
    case Type::Color: return "Color";
    case Type::Alpha: return "Alpha";
  }
  return "Unknown";
}

void UIAnimationBase::AddOnAnimationFinished(AnimationFinished step) {
  if (!step) return;
  if (!OnAnimationFinished) {
    OnAnimationFinished = std::move(step);
    return;
  }
  OnAnimationFinished = [first = std::move(*OnAnimationFinished), second = std::move(step)](engine::GameObject* o) {
    first(o);
    second(o);
  };
}

void UIAnimationBase::Start() {
  if (playOnStart) Play();
}

void UIAnimationBase::Play() {
  // A tween on its way out must not start again: it would add a canvas group nobody removes.
  if (run_.isDestroyed) return;
  Init();
  if (!Check()) return;
  if (useCurrentFrom) SetFromValue();
  if (startOnFirstFrame) ApplyProgress(GetLerpT(0));
  if (startDelay > 0) {
    StartRoutine(DelayedStart(startDelay));
  } else {
    BeginRun();
  }
}

void UIAnimationBase::BeginRun() {
  run_.elapsedTime = 0;
  run_.isPlaying = true;
}

engine::Routine UIAnimationBase::DelayedStart(float delay) {
  co_await engine::WaitForSeconds(delay);
  BeginRun();
}

void UIAnimationBase::Init() {
  run_.rectT = nullptr;
  run_.graphic = nullptr;
  run_.canvasGroup = nullptr;
  switch (type) {
    case Type::Color: run_.graphic = GetComponent<engine::Graphic>(); break;
    case Type::Alpha: EnsureCanvasGroup(); break;
    default: run_.rectT = engine::AsRectTransform(transform()); break;
  }
}

void UIAnimationBase::EnsureCanvasGroup() {
  run_.canvasGroup = GetComponent<engine::CanvasGroup>();
  if (run_.canvasGroup || !gameObject()) return;
  auto* added = gameObject()->AddComponent<engine::CanvasGroup>();
  // Only the fade is wanted: the element underneath stays tappable.
  added->blocksRaycasts = false;
  run_.canvasGroup = added;
  run_.addedGroup = added;
}

bool UIAnimationBase::Check() const {
  const char* missing = nullptr;
  if (type == Type::Color && !run_.graphic) missing = "Graphic";
  else if (type == Type::Alpha && !run_.canvasGroup) missing = "CanvasGroup";
  else if (NeedsRectTransform(type) && !run_.rectT) missing = "RectTransform";
  if (!missing) return true;
  engine::Log::Error(std::string("[UIAnimation] Cannot play ") + TypeName(type) + " on object \"" + name() +
                     "\": it has no " + missing);
  return false;
}

float UIAnimationBase::CurrentValue() const {
  switch (type) {
    case Type::PositionX: return run_.rectT->anchoredPosition().x;
    case Type::PositionY: return run_.rectT->anchoredPosition().y;
    case Type::ScaleX: return run_.rectT->localScale().x;
    case Type::ScaleY: return run_.rectT->localScale().y;
    case Type::RotationZ: return run_.rectT->localRotation();
    case Type::Width: return run_.rectT->sizeDelta().x;
    case Type::Height: return run_.rectT->sizeDelta().y;
    case Type::Alpha: return run_.canvasGroup->alpha;
    case Type::Color: break;
  }
  return 0;
}

void UIAnimationBase::SetFromValue() {
  if (type == Type::Color) fromColor = run_.graphic->color();
  else fromValue = CurrentValue();
}

float UIAnimationBase::GetLerpT(double elapsed) const {
  // Zero, negative (and unset) durations jump straight to the end instead of dividing by them.
  if (!(duration > 0) || !(elapsed < duration - kTimeSlack)) return 1;
  return static_cast<float>(std::max(elapsed, 0.0) / duration);
}

float UIAnimationBase::Ease(float p) {
  switch (style) {
    case Style::EaseIn: return p * p * p;
    case Style::EaseOut: {
      float q = 1 - p;
      return 1 - q * q * q;
    }
    case Style::Custom:
      if (!animationCurve.Empty()) return animationCurve.Evaluate(p);
      if (!run_.curveWarned) {
        run_.curveWarned = true;
        engine::Log::Warning(std::string("[UIAnimation] ") + TypeName(type) + " on object \"" + name() +
                             "\" has style Custom without a curve; animating linearly");
      }
      return p;
    case Style::Linear: break;
  }
  return p;
}

void UIAnimationBase::ApplyProgress(float p) {
  float factor = Ease(p);
  if (type == Type::Color) {
    if (!run_.graphic) return;  // the graphic was destroyed under a running tween
    run_.graphic->SetColor(engine::Color::Lerp(fromColor, toColor, std::clamp(factor, 0.0f, 1.0f)));
    return;
  }
  SetValue(fromValue + (toValue - fromValue) * factor);
}

void UIAnimationBase::SetValue(float value) {
  if (type == Type::Alpha) {
    // A group removed by the tween that added it (say, one that ended this frame) is replaced.
    if (!run_.canvasGroup) EnsureCanvasGroup();
    if (!run_.canvasGroup) return;
    // Groups multiply down the tree, so an overshoot outside 0..1 would give wrong (even
    // negative) opacity below; the curve still carries the value past its end within that range.
    run_.canvasGroup->alpha = std::clamp(value, 0.0f, 1.0f);
    return;
  }
  engine::RectTransform* rt = run_.rectT.Get();
  if (!rt) return;
  engine::Vector2 v;
  switch (type) {
    case Type::PositionX: v = rt->anchoredPosition(); v.x = value; rt->SetAnchoredPosition(v); break;
    case Type::PositionY: v = rt->anchoredPosition(); v.y = value; rt->SetAnchoredPosition(v); break;
    case Type::ScaleX: v = rt->localScale(); v.x = value; rt->SetLocalScale(v); break;
    case Type::ScaleY: v = rt->localScale(); v.y = value; rt->SetLocalScale(v); break;
    case Type::RotationZ: rt->SetLocalRotation(value); break;
    case Type::Width: v = rt->sizeDelta(); v.x = value; rt->SetSizeDelta(v); break;
    case Type::Height: v = rt->sizeDelta(); v.y = value; rt->SetSizeDelta(v); break;
    case Type::Color:
    case Type::Alpha: break;
  }
}

double UIAnimationBase::SecondsUntilDue() const {
  if (!run_.isPlaying) return engine::Time::kNever;
  // A looping tween has no end to reach and calls nothing back, so under a canvas group at alpha
  // 0 (a screen hidden behind another) it can wait for a frame that something else brings. An
  // alpha tween is always due: what it fades may be what hides it.
  if (loopType != LoopType::None && type != Type::Alpha && engine::CanvasGroup::EffectiveAlpha(gameObject()) <= 0) {
    return engine::Time::kNever;
  }
  return 0;
}

void UIAnimationBase::Update() {
  if (!run_.isPlaying) return;
  run_.elapsedTime += engine::Time::DeltaTime();
  float p = GetLerpT(run_.elapsedTime);
  ApplyProgress(p);
  if (p < 1) return;

  // The run ended on the exact end value; what comes next depends on the loop.
  run_.isPlaying = false;
  if (loopType != LoopType::None) {
    if (loopType == LoopType::Reverse) {
      useCurrentFrom = false;
      std::swap(fromValue, toValue);
      std::swap(fromColor, toColor);
    }
    Play();
    return;
  }
  if (destroyOnFinish) DestroyAnimation();
  if (OnAnimationFinished) {
    // A copy: the callback may replace this tween's callback while it runs.
    AnimationFinished finished = OnAnimationFinished;
    finished(gameObject());
  }
}

void UIAnimationBase::DestroyAnimation() {
  if (run_.isDestroyed) return;
  run_.isDestroyed = true;
  run_.isPlaying = false;
  StopAllRoutines();  // a pending delayed start dies with the tween
  engine::Destroy(this);
  // Only the group this tween added goes with it; one the element had, or got since, stays.
  if (engine::CanvasGroup* group = run_.addedGroup.Get()) engine::Destroy(group);
}

template class BasicUIAnimation<FrameworkTweenTag>;

}  // namespace Tamsk
