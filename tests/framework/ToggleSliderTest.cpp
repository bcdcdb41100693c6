// The toggle slider on the simulated clock: the set state without and with the slide, the blend
// of colour and labels along the way, the change event, and the switch under a finger.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/input/InputFixture.h"
#include "engine/ui/widgets/Button.h"
#include "framework/UI/ToggleSlider.h"
#include "framework/UI/ToggleSliderHandle.h"
#include "framework/UI/UIAnimation.h"

namespace {

using engine::Color;
using engine::GameObject;
using Tamsk::ToggleSlider;
using testing::ElementsAre;

const Color kOn(0, 1, 0, 1);
const Color kOff(1, 0, 0, 1);

// A 200x100 switch at the top-left of the screen: track, a 40-wide slide area (the default
// offset of 20 each way), a handle and the two labels; a button on the track calls Toggle.
class ToggleSliderTest : public input_test::InputTest {
 protected:
  ToggleSliderTest() {
    GameObject* track = Box("switch", canvas, 0, 0, 200, 100);
    slider = track->AddComponent<ToggleSlider>();
    slider->handleOnColor = kOn;
    slider->handleOffColor = kOff;
    slider->handleColorGraphic = track->GetComponent<engine::Image>();
    GameObject* area = engine::CreateUIObject("handleSlideArea", track);
    Rt(area)->SetSizeDelta({40, 100});
    slider->handleSlideArea = Rt(area);
    GameObject* handle = engine::CreateUIObject("handle", track);
    Rt(handle)->SetSizeDelta({80, 80});
    handle->AddComponent<engine::Image>();
    handle->AddComponent<Tamsk::ToggleSliderHandle>();
    slider->handle = Rt(handle);
    slider->onText = engine::CreateUIObject("onText", track)->AddComponent<engine::TextGraphic>();
    slider->offText = engine::CreateUIObject("offText", track)->AddComponent<engine::TextGraphic>();
    auto* button = track->AddComponent<engine::Button>();
    button->onClick.AddPersistent(slider, &ToggleSlider::Toggle);
    button->transition = engine::Selectable::Transition::None;  // the track's colour is the slider's alone
    slider->OnValueChanged.Add([this](bool on) { changes.push_back(on); });
  }
  float HandleX() const { return slider->handle->anchoredPosition().x; }
  Color HandleColour() const { return slider->handleColorGraphic->color(); }
  float OnAlpha() const { return slider->onText->color().a; }
  float OffAlpha() const { return slider->offText->color().a; }

