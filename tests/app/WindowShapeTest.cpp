// Taps on a real window (SDL's dummy video driver) of another shape than the phone's: a mouse
// press over a button reaches that button through the canvas's viewport, and one in the bars
// beside the canvas reaches nothing.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/DesktopWindow.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/widgets/Button.h"
#include "support/EngineFixture.h"

namespace {

class WindowShapeTest : public testing_support::EngineTest {
 protected:
  WindowShapeTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Input::Reset();
    engine::EventSystem::Install(engine);
    engine::UiSystem::Install(engine);
  }
  void TearDown() override {
    window_.reset();
    testing_support::EngineTest::TearDown();
    engine::Canvas::SetScreenPixels(540, 960);
  }
  static engine::RectTransform* Rt(engine::GameObject* o) { return engine::AsRectTransform(o->transform()); }
  // A button of its own name over a canvas rect given by its top-left corner, in canvas units.
  engine::Button* Button(engine::GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    engine::GameObject* o = engine::CreateUIObject(name, parent);
    Rt(o)->SetAnchors({0, 1}, {0, 1});
    Rt(o)->SetPivot({0, 1});
    Rt(o)->SetAnchoredPosition({x, -y});
    Rt(o)->SetSizeDelta({w, h});
    o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.AddListener([this, name] { clicks += name + ";"; });
    return button;
  }
  void Open(int width, int height) {
    std::string error;
    window_.reset();
    window_ = app::DesktopWindow::Open("test", width, height, error);
    ASSERT_NE(window_, nullptr) << error;
  }
  // A left-button press and release at a window point, pumped and dispatched.
  void Tap(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
      SDL_PushEvent(&e);
      window_->PumpEvents(engine);
      Frames(1);
    }
  }
  std::string clicks;

 private:
  std::unique_ptr<app::DesktopWindow> window_;
};

TEST_F(WindowShapeTest, ATapOverAButtonReachesItInEveryWindowShape) {
  struct Case {
    int width, height;
    int x, y;  // the window point over the button's middle
  };
  // The button spans x 440..640, y 1450..1550 canvas units.
  const Case cases[] = {
      {800, 600, 231 + 168, 468},  // 0.3125 pixels a unit from x 231
      {1080, 1920, 540, 1500},
      {400, 1000, 200, 144 + 555},  // 0.37 pixels a unit from y 144
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::GameObject* canvas = engine::CreateCanvas("Canvas");
    // A backdrop that reaches far past the canvas's edges takes taps too, but only on the canvas.
    engine::GameObject* backdrop = Button(canvas, "backdrop", -2000, 0, 5080, 1920)->gameObject();
    Button(backdrop, "play", 2440, 1450, 200, 100);
    Open(c.width, c.height);
    if (HasFatalFailure()) return;
    clicks.clear();
    Tap(c.x, c.y);
    EXPECT_EQ(clicks, "play;");
    // Just above the button, on the backdrop; then in the bars, where nothing is.
    Tap(c.x, c.y - static_cast<int>(80 * engine::Canvas::ScaleFactor()));
    EXPECT_EQ(clicks, "play;backdrop;");
    if (c.width == 800) {
      Tap(100, c.y);
      Tap(700, c.y);
    } else if (c.width == 400) {
      Tap(c.x, 50);
      Tap(c.x, 950);
    }
    EXPECT_EQ(clicks, "play;backdrop;");
    engine.Destroy(canvas);
    Frames(1);
  }
}

}  // namespace
