// The tween component: animates one property of a UI element (position, scale, rotation, size,
// colour or alpha) from a start to an end value, with an easing style, a start delay and a loop.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextGraphic.h"

namespace Tamsk {

struct FrameworkTweenTag;

// Everything a tween does on its own element. The per-copy statics (factories, lookups by id)
// live in BasicUIAnimation, so the framework's and the game's tweens never find each other.
class UIAnimationBase : public engine::Component {
 public:
  enum class Type { PositionX = 0, PositionY = 1, ScaleX = 2, ScaleY = 3, RotationZ = 4, Width = 5, Height = 6,
                    Color = 7, Alpha = 8 };
  enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
  enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };
  using AnimationFinished = std::function<void(engine::GameObject*)>;

  // Settings: scene data for placed tweens, set by code after a factory call.
  std::string id;
  Type type = Type::PositionX;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  float duration = 0;
  float startDelay = 0;
  bool startOnFirstFrame = false;
  bool useCurrentFrom = false;
  bool playOnStart = false;
  engine::AnimationCurve animationCurve;

  // Start and end: the floats for every type but Color, the colours for Color.
  float fromValue = 0;
  float toValue = 0;
  engine::Color fromColor = engine::Color::White();
  engine::Color toColor = engine::Color::White();
  // Factories set it, so code-made tweens do not pile up on an element. A copy is not code-made.
  engine::Transient<bool> destroyOnFinish;

  // Raised with the tween's object when a run that does not loop ends. Not copied with the object.
  engine::Transient<AnimationFinished> OnAnimationFinished;
  // Chains a step after whatever the callback already does.
  void AddOnAnimationFinished(AnimationFinished step);

  void Play();
  // The property keeps its value; no callback. A pending delayed start still happens.
  void Stop() { run_.isPlaying = false; }
  bool IsPlaying() const { return run_.isPlaying; }
  float ElapsedTime() const { return static_cast<float>(run_.elapsedTime); }
  // Marked for removal: factories no longer reuse it.
  bool IsDestroyed() const { return run_.isDestroyed; }
  // This tween added the element's canvas group itself (it is removed with the tween).
  bool CanvasGroupAdded() const { return static_cast<bool>(run_.addedGroup); }

  static const char* TypeName(Type type);

 protected:
  UIAnimationBase() = default;

  void Start() override;
  void Update() override;
  // Due every frame while it plays, but for a looping one no one can see; a delayed start waits
  // in a routine.
  double SecondsUntilDue() const override;

  // Marks the tween removed, asks the engine to destroy it, and takes its added canvas group along.
  void DestroyAnimation();

 private:
  void Init();
  bool Check() const;
  void SetFromValue();
  float GetLerpT(double elapsed) const;
  float Ease(float p);
  void ApplyProgress(float p);
  void SetValue(float value);
  float CurrentValue() const;
  void EnsureCanvasGroup();
  void BeginRun();
  engine::Routine DelayedStart(float delay);

  struct RunState {
    double elapsedTime = 0;
    bool isPlaying = false;
    bool isDestroyed = false;
    bool curveWarned = false;
    engine::Ref<engine::RectTransform> rectT;
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::CanvasGroup> addedGroup;
  };
  // A copy keeps the settings and values; run state stays behind.
  engine::Transient<RunState> run_;
};

// One copy of the tween type. Tag keeps each copy's instances to itself.
template <class Tag>
class BasicUIAnimation final : public UIAnimationBase {
  ENGINE_COMPONENT(BasicUIAnimation)

 public:
  BasicUIAnimation() = default;

  // The statics look only at the target's own components, in order, never at its children.
  static void PlayAllById(engine::GameObject* target, const std::string& animId) {
    for (BasicUIAnimation* a : Own(target)) {
      if (a->id == animId) a->Play();
    }
  }
  static void StopAllById(engine::GameObject* target, const std::string& animId) {
    for (BasicUIAnimation* a : Own(target)) {
      if (a->id == animId) a->Stop();
    }
  }
  // Tweens marked removed count here.
  static BasicUIAnimation* GetAnimation(engine::GameObject* target, Type animType) {
    for (BasicUIAnimation* a : Own(target)) {
      if (a->type == animType) return a;
    }
    return nullptr;
  }
  static std::vector<BasicUIAnimation*> GetAnimationsById(engine::GameObject* target, const std::string& animId) {
    std::vector<BasicUIAnimation*> out;
    for (BasicUIAnimation* a : Own(target)) {
      if (a->id == animId) out.push_back(a);
    }
    return out;
  }
  static void DestroyAllAnimations(engine::GameObject* target) {
    for (BasicUIAnimation* a : Own(target)) a->DestroyAnimation();
  }

