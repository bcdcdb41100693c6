// Scroll views on the simulated clock: the content follows the finger, stays inside its bounds
// (clamped) or springs back (elastic), keeps its velocity after a fling and slows at the
// deceleration rate; the mouse wheel moves it by steps up to its edges; rows outside the
// viewport cannot be tapped.
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/input/InputFixture.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace input_test {
namespace {

class ScrollRectTest : public InputTest {
 protected:
  // A 400x400 viewport at the screen's top-left showing a 400x3000 column of 100-unit rows.
  ScrollRectTest() {
    GameObject* view = Box("levelList", canvas, 0, 0, 400, 400);
    view->AddComponent<engine::RectMask2D>();
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* contentObject = engine::CreateUIObject("content", view);
    content = Rt(contentObject);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 3000});
    content->SetAnchoredPosition({0, 0});
    for (int i = 0; i < 30; ++i) {
      GameObject* row = Box("row" + std::to_string(i), contentObject, 0, 100.0f * i, 400, 100);
      row->AddComponent<engine::Button>()->onClick.AddListener([this, i] { clicked.push_back(i); });
    }
    scroll->content.Reset(content);
    scroll->onValueChanged.AddListener([this](Vector2 p) { values.push_back(p.y); });
    Frames(1);
  }
  float Y() const { return content->anchoredPosition().y; }
  // Moves the finger up by step units a frame, count times (the list scrolls up).
  void Flick(float x, float y, float step, int count) {
    Down(x, y);
    for (int i = 1; i <= count; ++i) Move(x, y - step * i);
    Up(x, y - step * count);
  }

  engine::ScrollRect* scroll;
  engine::RectTransform* content;
  std::vector<int> clicked;
  std::vector<float> values;
};

TEST_F(ScrollRectTest, ContentFollowsTheFingerAndADragIsNotATapOnARow) {
  scroll->inertia = false;
  Down(200, 350);
  Move(200, 300);
  Move(200, 150);
  EXPECT_FLOAT_EQ(Y(), 200);
  Up(200, 150);
  EXPECT_FLOAT_EQ(Y(), 200);
  EXPECT_TRUE(clicked.empty());
  ASSERT_FALSE(values.empty());
  EXPECT_NEAR(values.back(), 1 - 200.0f / 2600, 1e-5f);

  // Row 2 now shows at the top of the view; row 7 lies below the viewport, clipped.
  Tap(200, 50);
  Tap(200, 550);
  EXPECT_THAT(clicked, ::testing::ElementsAre(2));
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsBounds) {
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  scroll->inertia = false;
  Down(200, 100);
  Move(200, 380);  // pulling the top edge down
  EXPECT_FLOAT_EQ(Y(), 0);
  Up(200, 380);
  for (int i = 0; i < 10; ++i) Flick(200, 390, 38, 10);  // far past the end
  Frames(30);
  EXPECT_FLOAT_EQ(Y(), 2600);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ElasticContentStretchesLessThanTheFingerAndSpringsBack) {
  Down(200, 100);
  Move(200, 300);
  float stretched = Y();
  EXPECT_LT(stretched, 0);
  EXPECT_GT(stretched, -200);  // rubber band: less than the finger's 200
  Up(200, 300);
  float previous = Y();
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    EXPECT_GE(Y(), previous);  // straight back, no overshoot past the edge
    EXPECT_LE(Y(), 1e-3f);
    previous = Y();
  }
  EXPECT_NEAR(Y(), 0, 1e-3f);
  EXPECT_EQ(scroll->velocity, Vector2());
}

