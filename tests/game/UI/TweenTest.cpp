// The value tween on the wall clock, which follows the simulated clock at 60 frames a second
// (15 frames are 250 ms): easing, loops, zero durations, turns about a point, lookups that skip
// removed tweens, and targets without the property.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/UI/Tween.h"
#include "support/EngineFixture.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Vellum::Tween;
using Type = Vellum::Tween::TweenType;
using Style = Vellum::Tween::TweenStyle;
using Loop = Vellum::Tween::LoopType;

// Gives each test its own canvas and helpers. Frame counts follow one pattern: a tween takes its
// start time on the first frame after its creation, so a 500 ms pass needs 1 + 30 frames and its
// halfway point falls on frame 16.
class ValueTweenTest : public testing_support::EngineTest {
 protected:
  ValueTweenTest() {
    engine::Canvas::SetScreenPixels(1080, 1920);
    canvas = engine::CreateCanvas("canvas");
  }
  // The anchored position is set to zero, so a test that expects no write can compare against (0,
  // 0).
  RectTransform* Element(const std::string& name = "element") {
    auto* rt = engine::AsRectTransform(engine::CreateUIObject(name, canvas)->transform());
    rt->SetAnchoredPosition({0, 0});
    return rt;
  }
  // Counts the tweens still in use. A removed tween can still be attached to its object until the
  // frame ends, so those marked destroyed are filtered out; without the filter, a check made right
  // after a removal would count them.
  static int Live(engine::GameObject* o) {
    std::vector<Tween*> all;
    o->GetComponents(all);
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](Tween* t) { return !t->IsDestroyed(); }));
  }
  engine::GameObject* canvas;
};

TEST_F(ValueTweenTest, EaseInScaleReachesExactlyItsEndAndRemovesItself) {
  RectTransform* rt = Element();
  std::vector<engine::GameObject*> finished;
  // Held through a Ref because the tween destroys itself at the end: the Ref then tests false,
  // where a raw pointer would dangle.
  engine::Ref<Tween> tween = Tween::ScaleX(rt, Style::EaseIn, 1, 2, 500, Loop::None);
  tween->SetFinishCallback([&](engine::GameObject* o) { finished.push_back(o); });
  // Game time does not matter: the tween runs on the wall clock.
  engine::Time::SetTimeScale(0);
  Frames(1);  // starts: 0 ms
  EXPECT_FLOAT_EQ(rt->localScale().x, 1);
  Frames(15);
  // Ease-in is cubic: at 250 of 500 ms the progress is 0.5, eased to 0.5^3 = 0.125, so the scale
  // is 1 + (2 - 1) * 0.125.
  EXPECT_NEAR(rt->localScale().x, 1.125f, 1e-4);
  EXPECT_FLOAT_EQ(rt->localScale().y, 1);
  Frames(14);
  EXPECT_TRUE(finished.empty());
  Frames(1);  // 500 ms
  // Compared exactly, not within a tolerance: the last frame must write the end value itself, not
  // an interpolation that comes close to it.
  EXPECT_EQ(rt->localScale().x, 2);
  EXPECT_THAT(finished, testing::ElementsAre(rt->gameObject()));
  EXPECT_FALSE(tween);
  engine::Time::SetTimeScale(1);
}

TEST_F(ValueTweenTest, ResetLoopsRestartFromTheStartAndReverseLoopsRunBackForever) {
  RectTransform* reset = Element("reset");
  RectTransform* reverse = Element("reverse");
  int resetPasses = 0, reversePasses = 0;
  Tween::PositionX(reset, Style::Linear, 0, 100, 500, false, Loop::Reset)
      ->SetUseRectTransform(true)
      ->SetFinishCallback([&](engine::GameObject*) { ++resetPasses; });
  Tween::PositionX(reverse, Style::Linear, 0, 100, 500, false, Loop::Reverse)
      ->SetUseRectTransform(true)
      ->SetFinishCallback([&](engine::GameObject*) { ++reversePasses; });
  Frames(31);  // the first pass ends
  // On the frame that ends a pass, a Reset loop already shows its start value again, while a
  // Reverse loop shows the end it has just reached.
  EXPECT_EQ(reset->anchoredPosition().x, 0);
  EXPECT_EQ(reverse->anchoredPosition().x, 100);
  // Halfway through the second pass both stand at 50, whichever way they run, so only the next
  // five frames tell them apart: at 20 of 30 frames, reset is near 66.7 and reverse near 33.3.
  Frames(15);
  EXPECT_NEAR(reset->anchoredPosition().x, 50, 1e-3);
  EXPECT_NEAR(reverse->anchoredPosition().x, 50, 1e-3);
  Frames(5);
  EXPECT_GT(reset->anchoredPosition().x, 50);
  EXPECT_LT(reverse->anchoredPosition().x, 50);
  Frames(10);  // second pass over
  EXPECT_EQ(reverse->anchoredPosition().x, 0);
  // Seven more passes make nine in all. The finish callback runs once per pass, not once per
  // tween, and after an odd number of passes the reversing tween rests at its far end, 100.
  Frames(30 * 7);
  EXPECT_EQ(resetPasses, 9);
  EXPECT_EQ(reversePasses, 9);
  EXPECT_EQ(reverse->anchoredPosition().x, 100);
  EXPECT_EQ(Live(reverse->gameObject()), 1);
}

