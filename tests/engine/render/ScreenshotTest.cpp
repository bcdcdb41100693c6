// A small screen (texts, shapes, a mesh polyline, a clipped list) drawn headless with the software
// renderer and checked at known pixels, and saved as a PNG in a temporary folder and read back.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/TempFolder.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "support/EngineFixture.h"

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::TextGraphic;
using engine::Vector2;

namespace {

const Color Background = Color::FromBytes(30, 36, 56);
const Color Orange = Color::FromBytes(242, 140, 51);
const Color Green = Color::FromBytes(77, 204, 102);
const Color Blue = Color::FromBytes(110, 170, 255);
const Color Yellow = Color::FromBytes(255, 220, 60);
const Color Dark = Color::FromBytes(40, 30, 20);
const Color RowColors[2] = {Color::FromBytes(40, 150, 150), Color::FromBytes(130, 80, 170)};

// A thick line strip: one quad per segment, a fan at each inner point to close the joints.
struct ThickLine : engine::Graphic {
  ENGINE_COMPONENT(ThickLine)
  std::vector<Vector2> points;
  float halfWidth = 8;

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override {
    const Color32 c(color());
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      Vector2 d = (points[i + 1] - points[i]).Normalized();
      Vector2 n{-d.y * halfWidth, d.x * halfWidth};
      int v = vh.currentVertCount();
      vh.AddVert(points[i] - n, c);
      vh.AddVert(points[i + 1] - n, c);
      vh.AddVert(points[i + 1] + n, c);
      vh.AddVert(points[i] + n, c);
      vh.AddTriangle(v, v + 1, v + 2);
      vh.AddTriangle(v + 2, v + 3, v);
    }
    for (size_t i = 1; i + 1 < points.size(); ++i) {
      int centre = vh.currentVertCount();
      vh.AddVert(points[i], c);
      const int steps = 12;
      for (int k = 0; k <= steps; ++k) {
        float a = 6.2831853f * k / steps;
        vh.AddVert(points[i] + Vector2{std::cos(a), std::sin(a)} * halfWidth, c);
        if (k > 0) vh.AddTriangle(centre, centre + k, centre + k + 1);
      }
    }
  }
};

class ScreenshotTest : public testing_support::EngineTest {
 protected:
  ScreenshotTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Canvas::SetScreenPixels(540, 960);
  }
  // Places o by its top-left corner, in canvas units measured from the parent's top-left, y down.
  static GameObject* Place(GameObject* o, float left, float top, float width, float height) {
    auto* rt = static_cast<RectTransform*>(o->transform());
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({left, -top});
    rt->SetSizeDelta({width, height});
    return o;
  }
  static Image* AddImage(GameObject* parent, const char* name, Color color, float l, float t, float w, float h) {
    auto* image = Place(engine::CreateUIObject(name, parent), l, t, w, h)->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }
  static TextGraphic* AddText(GameObject* parent, const std::string& text, float size, Color color, float l,
                              float t, float w, float h) {
    auto* label = Place(engine::CreateUIObject("Text", parent), l, t, w, h)->AddComponent<TextGraphic>();
    label->text = text;
    label->fontSize = size;
    label->SetColor(color);
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
  }

  void BuildScreen() {
    GameObject* canvas = engine::CreateCanvas("Canvas");
    AddText(canvas, "Word Game", 110, Color::White(), 40, 60, 1000, 160)->bold = true;

    Image* panel = AddImage(canvas, "Panel", Orange, 90, 280, 900, 220);
    panel->SetShape(Image::Shape::RoundedRect, 48);
    AddText(panel->gameObject(), "Hello, letters!", 72, Dark, 0, 0, 900, 220);

    AddImage(canvas, "Circle", Green, 120, 580, 240, 240)->SetShape(Image::Shape::Circle);
    AddImage(canvas, "Ring", Blue, 420, 580, 240, 240)->SetShape(Image::Shape::Ring, 0.2f);

    auto* line = Place(engine::CreateUIObject("Line", canvas), 700, 580, 300, 240)->AddComponent<ThickLine>();
    line->points = {{20, -220}, {110, -20}, {190, -220}, {280, -20}};  // from the top-left corner, y up
    line->SetColor(Yellow);

    Image* viewport = AddImage(canvas, "Viewport", Color::FromBytes(20, 24, 40), 90, 900, 900, 500);
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    // The content is scrolled 60 units up: the first row sticks out above the viewport and the
    // last rows hang below it.
    GameObject* content = Place(engine::CreateUIObject("Content", viewport->gameObject()), 0, -60, 900, 840);
    for (int i = 0; i < 6; ++i) {
      Image* row = AddImage(content, "Row", RowColors[i % 2], 20, i * 130.0f, 860, 120);
      row->SetShape(Image::Shape::RoundedRect, 24);
      TextGraphic* label = AddText(row->gameObject(), "Row " + std::to_string(i + 1), 56, Color::White(), 30, 0, 800, 120);
      label->alignment = engine::TextAnchor::MiddleLeft;
    }

    AddText(canvas, "Drag across the letters to make words. Every word you find fills the grid.", 44,
            Color::FromBytes(220, 220, 230), 90, 1480, 900, 300);
  }

  static bool Near(Color32 a, Color b, int tolerance = 10) {
    Color32 c(b);
    return std::abs(a.r - c.r) <= tolerance && std::abs(a.g - c.g) <= tolerance && std::abs(a.b - c.b) <= tolerance;
  }
  // Pixels in a rect (pixel coordinates) that are not the background.
  int InkIn(const engine::SdlRenderer& r, int x0, int y0, int x1, int y1, Color ink, int tolerance = 40) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += Near(r.ReadPixel(x, y), ink, tolerance);
    return n;
  }
};