  // Factories: find or add the element's tween of the type, set it up, and return it unstarted.
  // Forms without a start value take it from the property when the tween is played.
  // The rect properties share one pair of forms: (element, to, duration) and (element, from, to,
  // duration), called as UIAnimation::PositionX(rt, to, dur) like any other factory.
  template <Type kType>
  struct RectFactory {
    BasicUIAnimation* operator()(engine::RectTransform* rt, float to, float dur) const {
      return Make(rt, kType, nullptr, to, dur);
    }
    BasicUIAnimation* operator()(engine::RectTransform* rt, float from, float to, float dur) const {
      return Make(rt, kType, &from, to, dur);
    }
  };
  static constexpr RectFactory<Type::PositionX> PositionX{};
  static constexpr RectFactory<Type::PositionY> PositionY{};
  static constexpr RectFactory<Type::ScaleX> ScaleX{};
  static constexpr RectFactory<Type::ScaleY> ScaleY{};
  static constexpr RectFactory<Type::RotationZ> RotationZ{};
  static constexpr RectFactory<Type::Width> Width{};
  static constexpr RectFactory<Type::Height> Height{};
  static BasicUIAnimation* Alpha(engine::GameObject* target, float to, float dur) {
    return Setup(GetUIAnimation(target, Type::Alpha), nullptr, to, dur);
  }
  static BasicUIAnimation* Alpha(engine::GameObject* target, float from, float to, float dur) {
    return Setup(GetUIAnimation(target, Type::Alpha), &from, to, dur);
  }
  static BasicUIAnimation* Color(engine::Graphic* graphic, const engine::Color& to, float dur) {
    return Setup(GetUIAnimation(graphic ? graphic->gameObject() : nullptr, Type::Color), nullptr, to, dur);
  }
  static BasicUIAnimation* Color(engine::Graphic* graphic, const engine::Color& from, const engine::Color& to,
                                 float dur) {
    return Setup(GetUIAnimation(graphic ? graphic->gameObject() : nullptr, Type::Color), &from, to, dur);
  }

  // Fades the text out over half the duration, swaps in the new text, and fades it back in over
  // the other half. The fade-in is chained after any callback a reused colour tween carries.
  static BasicUIAnimation* SwapText(engine::TextGraphic* textElement, const std::string& newText, float dur)
    requires std::is_same_v<Tag, FrameworkTweenTag>
  {
    if (!textElement) return nullptr;
    const engine::Color shown = textElement->color().WithAlpha(1);
    const engine::Color hidden = textElement->color().WithAlpha(0);
    BasicUIAnimation* fadeOut = Color(textElement, shown, hidden, dur / 2);
    fadeOut->style = Style::EaseOut;
    // The element may be gone by the time the fade-out ends.
    engine::Ref<engine::TextGraphic> target = textElement;
    fadeOut->AddOnAnimationFinished([target, newText, shown, hidden, dur](engine::GameObject*) {
      engine::TextGraphic* t = target.Get();
      if (!t) return;
      t->text = newText;
      BasicUIAnimation* fadeIn = Color(t, hidden, shown, dur / 2);
      fadeIn->style = Style::EaseOut;
      fadeIn->Play();
    });
    fadeOut->Play();
    return fadeOut;
  }

 private:
  // A snapshot, so playing or removing (which may add or drop components) cannot upset the walk.
  static std::vector<BasicUIAnimation*> Own(engine::GameObject* target) {
    std::vector<BasicUIAnimation*> out;
    if (target) target->GetComponents(out);
    return out;
  }
  // The first live tween of the type is reused as it stands, still running at its old elapsed time.
  static BasicUIAnimation* GetUIAnimation(engine::GameObject* target, Type animType) {
    if (!target) return nullptr;
    for (BasicUIAnimation* a : Own(target)) {
      if (!a->IsDestroyed() && a->type == animType) return a;
    }
    auto* added = target->AddComponent<BasicUIAnimation>();
    added->type = animType;
    return added;
  }
  static BasicUIAnimation* Make(engine::RectTransform* rt, Type animType, const float* from, float to, float dur) {
    return Setup(GetUIAnimation(rt ? rt->gameObject() : nullptr, animType), from, to, dur);
  }
  // The values are the colours for a colour tween, the floats for every other.
  template <class V>
  static BasicUIAnimation* Setup(BasicUIAnimation* a, std::type_identity_t<const V*> from, const V& to, float dur) {
    if (!a) return nullptr;
    a->duration = dur;
    a->destroyOnFinish = true;
    a->useCurrentFrom = from == nullptr;
    if constexpr (std::is_same_v<V, engine::Color>) {
      if (from) a->fromColor = *from;
      a->toColor = to;
    } else {
      if (from) a->fromValue = *from;
      a->toValue = to;
    }
    return a;
  }
};

struct FrameworkTweenTag {};
// The framework's tween: screens, popups, the toggle slider, the framework's lists and spawner.
using UIAnimation = BasicUIAnimation<FrameworkTweenTag>;
extern template class BasicUIAnimation<FrameworkTweenTag>;

}  // namespace Tamsk