TEST_F(ValueTweenTest, AZeroDurationAppliesTheEndOnItsFirstFrame) {
  RectTransform* rt = Element();
  Tween::RectTransformWidth(rt, Style::EaseOut, 10, 300, 0);
  auto* group = rt->gameObject()->AddComponent<engine::CanvasGroup>();
  Tween::CanvasGroupAlpha(group, Style::Linear, 1, 0.25f, 0);
  Frames(1);
  EXPECT_EQ(rt->sizeDelta().x, 300);
  EXPECT_EQ(group->alpha, 0.25f);
  EXPECT_EQ(Live(rt->gameObject()), 0);
}

TEST_F(ValueTweenTest, TurnsAboutAPointTurnExactlyTheirAngleEveryPass) {
  RectTransform* own = Element("own");
  own->SetPosition({500, 500});
  Tween::RotateAround(own, Style::EaseOut, Vector3(500, 500, 0), Vector3(0, 0, 1), 90, 500, Loop::None);
  // The turn is over on frame 31; the 14 frames after it must add nothing to the 90 degrees.
  Frames(45);
  EXPECT_NEAR(own->localRotation(), 90, 1e-3);
  EXPECT_NEAR(own->position().x, 500, 1e-3);
  EXPECT_NEAR(own->position().y, 500, 1e-3);

  // About another point, clockwise (the axis points away), looping: no drift from pass to pass.
  struct Case {
    Loop loop;
    // Expected angles at the end of the first and second pass. Reset is back at 0 each time;
    // Reverse is at -90 after one pass and home after two.
    float afterOnePass, afterTwoPasses;
  };
  for (Case c : {Case{Loop::Reset, 0, 0}, Case{Loop::Reverse, -90, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.loop));
    RectTransform* rt = Element("orbit");
    rt->SetPosition({600, 500});
    Tween::RotateAround(rt, Style::Linear, Vector3(500, 500, 0), Vector3(0, 0, -1), 90, 500, c.loop);
    Frames(31);
    EXPECT_NEAR(rt->localRotation(), c.afterOnePass, 1e-3);
    Frames(30);
    EXPECT_NEAR(rt->localRotation(), c.afterTwoPasses, 1e-3);
    // Ten passes are an even number, so both loop types must be back where they were after two. An
    // error added in each pass would show up here.
    Frames(30 * 10);
    EXPECT_NEAR(rt->localRotation(), c.afterTwoPasses, 1e-3);
    EXPECT_NEAR(rt->position().x, 600, 1e-2);
    EXPECT_NEAR(rt->position().y, 500, 1e-2);
    if (c.loop == Loop::Reverse) {
      Frames(15);  // halfway back and forth, the object sits at the quarter turn's middle
      EXPECT_NEAR(rt->localRotation(), -45, 1e-2);
      // The element starts 100 to the right of the point; turned by -45 degrees, that offset
      // becomes about (70.7, -70.7).
      EXPECT_NEAR(rt->position().x, 500 + 100 * std::sqrt(0.5f), 1e-2);
      EXPECT_NEAR(rt->position().y, 500 - 100 * std::sqrt(0.5f), 1e-2);
    }
  }
}