  ToggleSlider* slider = nullptr;
  std::vector<bool> changes;
};

TEST_F(ToggleSliderTest, SetWithoutAnimationPlacesTheHandleAndShowsTheStateAtOnce) {
  slider->SetToggle(true, false);
  EXPECT_FLOAT_EQ(HandleX(), 20);
  EXPECT_FLOAT_EQ(slider->handle->anchoredPosition().y, 0);
  EXPECT_EQ(HandleColour(), kOn);
  EXPECT_FLOAT_EQ(OnAlpha(), 1);
  EXPECT_FLOAT_EQ(OffAlpha(), 0);
  EXPECT_TRUE(slider->IsOn);

  slider->SetToggle(false, false);
  EXPECT_FLOAT_EQ(HandleX(), -20);
  EXPECT_EQ(HandleColour(), kOff);
  EXPECT_FLOAT_EQ(OnAlpha(), 0);
  EXPECT_FLOAT_EQ(OffAlpha(), 1);
  // Raised on every call, also for the state it already had.
  slider->SetToggle(false, false);
  EXPECT_THAT(changes, ElementsAre(true, false, false));
}

TEST_F(ToggleSliderTest, AnAnimatedSetWithNoSlideTimeActsAtOnce) {
  slider->handleAnimSpeed = 0;
  slider->SetToggle(true, true);
  EXPECT_FLOAT_EQ(HandleX(), 20);
  EXPECT_EQ(HandleColour(), kOn);
  EXPECT_FALSE(slider->IsHandleAnimating());
}

TEST_F(ToggleSliderTest, TheSlideBlendsColourAndLabelsAndEndsOnTheNewState) {
  slider->handleAnimSpeed = 0.5f;  // 30 frames
  slider->SetToggle(false, false);
  slider->SetToggle(true, true);
  EXPECT_TRUE(slider->IsHandleAnimating());
  EXPECT_TRUE(slider->IsOn);
  EXPECT_EQ(HandleColour(), kOff);  // nothing has moved yet

  Frames(10);
  const Color mid = HandleColour();
  EXPECT_GT(HandleX(), -20);
  EXPECT_LT(HandleX(), 20);
  EXPECT_GT(mid.g, 0.05f);
  EXPECT_LT(mid.g, 0.95f);
  EXPECT_NEAR(mid.r + mid.g, 1, 1e-4);  // on the way from red to green
  EXPECT_NEAR(OnAlpha(), mid.g, 1e-4);
  EXPECT_NEAR(OffAlpha(), 1 - mid.g, 1e-4);

  Frames(25);
  EXPECT_FALSE(slider->IsHandleAnimating());
  EXPECT_FLOAT_EQ(HandleX(), 20);
  EXPECT_EQ(HandleColour(), kOn);
  EXPECT_FLOAT_EQ(OnAlpha(), 1);
}

TEST_F(ToggleSliderTest, ASetWithoutAnimationStopsASlideInProgress) {
  slider->handleAnimSpeed = 0.5f;
  slider->SetToggle(true, true);
  Frames(5);
  slider->SetToggle(false, false);
  Frames(40);
  EXPECT_FLOAT_EQ(HandleX(), -20);
  EXPECT_EQ(HandleColour(), kOff);
  EXPECT_FALSE(slider->IsHandleAnimating());
}

TEST_F(ToggleSliderTest, TwoTapsReturnToTheFirstStateAndRaiseTheEventTwice) {
  slider->handleAnimSpeed = 0.2f;
  slider->SetToggle(false, false);
  changes.clear();
  Tap(100, 50);
  EXPECT_TRUE(slider->IsOn);
  Frames(20);
  EXPECT_FLOAT_EQ(HandleX(), 20);
  Tap(100, 50);
  Frames(20);
  EXPECT_FALSE(slider->IsOn);
  EXPECT_FLOAT_EQ(HandleX(), -20);
  EXPECT_EQ(HandleColour(), kOff);
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(ToggleSliderTest, AFingerDownMakesTheLookFollowTheHandleAndADragOnTheHandleTogglesNothing) {
  slider->SetToggle(false, false);
  Down(100, 50);
  EXPECT_TRUE(slider->IsHandleMoving());
  // Moved by hand to the middle while the finger is down: the look follows the handle.
  slider->handle->SetAnchoredPosition({0, 0});
  Frames(1);
  EXPECT_NEAR(HandleColour().g, 0.5f, 1e-4);
  Move(100, 140);  // far enough to drag: the handle takes the drag, the press ends
  Up(100, 140);
  EXPECT_FALSE(slider->IsHandleMoving());
  EXPECT_FALSE(slider->IsOn);
  EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(ToggleSliderTest, TheFirstFrameShowsTheStateWithoutMovingTheHandle) {
  slider->handle->SetAnchoredPosition({7, 0});
  slider->IsOn = true;  // written before the first frame: the look follows, the handle does not
  Frames(1);
  EXPECT_EQ(HandleColour(), kOn);
  EXPECT_FLOAT_EQ(OffAlpha(), 0);
  EXPECT_FLOAT_EQ(HandleX(), 7);
  EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleSliderTest, ASlideAreaWithoutWidthShowsTheStateInsteadOfNaN) {
  slider->handleSlideArea->SetSizeDelta({0, 100});
  slider->SetToggle(true, false);
  Down(100, 50);
  Frames(1);
  EXPECT_EQ(HandleColour(), kOn);
  EXPECT_FALSE(std::isnan(OnAlpha()));
  Up(100, 50);
}

}  // namespace
