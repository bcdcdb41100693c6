// The tween component on the simulated clock (60 frames a second): timing, durations, easing,
// factory reuse, loops, start delays, curves, the added canvas group and finish callbacks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "framework/UI/UIAnimation.h"
#include "framework/UI/UIAnimationBehaviour.h"
#include "support/EngineFixture.h"

using engine::Color;
using engine::GameObject;
using engine::LogLevel;
using engine::RectTransform;
using Tamsk::UIAnimation;
using Type = Tamsk::UIAnimation::Type;
using Style = Tamsk::UIAnimation::Style;
using LoopType = Tamsk::UIAnimation::LoopType;

namespace {

// A plain coloured quad: all a colour tween needs of a graphic.
struct Swatch : engine::Graphic {
  ENGINE_COMPONENT(Swatch)
};

// Expected values follow from the frame count: 15 frames are 0.25 s, half of a 0.5 s run. The log
// is captured from before the first factory call.
class UIAnimationTest : public testing_support::EngineTest {
 protected:
  // The position is set to 0 so that a tween which starts from the current value has a known
  // start. Tests that loop over cases get a fresh object for each case.
  RectTransform* Element(const std::string& name = "element") {
    GameObject* o = engine::CreateUIObject(name);
    auto* rt = dynamic_cast<RectTransform*>(o->transform());
    rt->SetAnchoredPosition({0, 0});
    return rt;
  }
  static float X(RectTransform* rt) { return rt->anchoredPosition().x; }
  // Factory calls reuse a tween of the same type and finished factory tweens remove themselves, so
  // the number of components left tells a reuse (still 1) from a second tween, and a removal (0)
  // from a tween that only stopped.
  static int TweenCount(GameObject* o) {
    std::vector<UIAnimation*> all;
    o->GetComponents(all);
    return static_cast<int>(all.size());
  }
  // Rises to 1.5 halfway and settles on 1 at the end.
  static engine::AnimationCurve Overshoot() {
    // Each key is a time, a value and two tangents. The flat tangents make the middle key the
    // peak, so halfway a run from 0 to 100 stands at 150.
    return engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
  }
  engine::LogCapture log;
};

TEST_F(UIAnimationTest, RunKeepsOldValueUntilFirstStepAndEndsExactlyAtDuration) {
  RectTransform* rt = Element();
  rt->SetAnchoredPosition({0, 7});
  // The Ref turns false once the tween is removed, so the test can ask after the end without
  // touching a component that is gone. A raw pointer would not allow this.
  engine::Ref<UIAnimation> tween = UIAnimation::PositionX(rt, 100, 0.5f);
  tween->Play();
  EXPECT_TRUE(tween->IsPlaying());
  EXPECT_FLOAT_EQ(X(rt), 0);  // nothing moves before the first frame step
  Frames(15);
  EXPECT_NEAR(X(rt), 50, 1e-3);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 7);  // the other coordinate is kept
  Frames(14);
  EXPECT_TRUE(tween->IsPlaying());
  Frames(1);  // 0.5 s: the exact end value, and the factory's tween removed itself
  EXPECT_FLOAT_EQ(X(rt), 100);
  EXPECT_FALSE(tween);
  EXPECT_EQ(TweenCount(rt->gameObject()), 0);
}