TEST_F(ValueTweenTest, ARotationPointTweenMovesThePivotAndGoesWithoutARotation) {
  RectTransform* rt = Element();
  Tween* turn = Tween::RotateAround(rt, Style::Linear, Vector3(0, 0, 0), Vector3(0, 0, 1), 90, 500, Loop::None);
  // The second tween moves the point that the first turns about, so it depends on the Rotation
  // tween it was called on.
  Tween* pivot = turn->TweenRotationPoint(Style::Linear, Vector3(0, 0, 0), Vector3(100, 50, 0), 500, Loop::None);
  ASSERT_NE(pivot, nullptr);
  EXPECT_EQ(pivot->TweenRotationPoint(Style::Linear, {}, {}, 1, Loop::None), nullptr);  // not a Rotation tween
  Frames(16);
  EXPECT_NEAR(turn->Point().x, 50, 1e-2);
  EXPECT_NEAR(turn->Point().y, 25, 1e-2);

  RectTransform* lonely = Element("lonely");
  engine::Ref<Tween> orphan =
      Tween::RotateAround(lonely, Style::Linear, Vector3(), Vector3(0, 0, 1), 90, 500, Loop::None)
          ->TweenRotationPoint(Style::Linear, Vector3(), Vector3(1, 1, 0), 500, Loop::None);
  // The rotation is removed before either tween has had a frame. The point tween then has nothing
  // to write to and must remove itself, long before its 500 ms are up.
  Tween::RemoveTween(lonely->gameObject(), Type::Rotation);
  Frames(2);
  EXPECT_FALSE(orphan);
  EXPECT_EQ(Live(lonely->gameObject()), 0);
}

TEST_F(ValueTweenTest, LookupsSkipRemovedTweensSoAFactoryNeverAddsASecond) {
  RectTransform* rt = Element();
  Tween* first = Tween::PivotX(rt, Style::Linear, 0, 1, 500);
  Frames(16);
  double start = first->StartTime();
  // Reused while running: new values, old times.
  EXPECT_EQ(Tween::PivotX(rt, Style::Linear, 0, 0.5f, 500), first);
  EXPECT_EQ(first->StartTime(), start);
  Frames(1);
  // The reused tween keeps its clock, so 16 of 30 frames have passed, now towards the new end of
  // 0.5: about 0.267.
  EXPECT_NEAR(rt->pivot().x, 0.5f * 16 / 30, 1e-4);

  Tween::RemoveTween(rt->gameObject(), Type::PivotX);
  // Asked in the same frame as the removal, when a lookup that ignored the destroyed mark could
  // still return the old tween and the factory would reuse it.
  EXPECT_EQ(Tween::GetTween(rt->gameObject(), Type::PivotX), nullptr);
  Tween* second = Tween::PivotX(rt, Style::Linear, 1, 0, 500);
  EXPECT_NE(second, first);
  EXPECT_EQ(Tween::PivotX(rt, Style::Linear, 1, 0, 500), second);  // the same frame: no third
  EXPECT_EQ(Tween::GetTween(rt->gameObject(), Type::PivotX), second);
  EXPECT_EQ(Live(rt->gameObject()), 1);
  Tween::RemoveAllTweens(rt->gameObject());
  EXPECT_EQ(Live(rt->gameObject()), 0);
  EXPECT_EQ(Tween::GetTween(nullptr, Type::PivotX), nullptr);
}

TEST_F(ValueTweenTest, WithoutTheirPropertyTweensWriteNothingYetRunTheirCourse) {
  engine::GameObject* plain = engine::GameObject::Create("plain");  // a plain transform: no geometry
  RectTransform* rt = Element();
  int finished = 0;
  auto count = [&](engine::GameObject*) { ++finished; };
  Tween::PositionX(plain->transform(), Style::Linear, 0, 10, 100, false, Loop::None)->SetFinishCallback(count);
  Tween::PositionZ(rt, Style::Linear, 0, 10, 100, true, Loop::None)->SetFinishCallback(count);
  Tween::RotateX(rt, Style::Linear, 0, 10, 100, Loop::None)->SetFinishCallback(count);
  auto* group = rt->gameObject()->AddComponent<engine::CanvasGroup>();
  Tween::CanvasGroupAlpha(group, Style::Linear, 1, 0, 100)->SetFinishCallback(count);
  engine::Destroy(group);  // gone before the tween starts
  // 100 ms is six frames after the starting one, so ten frames are enough for all four tweens to
  // finish.
  Frames(10);
  EXPECT_EQ(finished, 4);
  // Neither the Z move nor the X turn may spill into the flat position and rotation that the
  // element does have.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(rt->localRotation(), 0);
}

}  // namespace
