// A component's click listener: it calls through a handle, comes off its button when stopped or
// when it listens elsewhere, and a click after its component is gone does nothing.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/input/InputFixture.h"
#include "engine/ui/widgets/Button.h"
#include "framework/UI/ButtonListener.h"

namespace {

class ClickCounter : public engine::Component {
  ENGINE_COMPONENT(ClickCounter)

 public:
  int clicks = 0;
  void Count() { ++clicks; }
};

class ButtonListenerTest : public input_test::InputTest {
 protected:
  engine::Button* NewButton(const char* name) {
    return engine::CreateUIObject(name, canvas)->AddComponent<engine::Button>();
  }
};

TEST_F(ButtonListenerTest, ListeningAgainOrStoppingTakesTheListenerOffItsButton) {
  engine::Button* first = NewButton("first");
  engine::Button* second = NewButton("second");
  auto* counter = first->gameObject()->AddComponent<ClickCounter>();
  Tamsk::ButtonListener listener;

  ASSERT_TRUE(listener.Listen(first, counter, &ClickCounter::Count));
  first->onClick.Invoke();
  EXPECT_EQ(counter->clicks, 1);

  ASSERT_TRUE(listener.Listen(second, counter, &ClickCounter::Count));
  first->onClick.Invoke();
  second->onClick.Invoke();
  EXPECT_EQ(counter->clicks, 2);  // only the second button counts now

  listener.Stop();
  second->onClick.Invoke();
  EXPECT_EQ(counter->clicks, 2);
  listener.Stop();  // harmless when not listening

  EXPECT_FALSE(listener.Listen(nullptr, counter, &ClickCounter::Count));
}

TEST_F(ButtonListenerTest, AClickAfterTheComponentIsGoneDoesNothing) {
  engine::Button* button = NewButton("button");
  auto* gone = engine::CreateUIObject("gone", canvas)->AddComponent<ClickCounter>();
  auto* kept = engine::CreateUIObject("kept", canvas)->AddComponent<ClickCounter>();
  Tamsk::ButtonListener goneListener, keptListener;
  ASSERT_TRUE(goneListener.Listen(button, gone, &ClickCounter::Count));
  ASSERT_TRUE(keptListener.Listen(button, kept, &ClickCounter::Count));
  engine::Destroy(gone->gameObject());
  Frames(1);
  button->onClick.Invoke();  // reaches the destroyed counter only through a handle that reads null
  EXPECT_EQ(kept->clicks, 1);
  goneListener.Stop();
  button->onClick.Invoke();
  EXPECT_EQ(kept->clicks, 2);
}

}  // namespace