TEST_F(UIAnimationTest, ZeroAndNegativeDurationsJumpToTheEnd) {
  struct Case {
    float duration;
    bool startOnFirstFrame;
  };
  for (Case c : {Case{0, false}, Case{0, true}, Case{-1, false}, Case{-1, true}}) {
    SCOPED_TRACE(testing::Message() << "duration " << c.duration << " startOnFirstFrame " << c.startOnFirstFrame);
    RectTransform* rt = Element();
    int finished = 0;
    engine::Ref<UIAnimation> tween = UIAnimation::Width(rt, 10, 300, c.duration);
    tween->startOnFirstFrame = c.startOnFirstFrame;
    tween->OnAnimationFinished = [&](GameObject*) { ++finished; };
    tween->Play();
    // The element is 100 wide when made. Without startOnFirstFrame, Play writes nothing and that
    // width stays. With it Play writes at once, and as a run without length is already at its end,
    // the value is 300 and not the start of 10.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, c.startOnFirstFrame ? 300 : 100);
    Frames(1);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 300);
    EXPECT_FALSE(tween);  // finished and removed in that first step
    EXPECT_EQ(finished, 1);
    // Elapsed time divided by a duration of 0 gives NaN or infinity, so a run without length must
    // not get its progress that way.
    EXPECT_TRUE(std::isfinite(rt->sizeDelta().x));
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(UIAnimationTest, StylesShapeTheProgress) {
  struct Case {
    Style style;
    float atHalf;
  };
  // EaseIn is the cube of the progress and EaseOut its mirror image: at half time 0.5 cubed is
  // 0.125, which gives 12.5, and 1 - 0.125 gives 87.5. The number 9, cast to a style, is expected
  // to move linearly.
  for (Case c : {Case{Style::Linear, 50}, Case{Style::EaseIn, 12.5f}, Case{Style::EaseOut, 87.5f},
                 Case{static_cast<Style>(9), 50}}) {
    RectTransform* rt = Element();
    UIAnimation* tween = UIAnimation::PositionX(rt, 0, 100, 1);
    tween->style = c.style;
    tween->Play();
    Frames(30);
    EXPECT_NEAR(X(rt), c.atHalf, 1e-3) << "style " << static_cast<int>(c.style);
  }
}

TEST_F(UIAnimationTest, CustomCurveOvershootsValuesButNotColour) {
  RectTransform* rt = Element();
  auto* swatch = rt->gameObject()->AddComponent<Swatch>();
  // With a group already in place the alpha tween adds none of its own, so the group is still
  // there to read after the tween has ended and removed itself.
  auto* group = rt->gameObject()->AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  UIAnimation* move = UIAnimation::PositionY(rt, 0, 100, 1);
  UIAnimation* scale = UIAnimation::ScaleX(rt, 1, 2, 1);
  // The end of 0.5 leaves room for the overshoot: 1.5 times 0.5 is 0.75, still inside 0 to 1, so
  // the clamp on alpha does not hide it.
  UIAnimation* fadeIn = UIAnimation::Alpha(rt->gameObject(), 0, 0.5f, 1);
  UIAnimation* tint = UIAnimation::Color(swatch, Color(0, 0, 0, 0), Color(1, 0.5f, 0, 1), 1);
  for (UIAnimation* t : {move, scale, fadeIn, tint}) {
    t->style = Style::Custom;
    t->animationCurve = Overshoot();
    t->Play();
  }
  Frames(30);
  EXPECT_NEAR(rt->anchoredPosition().y, 150, 1e-3);
  EXPECT_NEAR(rt->localScale().x, 2.5f, 1e-4);
  EXPECT_NEAR(group->alpha, 0.75f, 1e-4);
  EXPECT_EQ(swatch->color(), Color(1, 0.5f, 0, 1));  // held at the end colour, never past it
  Frames(30);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 100);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(UIAnimationTest, AlphaOvershootStaysInsideTheGroupRange) {
  RectTransform* rt = Element();
  auto* group = rt->gameObject()->AddComponent<engine::CanvasGroup>();
  UIAnimation* fade = UIAnimation::Alpha(rt->gameObject(), 1, 0, 1);
  fade->style = Style::Custom;
  fade->animationCurve = Overshoot();  // would reach -0.5 halfway
  fade->Play();
  Frames(30);
  EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(UIAnimationTest, CustomWithoutCurveAnimatesLinearlyWithOneWarningPerTween) {
  RectTransform* a = Element("a");
  RectTransform* b = Element("b");
  for (RectTransform* rt : {a, b}) {
    UIAnimation* tween = UIAnimation::PositionX(rt, 0, 100, 1);
    tween->style = Style::Custom;
    if (rt == b) tween->animationCurve = engine::AnimationCurve(std::vector<engine::Keyframe>{});  // a curve with no keys is none
    // Looping keeps the tweens alive past their 1 s, so that a warning given once per cycle would
    // show up as more than two.
    tween->loopType = LoopType::Repeat;
    tween->Play();
  }
  Frames(30);
  EXPECT_NEAR(X(a), 50, 1e-3);
  EXPECT_NEAR(X(b), 50, 1e-3);
  Frames(100);  // several cycles, still one warning each
  EXPECT_EQ(log.Count(LogLevel::Warning, "[UIAnimation]"), 2);
  EXPECT_EQ(log.Count(LogLevel::Warning, "\"a\""), 1);
}

TEST_F(UIAnimationTest, SecondFactoryCallReusesTheRunningTweenUntilPlayRestartsIt) {
  RectTransform* rt = Element();
  UIAnimation* first = UIAnimation::PositionX(rt, 100, 1);
  first->style = Style::EaseIn;
  first->Play();
  Frames(30);
  float atHalf = X(rt);
  // The factory only swaps the end value here. The start of 0 taken by the first Play and the
  // elapsed time stay, which is why the element can jump when the end changes in mid-run: the same
  // progress now counts towards 200.
  UIAnimation* second = UIAnimation::PositionX(rt, 200, 1);
  EXPECT_EQ(second, first);
  EXPECT_EQ(TweenCount(rt->gameObject()), 1);
  EXPECT_NEAR(second->ElapsedTime(), 0.5f, 1e-4);  // still running at its old time...
  EXPECT_TRUE(second->IsPlaying());
  EXPECT_EQ(second->style, Style::EaseIn);  // ...with its old settings
  Frames(1);
  // 31 frames into the 1 s run p is about 0.517 and its cube about 0.138, so the element stands
  // near 27.6.
  float p = 31.0f / 60;
  EXPECT_NEAR(X(rt), 200 * p * p * p, 1e-3);  // ...towards the new end
  float before = X(rt);
  second->style = Style::Linear;
  second->Play();  // restart at 0 from the current value
  EXPECT_FLOAT_EQ(second->ElapsedTime(), 0);
  Frames(30);
  EXPECT_NEAR(X(rt), before + (200 - before) * 0.5f, 1e-3);
  EXPECT_GT(before, atHalf);

  // Another type on the same element is a tween of its own; an explicit start turns off the
  // current-value start.
  UIAnimation* scale = UIAnimation::ScaleY(rt, 3, 1);
  EXPECT_NE(scale, first);
  EXPECT_TRUE(scale->useCurrentFrom);
  EXPECT_EQ(UIAnimation::ScaleY(rt, 0, 3, 1), scale);
  EXPECT_FALSE(scale->useCurrentFrom);
  EXPECT_TRUE(scale->destroyOnFinish);
}

TEST_F(UIAnimationTest, WidthAndHeightStartFromTheCurrentSize) {
  RectTransform* rt = Element();
  rt->SetSizeDelta({40, 80});
  UIAnimation::Width(rt, 140, 1)->Play();
  UIAnimation::Height(rt, 0, 1)->Play();
  Frames(30);
  EXPECT_NEAR(rt->sizeDelta().x, 90, 1e-3);
  EXPECT_NEAR(rt->sizeDelta().y, 40, 1e-3);
}

TEST_F(UIAnimationTest, LoopTable) {
  struct Case {
    const char* name;
    LoopType loop;
    bool explicitStart;
    float at45, at60, at75;  // frames: 0.75 s, 1 s, 1.25 s of a 0.5 s run from 0 to 100
  };
  // A repeat from the current value reads its start again for each cycle. After the first run that
  // is 100, so it goes from 100 to 100 and stands still. A reverse run goes back over the same way
  // instead, so at 45 frames it is halfway back and at 60 it is at 0.
  std::vector<Case> cases = {
      {"none ends at the end", LoopType::None, true, 100, 100, 100},
      {"repeat jumps back to an explicit start", LoopType::Repeat, true, 50, 100, 50},
      {"repeat from the current value stays at the end", LoopType::Repeat, false, 100, 100, 100},
      {"reverse alternates", LoopType::Reverse, true, 50, 0, 50},
      {"reverse from the current value alternates too", LoopType::Reverse, false, 50, 0, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = Element();
    int finished = 0;
    engine::Ref<UIAnimation> tween =
        c.explicitStart ? UIAnimation::PositionX(rt, 0, 100, 0.5f) : UIAnimation::PositionX(rt, 100, 0.5f);
    tween->loopType = c.loop;
    tween->OnAnimationFinished = [&](GameObject*) { ++finished; };
    tween->Play();
    Frames(30);
    EXPECT_FLOAT_EQ(X(rt), 100);
    EXPECT_EQ(tween && tween->IsPlaying(), c.loop != LoopType::None);
    Frames(15);
    EXPECT_NEAR(X(rt), c.at45, 1e-3);
    Frames(15);
    EXPECT_NEAR(X(rt), c.at60, 1e-3);
    Frames(15);
    EXPECT_NEAR(X(rt), c.at75, 1e-3);
    if (c.loop == LoopType::None) {
      EXPECT_EQ(finished, 1);
    } else {
      EXPECT_EQ(finished, 0);  // a loop never finishes by itself, and is never removed
      EXPECT_FALSE(tween->IsDestroyed());
      if (c.loop == LoopType::Reverse) {
        // The turn needs both ends stored. Reading the start from the element again would give 100
        // at the turn, and the way back to 0 would be lost.
        EXPECT_FALSE(tween->useCurrentFrom);
      }
      tween->Stop();
      float stoppedAt = X(rt);
      Frames(10);
      EXPECT_FLOAT_EQ(X(rt), stoppedAt);
      EXPECT_EQ(finished, 0);
    }
  }
}

TEST_F(UIAnimationTest, StartDelayAndStopDuringIt) {
  RectTransform* rt = Element();
  UIAnimation* tween = UIAnimation::PositionX(rt, 0, 100, 1);
  tween->startDelay = 0.25f;
  tween->startOnFirstFrame = true;
  rt->SetAnchoredPosition({-30, 0});
  tween->Play();
  EXPECT_FLOAT_EQ(X(rt), 0);  // the start value shows while waiting
  EXPECT_FALSE(tween->IsPlaying());
  Frames(5);
  tween->Stop();  // does not cancel the pending start
  Frames(10);     // 0.25 s: the delay ends after this frame's step
  EXPECT_TRUE(tween->IsPlaying());
  // The delay ends after the step of frame 15, so that frame moves nothing and the run has its
  // first step in frame 16.
  EXPECT_FLOAT_EQ(X(rt), 0);
  Frames(15);
  EXPECT_NEAR(X(rt), 25, 1e-3);

  // A playing tween restarted with a delay goes on with its old run until the delay ends.
  tween->startOnFirstFrame = false;
  // The delay of 15 frames and the old run overlap: it stood at 25 and reaches 35 after 6 frames
  // and 50 after 15, when the elapsed time drops to 0.
  tween->Play();
  Frames(6);
  EXPECT_NEAR(X(rt), 35, 1e-3);
  EXPECT_TRUE(tween->IsPlaying());
  Frames(9);
  EXPECT_NEAR(X(rt), 50, 1e-3);
  EXPECT_FLOAT_EQ(tween->ElapsedTime(), 0);
  Frames(1);
  EXPECT_NEAR(X(rt), 100.0f / 60, 1e-3);  // the new run, from the explicit start
}

TEST_F(UIAnimationTest, PendingDelayedStartIsLostWithDeactivationOrRemoval) {
  RectTransform* a = Element("a");
  RectTransform* b = Element("b");
  UIAnimation* ta = UIAnimation::PositionX(a, 0, 100, 0.5f);
  UIAnimation* tb = UIAnimation::PositionX(b, 0, 100, 0.5f);
  // The delay is 6 frames. Both starts are still waiting when the object is switched off or the
  // tween removed after the first frame.
  for (UIAnimation* t : {ta, tb}) {
    t->startDelay = 0.1f;
    t->Play();
  }
  Frames(1);
  a->gameObject()->SetActive(false);
  UIAnimation::DestroyAllAnimations(b->gameObject());
  Frames(2);
  a->gameObject()->SetActive(true);
  Frames(30);
  // The 30 frames after reactivation are far more than the rest of the delay, so a start that was
  // merely put on hold would have moved the element by now.
  EXPECT_FALSE(ta->IsPlaying());
  EXPECT_FLOAT_EQ(X(a), 0);
  EXPECT_FLOAT_EQ(X(b), 0);
  EXPECT_EQ(TweenCount(b->gameObject()), 0);
}

TEST_F(UIAnimationTest, InactiveObjectHoldsItsRunAndResumes) {
  RectTransform* rt = Element();
  UIAnimation* tween = UIAnimation::PositionX(rt, 0, 100, 1);
  tween->Play();
  Frames(30);
  // Unlike a waiting start, a run that has begun survives deactivation. Its time stands still for
  // these 30 frames, so 15 more take it from 50 to 75.
  rt->gameObject()->SetActive(false);
  Frames(30);
  EXPECT_NEAR(X(rt), 50, 1e-3);
  rt->gameObject()->SetActive(true);
  Frames(15);
  EXPECT_NEAR(X(rt), 75, 1e-3);
}

TEST_F(UIAnimationTest, AlphaTweenAddsAPassThroughCanvasGroupThatGoesWithIt) {
  RectTransform* plain = Element("plain");
  RectTransform* grouped = Element("grouped");
  auto* own = grouped->gameObject()->AddComponent<engine::CanvasGroup>();
  // The two cases differ in who owns the group: one that the tween has added goes when the tween
  // does, and one that was there before is kept with the alpha the fade left, here 0.
  UIAnimation* fadePlain = UIAnimation::Alpha(plain->gameObject(), 1, 0, 0.5f);
  UIAnimation* fadeGrouped = UIAnimation::Alpha(grouped->gameObject(), 1, 0, 0.5f);
  fadePlain->Play();
  fadeGrouped->Play();

  auto* added = plain->gameObject()->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(added, nullptr);
  EXPECT_FALSE(added->blocksRaycasts);
  EXPECT_TRUE(fadePlain->CanvasGroupAdded());
  EXPECT_FALSE(fadeGrouped->CanvasGroupAdded());
  Frames(29);
  EXPECT_LT(engine::CanvasGroup::EffectiveAlpha(plain->gameObject()), 0.05f);
  Frames(2);
  // Faded to 0, but the group went with the tween: fully visible again.
  EXPECT_EQ(plain->gameObject()->GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(plain->gameObject()), 1);
  EXPECT_EQ(grouped->gameObject()->GetComponent<engine::CanvasGroup>(), own);
  EXPECT_FLOAT_EQ(own->alpha, 0);
}

TEST_F(UIAnimationTest, FinishCallbackThatFadesBackInKeepsFading) {
  RectTransform* rt = Element();
  GameObject* o = rt->gameObject();
  UIAnimation* fadeOut = UIAnimation::Alpha(o, 1, 0, 0.5f);
  UIAnimation* fadeIn = nullptr;
  fadeOut->OnAnimationFinished = [&](GameObject* target) {
    EXPECT_EQ(target, o);
    EXPECT_TRUE(fadeOut->IsDestroyed());  // marked before the callback: the factory makes a new one
    fadeIn = UIAnimation::Alpha(target, 0, 1, 0.5f);
    EXPECT_NE(fadeIn, fadeOut);
    // Play then writes alpha 0 inside the callback. Without it the object would be fully visible
    // until the fade-in's first step, since the first tween's group goes away.
    fadeIn->startOnFirstFrame = true;
    fadeIn->Play();
  };
  fadeOut->Play();
  Frames(30);
  ASSERT_NE(fadeIn, nullptr);
  Frames(15);
  // The first tween's group is gone; the second tween fades through a group of its own.
  EXPECT_EQ(TweenCount(o), 1);
  EXPECT_NEAR(engine::CanvasGroup::EffectiveAlpha(o), 0.5f, 1e-3);
  EXPECT_TRUE(fadeIn->CanvasGroupAdded());
  Frames(15);
  EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(o), 1);
  Frames(1);
  EXPECT_EQ(o->GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(UIAnimationTest, FinishCallbackThatDeactivatesTheObjectFreezesItsOtherTweens) {
  RectTransform* rt = Element();
  GameObject* o = rt->gameObject();
  o->AddComponent<engine::CanvasGroup>();
  UIAnimation* move = UIAnimation::PositionX(rt, 0, 100, 1);  // steps before the fade each frame
  UIAnimation* fade = UIAnimation::Alpha(o, 1, 0, 0.25f);
  fade->AddOnAnimationFinished([](GameObject* target) { target->SetActive(false); });
  fade->Play();
  move->Play();
  // In frame 15 the move takes its step to 25 first, then the fade ends and its callback switches
  // the object off.
  Frames(15);
  EXPECT_FALSE(o->activeSelf());
  Frames(30);
  EXPECT_NEAR(X(rt), 25, 1e-3);
  // The fade has removed itself although its callback made the object inactive; only the move is
  // left.
  EXPECT_EQ(TweenCount(o), 1);
  o->SetActive(true);
  Frames(45);
  EXPECT_FLOAT_EQ(X(rt), 100);
}

TEST_F(UIAnimationTest, CallbackIsNotRaisedForStopOrRemovalAndChainsWhenAdded) {
  RectTransform* rt = Element();
  std::vector<std::string> calls;
  UIAnimation* stopped = UIAnimation::PositionX(rt, 0, 100, 0.1f);
  stopped->OnAnimationFinished = [&](GameObject*) { calls.push_back("stopped"); };
  stopped->Play();
  UIAnimation* removed = UIAnimation::ScaleX(rt, 0, 1, 0.1f);
  removed->OnAnimationFinished = [&](GameObject*) { calls.push_back("removed"); };
  removed->Play();
  UIAnimation* chained = UIAnimation::RotationZ(rt, 0, 90, 0.1f);
  chained->OnAnimationFinished = [&](GameObject*) { calls.push_back("first"); };
  chained->AddOnAnimationFinished([&](GameObject*) { calls.push_back("second"); });
  chained->Play();
  Frames(1);
  stopped->Stop();
  removed->id = "gone";
  for (UIAnimation* t : UIAnimation::GetAnimationsById(rt->gameObject(), "gone")) t->Stop();
  UIAnimation::DestroyAllAnimations(rt->gameObject());
  // The first chained tween went with the others, so this call makes a new one and the callbacks
  // have to be set again. They run in the order they were added: the assigned one, then the added
  // one.
  chained = UIAnimation::RotationZ(rt, 0, 90, 0.1f);
  chained->OnAnimationFinished = [&](GameObject*) { calls.push_back("first"); };
  chained->AddOnAnimationFinished([&](GameObject*) { calls.push_back("second"); });
  chained->Play();
  Frames(10);
  EXPECT_THAT(calls, testing::ElementsAre("first", "second"));
  EXPECT_FLOAT_EQ(rt->localRotation(), 90);
}

TEST_F(UIAnimationTest, MissingPartsAreReportedAndTheOtherTweensPlay) {
  // An object with the plain transform: nothing to position, scale or size, and no graphic.
  GameObject* o = GameObject::Create("plainObject");
  // Components made with AddComponent take their settings from the fields and not from a factory.
  // Only alpha can play on a plain transform, since its tween adds the canvas group it needs; the
  // other three each log an error and are passed over.
  for (Type t : {Type::PositionX, Type::ScaleY, Type::Color, Type::Alpha}) {
    auto* tween = o->AddComponent<UIAnimation>();
    tween->type = t;
    tween->id = "intro";
    tween->fromValue = 0;
    tween->toValue = 0.5f;
    tween->duration = 1;
  }
  o->AddComponent<UIAnimation>()->id = "Intro";  // ids compare case-sensitively
  UIAnimation::PlayAllById(o, "intro");
  EXPECT_EQ(log.Count(LogLevel::Error, "[UIAnimation] Cannot play "), 3);
  EXPECT_TRUE(log.Contains("[UIAnimation] Cannot play PositionX on object \"plainObject\": it has no RectTransform"));
  EXPECT_TRUE(log.Contains("[UIAnimation] Cannot play Color on object \"plainObject\": it has no Graphic"));
  auto* alpha = UIAnimation::GetAnimation(o, Type::Alpha);
  EXPECT_TRUE(alpha->IsPlaying());
  EXPECT_FALSE(UIAnimation::GetAnimation(o, Type::Color)->IsPlaying());
  EXPECT_EQ(UIAnimation::GetAnimationsById(o, "intro").size(), 4u);
  Frames(30);
  EXPECT_NEAR(o->GetComponent<engine::CanvasGroup>()->alpha, 0.25f, 1e-3);
  UIAnimation::StopAllById(o, "intro");
  EXPECT_FALSE(alpha->IsPlaying());
}

TEST_F(UIAnimationTest, SceneTweenPlaysOnStartAndCopiesKeepSettingsOnly) {
  RectTransform* rt = Element("template");
  auto* placed = rt->gameObject()->AddComponent<UIAnimation>();
  placed->type = Type::PositionY;
  placed->fromValue = 10;
  placed->toValue = 20;
  placed->duration = 1;
  placed->playOnStart = true;
  placed->OnAnimationFinished = [](GameObject*) { FAIL() << "run-time callbacks are not copied"; };
  placed->destroyOnFinish = true;
  GameObject* copy = engine::Instantiate(rt->gameObject());
  // Cleared once the copy is made, or the placed tween would raise the failure itself when it
  // ends.
  placed->OnAnimationFinished = nullptr;
  auto* copied = copy->GetComponent<UIAnimation>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->OnAnimationFinished);
  EXPECT_FALSE(copied->destroyOnFinish) << "a copy is not a code-made tween";
  Frames(30);
  EXPECT_NEAR(rt->anchoredPosition().y, 15, 1e-3);
  EXPECT_NEAR(dynamic_cast<RectTransform*>(copy->transform())->anchoredPosition().y, 15, 1e-3);
  // A factory finds the placed tween first and reuses it: on from 10 towards the new end.
  EXPECT_EQ(UIAnimation::PositionY(rt, 0, 1), placed);
  // The reused tween has already used 30 of its 60 frames, so it reaches the new end of 0 now. The
  // copy has its own settings and goes on to 20.
  Frames(30);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 0);
  EXPECT_EQ(UIAnimation::GetAnimation(rt->gameObject(), Type::PositionY), nullptr);
  EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(copy->transform())->anchoredPosition().y, 20);
}

TEST_F(UIAnimationTest, SwapTextFadesOutSwapsAndFadesBackInKeepingTheColour) {
  GameObject* o = Element("label")->gameObject();
  auto* label = o->AddComponent<engine::TextGraphic>();
  label->text = "old";
  label->SetColor(Color(0.2f, 0.4f, 0.6f, 0.5f));
  // A colour tween already on the label keeps its callback; the swap runs after it.
  std::vector<std::string> calls;
  // The test does not play this tween itself. SwapText takes it over, sets its own colours and
  // adds its callback behind the one assigned here, so the label does not turn white.
  UIAnimation::Color(label, Color::White(), 1)->OnAnimationFinished = [&](GameObject*) {
    calls.push_back("earlier:" + label->text);
  };
  UIAnimation::SwapText(label, "new", 1);
  Frames(15);
  EXPECT_EQ(label->text, "old");
  EXPECT_GT(label->color().a, 0);
  EXPECT_LT(label->color().a, 1);
  Frames(15);  // half the duration: faded out, text swapped, fade-in begun
  EXPECT_EQ(label->text, "new");
  EXPECT_THAT(calls, testing::ElementsAre("earlier:old"));
  Frames(30);
  // The fade-in ends at full alpha, not at the 0.5 the label started with; only red, green and
  // blue are kept.
  EXPECT_FLOAT_EQ(label->color().a, 1);
  EXPECT_FLOAT_EQ(label->color().r, 0.2f);
  EXPECT_FLOAT_EQ(label->color().g, 0.4f);
  EXPECT_FLOAT_EQ(label->color().b, 0.6f);
  Frames(1);
  EXPECT_EQ(TweenCount(o), 0);
}

TEST_F(UIAnimationTest, SwapTextOnALabelDestroyedMidwayDoesNothingMore) {
  GameObject* o = Element("label")->gameObject();
  auto* label = o->AddComponent<engine::TextGraphic>();
  label->text = "old";
  UIAnimation::SwapText(label, "new", 1);
  Frames(10);
  // Only the label goes, 10 frames into the 30 of the fade-out. The object and its tween live on,
  // so the end of the fade still comes and has to cope without a graphic.
  engine::Destroy(label);
  Frames(40);  // the fade-out ends on a graphic that is gone: no text to set, no fade-in
  EXPECT_EQ(TweenCount(o), 0);
}

TEST_F(UIAnimationTest, AnimationBehaviourShakeLeavesTheElementWhereItIs) {
  RectTransform* rt = Element();
  rt->SetAnchoredPosition({30, 40});
  auto* behaviour = rt->gameObject()->AddComponent<Tamsk::UIAnimationBehaviour>();
  // The shake must be over within 30 frames and end on the position it began with, without a tween
  // left behind.
  behaviour->Shake();
  Frames(30);
  EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{30, 40}));
  EXPECT_FALSE(behaviour->IsShaking());
  EXPECT_EQ(TweenCount(rt->gameObject()), 0);
}

}  // namespace
