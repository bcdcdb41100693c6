// Buttons: clicks, the interactable switch (own and canvas groups'), the colour tint and copies.
#include <gmock/gmock.h>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/input/InputFixture.h"
#include "engine/ui/widgets/Button.h"

namespace input_test {
namespace {

// A scene component the button is bound to as scene data.
class Counter : public engine::Component {
  ENGINE_COMPONENT(Counter)
 public:
  Counter() = default;
  Counter(const Counter&) = default;
  void Count() { ++count; }
  int count = 0;
};

class ButtonTest : public InputTest {
 protected:
  ButtonTest() {
    object = Box("okButton", canvas, 100, 100, 300, 120);
    button = object->AddComponent<engine::Button>();
    button->onClick.AddListener([this] { ++clicks; });
    Frames(1);
  }
  GameObject* object;
  engine::Button* button;
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksWhenPressedAndReleasedOverIt) {
  Tap(250, 160);
  EXPECT_EQ(clicks, 1);
  Down(250, 160);
  Up(700, 700);  // slid off before lifting
  EXPECT_EQ(clicks, 1);
  Down(700, 700);
  Up(250, 160);  // pressed elsewhere
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NoClickWhileNotInteractableHereOrInAGroupAbove) {
  button->interactable = false;
  Tap(250, 160);
  EXPECT_EQ(clicks, 0);
  button->interactable = true;
  auto* group = canvas->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  Tap(250, 160);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsInteractable());
  group->interactable = true;
  Tap(250, 160);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintDarkensWhilePressedAndKeepsTheGraphicsOwnColour) {
  auto* image = object->GetComponent<engine::Image>();
  const engine::Color pack{0.2f, 0.6f, 1.0f, 1};
  image->SetColor(pack);  // set by game code while idle: becomes the base colour
  Frames(1);
  EXPECT_EQ(image->color(), pack);
  Down(250, 160);
  EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Pressed);
  EXPECT_NEAR(image->color().b, 0.78f, 1e-4f);
  EXPECT_NEAR(image->color().g, 0.6f * 0.78f, 1e-4f);
  Up(250, 160);
  EXPECT_EQ(image->color(), pack);

  button->interactable = false;
  Frames(1);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-4f);
  // A colour set while disabled is kept as the new base once the button is back.
  const engine::Color other{1, 0, 0, 1};
  image->SetColor(other);
  button->interactable = true;
  Frames(1);
  EXPECT_EQ(image->color(), other);

  button->transition = engine::Selectable::Transition::None;
  Down(250, 160);
  EXPECT_EQ(image->color(), other);
  Up(250, 160);
}

TEST_F(ButtonTest, ACopyClicksTheCopyOfItsBoundComponent) {
  GameObject* panel = Box("panel", canvas, 0, 600, 600, 300, false);
  auto* counter = panel->AddComponent<Counter>();
  GameObject* inner = Box("innerButton", panel, 0, 0, 200, 100);
  auto* innerButton = inner->AddComponent<engine::Button>();
  innerButton->onClick.AddPersistent(counter, &Counter::Count);
  int runtime = 0;
  innerButton->onClick.AddListener([&] { ++runtime; });

  GameObject* copy = engine::Instantiate(panel, canvas);
  Rt(copy)->SetAnchoredPosition({0, -1000});  // the copy sits at screen y 1000
  Frames(1);
  Tap(100, 1050);
  EXPECT_EQ(copy->GetComponent<Counter>()->count, 1);
  EXPECT_EQ(counter->count, 0);
  EXPECT_EQ(runtime, 0);  // listeners added at run time stay with the original
  Tap(100, 650);
  EXPECT_EQ(counter->count, 1);
  EXPECT_EQ(runtime, 1);
}

}  // namespace
}  // namespace input_test
