// One full-page screen with an id: shows and hides itself with a fade or a horizontal swipe and
// runs the game's screen hooks. The screen manager decides which screen shows.
#pragma once

#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/SceneAction.h"
#include "framework/Screen/AdjustRectTransformForSafeArea.h"
#include "framework/UI/UIAnimation.h"

namespace Tamsk {

class Screen : public AdjustRectTransformForSafeArea {
  ENGINE_COMPONENT(Screen)

 public:
  // Scene-configured handlers run every time a transition runs.
  using OnTransitionEvent = engine::SceneAction<>;

  struct TransitionInfo {
    enum class Type { Fade = 0, Swipe = 1 };

    bool animate = false;  // false: the visibility switches at once
    Type animationType = Type::Fade;
    float animationDuration = 0;
    UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
    engine::AnimationCurve animationCurve;  // used by the Custom style
    OnTransitionEvent onTransition;
  };

  Screen() = default;

  bool showAdsBanner = false;
  std::string id;
  TransitionInfo showTransition;
  TransitionInfo hideTransition;
  // The screen's analytics reporter, when its object carries one; the hooks fill and read it.
  engine::Ref<engine::Component> _analyticScreen;

  const std::string& Id() const { return id; }
  // From a hide until the next show, also while the hide's transition still shows the screen: a
  // screen on its way out is not the screen on top.
  bool IsHiding() const { return hiding_; }

  virtual void Initialize();
  virtual void Show(bool back, bool immediate);
  virtual void Hide(bool back, bool immediate);
  virtual void OnShowing();
  virtual void OnHiding() {}

 private:
  void Transition(TransitionInfo& info, bool back, bool immediate, bool show);
  void FadeAnimation(const TransitionInfo& info, float duration, bool show);
  void SwipeAnimation(const TransitionInfo& info, float duration, bool back, bool show);
  // Applies the transition's easing and the end step, then plays the tween at once.
  void PlayTransitionTween(UIAnimation* anim, const TransitionInfo& info, bool show);
  void SetAdsBanner(bool isVisible);
  void SetVisibility(bool isVisible);

  bool hiding_ = false;
};

}  // namespace Tamsk