TEST_F(ScreenshotTest, ScreenRendersHeadlessWithShapesTextLineAndClip) {
  BuildScreen();
  auto renderer = engine::SdlRenderer::Software(540, 960);
  ASSERT_NE(renderer, nullptr);
  engine::CanvasDrawer::SetBackgroundColor(Background);
  auto stats = engine::CanvasDrawer::Draw(*renderer);
  EXPECT_GT(stats.graphics, 10);
  const engine::iotest::TempFolder shots;
  const std::string shot = shots / "screenshot.png";
  ASSERT_TRUE(renderer->SavePng(shot));
  SDL_Surface* saved = IMG_Load(shot.c_str());
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->w, 540);
  EXPECT_EQ(saved->h, 960);
  SDL_FreeSurface(saved);

  const engine::SdlRenderer& r = *renderer;
  // Pixels are canvas units halved.
  EXPECT_TRUE(Near(r.ReadPixel(120, 350), Green));      // circle centre
  EXPECT_TRUE(Near(r.ReadPixel(62, 292), Background));  // corner of the circle's square
  int blended = 0;                                       // the circle's edge fades
  for (int x = 60; x < 90; ++x) {
    Color32 p = r.ReadPixel(x, 310);
    blended += !Near(p, Green, 6) && !Near(p, Background, 6);
  }
  EXPECT_GE(blended, 1);
  EXPECT_TRUE(Near(r.ReadPixel(270, 350), Background));  // the ring's hole
  EXPECT_TRUE(Near(r.ReadPixel(216, 350), Blue));        // the ring's band

  EXPECT_TRUE(Near(r.ReadPixel(60, 150), Orange));       // inside the rounded panel
  EXPECT_TRUE(Near(r.ReadPixel(45, 140), Background));   // its corner is rounded off
  EXPECT_GT(InkIn(r, 45, 140, 495, 250, Dark), 100);     // the panel's text
  EXPECT_GT(InkIn(r, 20, 30, 520, 110, Color::White()), 300);  // the title
  EXPECT_GT(InkIn(r, 45, 740, 495, 890, Color::FromBytes(220, 220, 230)), 300);  // the paragraph

  EXPECT_TRUE(Near(r.ReadPixel(382, 350), Yellow));  // on the first segment of the line

  EXPECT_TRUE(Near(r.ReadPixel(150, 460), RowColors[0]));  // the first row inside the viewport
  EXPECT_TRUE(Near(r.ReadPixel(150, 425), Background));    // ... and clipped above it
  EXPECT_TRUE(Near(r.ReadPixel(150, 720), Background));    // the rows below are clipped too
  EXPECT_GT(InkIn(r, 55, 450, 200, 480, Color::White()), 20);  // "Row 1", its top half clipped
}

TEST_F(ScreenshotTest, SavingToAnUnwritablePlaceLogsTheFile) {
  auto renderer = engine::SdlRenderer::Software(8, 8);
  ASSERT_NE(renderer, nullptr);
  renderer->BeginFrame(Color::Black());
  renderer->EndFrame();
  engine::LogCapture log;
  EXPECT_FALSE(renderer->SavePng("/nonexistent/folder/shot.png"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "/nonexistent/folder/shot.png"), 1);
  EXPECT_EQ(renderer->ReadPixel(8, 0), Color32(0, 0, 0, 0));
}

}  // namespace
