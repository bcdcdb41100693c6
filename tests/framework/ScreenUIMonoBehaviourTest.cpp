// The framework's UI component base: the canvas group it adds once, and the shake, pulse and
// twist animations ending where they started.
#include <gtest/gtest.h>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/UI/UIMonoBehaviour.h"
#include "support/EngineFixture.h"

namespace {

// Adds nothing of its own: it gives the tests a concrete component through which to reach the
// base's methods.
class Wobbly : public Tamsk::UIMonoBehaviour {
  ENGINE_COMPONENT(Wobbly)
 public:
  Wobbly() = default;
  Wobbly(const Wobbly&) = default;
};

class UIMonoBehaviourTest : public testing_support::EngineTest {
 protected:
  UIMonoBehaviourTest() {
    element = engine::CreateUIObject("element")->AddComponent<Wobbly>();
    element->RectT()->SetAnchoredPosition({100, 0});
  }
  Wobbly* element = nullptr;
};

TEST_F(UIMonoBehaviourTest, CanvasGroupIsAddedOnceAndKept) {
  engine::CanvasGroup* group = element->CG();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(element->CG(), group);
  // Equal pointers would not reveal a second group left on the object, so the components
  // themselves are counted.
  std::vector<engine::CanvasGroup*> groups;
  element->gameObject()->GetComponents(groups);
  EXPECT_EQ(groups.size(), 1u);
}

TEST_F(UIMonoBehaviourTest, ShakeSwingsBothWaysAndSettlesOnTheOrigin) {
  // With an origin of 100 and a reach of 20 the first swing ends at 80 and the second at 120.
  // Three swings take 45 frames, and the 61 run here also cover the return to 100.
  element->Shake(100, 3, 20, 0.25f);  // 15 frames a swing
  Frames(15);
  EXPECT_FLOAT_EQ(element->RectT()->anchoredPosition().x, 80);
  Frames(15);
  EXPECT_FLOAT_EQ(element->RectT()->anchoredPosition().x, 120);
  Frames(31);
  EXPECT_FALSE(element->IsShaking());
  EXPECT_FLOAT_EQ(element->RectT()->anchoredPosition().x, 100);
}

TEST_F(UIMonoBehaviourTest, PulseAndTwistReturnToTheirRestingValues) {
  element->Pulse({1, 1}, 2, 1.2f, 0.2f);
  element->Twist(2, 10, 0.1f);
  // 6 frames are 0.1 s: the end of the first twist swing, at -10, and the middle of the first 0.2
  // s pulse, where the scale peaks at 1.2.
  Frames(6);
  EXPECT_NEAR(element->RectT()->localScale().x, 1.2f, 0.01f);
  EXPECT_NEAR(element->RectT()->localRotation(), -10, 0.5f);
  Frames(40);
  EXPECT_FALSE(element->IsPulsing());
  EXPECT_FALSE(element->IsTwisting());
  EXPECT_FLOAT_EQ(element->RectT()->localScale().x, 1);
  EXPECT_FLOAT_EQ(element->RectT()->localScale().y, 1);
  EXPECT_FLOAT_EQ(element->RectT()->localRotation(), 0);
}

TEST_F(UIMonoBehaviourTest, StartingAgainReplacesTheRunningShake) {
  // Ten swings of 6 frames would last 60 frames. After 3 + 20 = 23 the element can be at rest only
  // if the second, one-swing shake replaced this one.
  element->Shake(100, 10, 20, 0.1f);
  Frames(3);
  element->Shake(100, 1, 5, 0.1f);
  Frames(20);
  EXPECT_FALSE(element->IsShaking());
  EXPECT_FLOAT_EQ(element->RectT()->anchoredPosition().x, 100);
}

}  // namespace
