// Where the 1080x1920 canvas shows in windows of every shape: fitted whole, centred, portrait,
// with the display's size, safe area and window points following the same viewport.
#include <gtest/gtest.h>

#include "engine/ui/canvas/Canvas.h"

using engine::Canvas;
using engine::Rect;
using engine::Vector2;

namespace {

class CanvasViewportTest : public ::testing::Test {
 protected:
  void TearDown() override { Canvas::SetScreenPixels(540, 960); }
};

TEST_F(CanvasViewportTest, TheCanvasFitsEveryWindowWholeAndCentred) {
  struct Case {
    int width, height;
    Rect viewport;
    float scale;
    bool covers;  // no bars
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}, 0.5f, true},
      {360, 640, {0, 0, 360, 640}, 0.333333f, true},
      {1080, 1920, {0, 0, 1080, 1920}, 1, true},
      {800, 600, {231, 0, 337.5f, 600}, 0.3125f, false},  // bars left and right
      {1920, 1080, {656, 0, 607.5f, 1080}, 0.5625f, false},
      {540, 700, {73, 0, 393.75f, 700}, 0.364583f, false},
      {400, 1000, {0, 144, 400, 711.111f}, 0.370370f, false},  // bars above and below
      {540, 1200, {0, 120, 540, 960}, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Canvas::SetScreenPixels(c.width, c.height);
    const Canvas::Viewport v = Canvas::WindowViewport();
    EXPECT_NEAR(v.pixels.x, c.viewport.x, 1e-3f);
    EXPECT_NEAR(v.pixels.y, c.viewport.y, 1e-3f);
    EXPECT_NEAR(v.pixels.width, c.viewport.width, 1e-3f);
    EXPECT_NEAR(v.pixels.height, c.viewport.height, 1e-3f);
    EXPECT_NEAR(v.scale, c.scale, 1e-5f);
    EXPECT_NEAR(Canvas::ScaleFactor(), c.scale, 1e-5f);
    // The game sees a display of the viewport's size, in canvas units always the reference.
    EXPECT_NEAR(Canvas::ScreenPixels().x, c.viewport.width, 1e-3f);
    EXPECT_NEAR(Canvas::ScreenPixels().y, c.viewport.height, 1e-3f);
    EXPECT_EQ(Canvas::ScreenSize(), (Vector2{1080, 1920}));
    EXPECT_EQ(Canvas::WindowPixels(), (Vector2{static_cast<float>(c.width), static_cast<float>(c.height)}));
    EXPECT_EQ(Canvas::SafeArea(), (Rect{0, 0, v.pixels.width, v.pixels.height}));
    EXPECT_EQ(v.Covers(Canvas::WindowPixels()), c.covers);
  }
}

TEST_F(CanvasViewportTest, WindowPointsMapThroughTheViewport) {
  Canvas::SetScreenPixels(800, 600);
  const Vector2 centre = Canvas::WindowToScreen({400, 300});
  EXPECT_NEAR(centre.x, 540.8f, 1e-3f);  // the viewport starts at 231, not 231.25
  EXPECT_NEAR(centre.y, 960, 1e-3f);
  const Vector2 corner = Canvas::WindowToScreen({231, 0});
  EXPECT_NEAR(corner.x, 0, 1e-3f);
  EXPECT_NEAR(corner.y, 0, 1e-3f);
  EXPECT_TRUE(Canvas::OnScreen(centre));
  EXPECT_TRUE(Canvas::OnScreen(Canvas::WindowToScreen({568, 599})));
  EXPECT_FALSE(Canvas::OnScreen(Canvas::WindowToScreen({230, 300})));  // the left bar
  EXPECT_FALSE(Canvas::OnScreen(Canvas::WindowToScreen({570, 300})));  // the right bar

  Canvas::SetScreenPixels(400, 1000);
  EXPECT_NEAR(Canvas::WindowToScreen({200, 144}).y, 0, 1e-3f);
  EXPECT_FALSE(Canvas::OnScreen(Canvas::WindowToScreen({200, 100})));
  EXPECT_FALSE(Canvas::OnScreen(Canvas::WindowToScreen({200, 900})));
}

}  // namespace
