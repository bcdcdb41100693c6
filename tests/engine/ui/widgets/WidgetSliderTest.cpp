// Sliders: pressing and dragging along the track, whole numbers, the fill and handle anchors, and
// a grab on the handle that does not make it jump.
#include <gmock/gmock.h>

#include "engine/ui/input/InputFixture.h"
#include "engine/ui/widgets/Slider.h"

namespace input_test {
namespace {

class SliderTest : public InputTest {
 protected:
  // A track from screen x 100 to 500 at y 200..240, with a fill area and a handle area inside.
  SliderTest() {
    GameObject* root = Box("volume", canvas, 100, 200, 400, 40);
    slider = root->AddComponent<engine::Slider>();
    GameObject* fillArea = Box("fillArea", root, 0, 0, 400, 40, false);
    GameObject* fill = Box("fill", fillArea, 0, 0, 0, 0);
    Rt(fill)->SetSizeDelta({0, 0});
    GameObject* handleArea = Box("handleArea", root, 0, 0, 400, 40, false);
    GameObject* handle = Box("handle", handleArea, 0, 0, 40, 0);
    Rt(handle)->SetPivot({0.5f, 0.5f});
    Rt(handle)->SetAnchoredPosition({0, 0});
    slider->fillRect.Reset(Rt(fill));
    slider->handleRect.Reset(Rt(handle));
    slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    Frames(1);
  }
  engine::Slider* slider;
  std::vector<float> changes;
};

TEST_F(SliderTest, PressSetsTheValueAndDraggingFollowsTheFingerAtOnce) {
  Down(200, 220);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  Move(203, 220);  // below the drag threshold: a slider still follows
  EXPECT_NEAR(slider->value(), 0.2575f, 1e-5f);
  Move(900, 220);  // past the end
  Up(900, 220);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_FLOAT_EQ(changes.back(), 1.0f);

  // The fill runs to the value and the handle sits on it.
  EXPECT_EQ(slider->fillRect->anchorMax(), Vector2(1, 1));
  slider->SetValue(0.5f);
  EXPECT_EQ(slider->fillRect->anchorMax(), Vector2(0.5f, 1));
  EXPECT_EQ(slider->handleRect->anchorMin(), Vector2(0.5f, 0));
  EXPECT_EQ(slider->handleRect->anchorMax(), Vector2(0.5f, 1));
}

TEST_F(SliderTest, WholeNumbersRangesAndReversedDirection) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  Tap(233, 220);  // a third of the track: 3.33 rounds to 3
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  changes.clear();
  slider->SetValue(10);  // unchanged: no event
  slider->SetValueWithoutNotify(4);
  EXPECT_TRUE(changes.empty());
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);

  slider->direction = engine::Slider::Direction::RightToLeft;
  slider->wholeNumbers = false;
  slider->maxValue = 1;
  Tap(200, 220);
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_EQ(slider->fillRect->anchorMin(), Vector2(0.25f, 0));
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotMoveIt) {
  slider->SetValue(0.5f);  // handle centred at screen x 300
  changes.clear();
  Down(310, 220);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  Move(350, 220);
  EXPECT_FLOAT_EQ(slider->value(), 0.6f);
  Up(350, 220);
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
  slider->interactable = false;
  Down(200, 220);
  Move(400, 220);
  Up(400, 220);
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, ACopyMovesItsOwnFillAndHandle) {
  GameObject* copy = engine::Instantiate(slider->gameObject(), canvas);
  Rt(copy)->SetAnchoredPosition({100, -600});  // the copy's track at screen y 600..640
  auto* copySlider = copy->GetComponent<engine::Slider>();
  ASSERT_TRUE(copySlider->handleRect && copySlider->fillRect);
  EXPECT_TRUE(copySlider->handleRect->gameObject()->IsDescendantOf(copy));
  EXPECT_TRUE(copySlider->fillRect->gameObject()->IsDescendantOf(copy));
  Tap(400, 620);
  EXPECT_FLOAT_EQ(copySlider->value(), 0.75f);
  EXPECT_EQ(copySlider->handleRect->anchorMin(), Vector2(0.75f, 0));
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_EQ(slider->handleRect->anchorMin(), Vector2(0, 0));
}

}  // namespace
}  // namespace input_test