TEST_F(ScrollRectTest, AFlingKeepsItsVelocityAndSlowsAtTheDecelerationRate) {
  Flick(200, 390, 20, 5);
  float released = Y();
  EXPECT_GT(released, 100);  // the release frame already coasts on
  float v0 = scroll->velocity.y;
  EXPECT_GT(v0, 500);  // about 1200 units a second at the end of the flick, smoothed
  // Time scale does not matter: lists scroll on unscaled time.
  engine::Time::SetTimeScale(0);
  Frames(60);
  EXPECT_GT(Y(), released + 100);
  EXPECT_NEAR(scroll->velocity.y / v0, 0.135f, 1e-3f);
  Frames(600);
  EXPECT_EQ(scroll->velocity.y, 0);
  float rest = Y();
  Frames(5);
  EXPECT_EQ(Y(), rest);

  // A finger on the moving list stops it.
  Flick(200, 390, 20, 5);
  Frames(5);
  Down(200, 200);
  EXPECT_EQ(scroll->velocity.y, 0);
  float held = Y();
  Frames(10);
  EXPECT_EQ(Y(), held);
  Up(200, 200);

  // Without inertia the list stops where it is released.
  scroll->inertia = false;
  Flick(200, 390, 20, 5);
  float stop = Y();
  Frames(30);
  EXPECT_EQ(Y(), stop);
}

TEST_F(ScrollRectTest, TheWheelMovesTheContentByStepsAndStopsAtItsEdges) {
  auto wheel = [&](float x, float y, float notches) {
    events->Scroll({x, y}, {0, notches});
    Frames(1);
  };
  scroll->scrollSensitivity = 120;
  wheel(200, 200, -1);  // towards the player: further down the list
  EXPECT_FLOAT_EQ(Y(), 120);
  wheel(200, 50, -2.5f);  // over a row (a button) and a smooth wheel's part notches
  EXPECT_FLOAT_EQ(Y(), 420);
  wheel(200, 200, 1);
  EXPECT_FLOAT_EQ(Y(), 300);
  wheel(200, 600, -1);  // below the view: not this list
  EXPECT_FLOAT_EQ(Y(), 300);

  // Elastic as it is, the wheel never stretches the list past an end.
  wheel(200, 200, 5);
  EXPECT_FLOAT_EQ(Y(), 0);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  wheel(200, 200, -30);
  EXPECT_FLOAT_EQ(Y(), 2600);
  Frames(30);
  EXPECT_FLOAT_EQ(Y(), 2600);
  EXPECT_FLOAT_EQ(values.back(), 0);

  // A turn ends a fling where the step puts the list.
  wheel(200, 200, 10);
  Flick(200, 390, 30, 5);
  ASSERT_GT(scroll->velocity.y, 0);
  const float flung = Y();
  wheel(200, 200, 1);
  EXPECT_EQ(scroll->velocity, Vector2());
  EXPECT_FLOAT_EQ(Y(), flung - 120);
  Frames(10);
  EXPECT_FLOAT_EQ(Y(), flung - 120);
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTopOneToBottomZero) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(Y(), 2600);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(Y(), 1300);
  values.clear();
  Frames(1);
  ASSERT_EQ(values.size(), 1u);  // raised once for the jump, in the late update
  EXPECT_FLOAT_EQ(values[0], 0.5f);
  Frames(3);
  EXPECT_EQ(values.size(), 1u);

  // Content shorter than the view sits at its pivot side, the top.
  content->SetSizeDelta({0, 300});
  Frames(60);
  EXPECT_NEAR(Y(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, ACopyScrollsItsOwnContent) {
  scroll->inertia = false;
  GameObject* copy = engine::Instantiate(scroll->gameObject(), canvas);
  Rt(copy)->SetAnchoredPosition({500, 0});  // beside the original, screen x 500..900
  auto* copyScroll = copy->GetComponent<engine::ScrollRect>();
  ASSERT_NE(copyScroll->content.Get(), nullptr);
  EXPECT_EQ(copyScroll->content->gameObject()->parent(), copy);
  Down(700, 350);
  Move(700, 250);
  Up(700, 250);
  EXPECT_FLOAT_EQ(copyScroll->content->anchoredPosition().y, 100);
  EXPECT_FLOAT_EQ(Y(), 0);
}

}  // namespace
}  // namespace input_test
