// The canvas walk: vertices to pixels, drawing order, alpha, skipping and clipping.
#include <gtest/gtest.h>

#include "PixelCheck.h"
#include "RecordingRenderer.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "support/EngineFixture.h"

using engine::CanvasDrawer;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using rendertest::RecordingRenderer;

namespace {

// A custom mesh: one triangle with its own vertex colours, tagged by the red channel.
struct Triangle : engine::Graphic {
  ENGINE_COMPONENT(Triangle)
  uint8_t tag = 0;
 protected:
  // The tag is read when the mesh is built, so Add can set it after AddComponent, as long as that
  // is before the draw. Alpha is 200 rather than 255 so that a group's fading shows as a distinct
  // number: 200 at half alpha is 100.
  void OnPopulateMesh(engine::VertexHelper& vh) override {
    vh.AddVert({0, 0}, {tag, 0, 0, 200});
    vh.AddVert({10, 0}, {tag, 0, 0, 200});
    vh.AddVert({0, 10}, {tag, 0, 0, 200});
    vh.AddTriangle(0, 1, 2);
  }
};

// Tests build a canvas from tagged triangles, draw it into a RecordingRenderer and check the
// recorded draws, with Tags giving their order. Screen size and background colour are static, so
// the destructor puts both back for the next test. At 540x960 the 1080x1920 canvas is shown at
// exactly half a pixel per unit, which keeps the expected numbers simple.
class CanvasDrawerTest : public testing_support::EngineTest {
 protected:
  CanvasDrawerTest() { engine::Canvas::SetScreenPixels(540, 960); }
  ~CanvasDrawerTest() override {
    engine::Canvas::SetScreenPixels(540, 960);
    CanvasDrawer::SetBackgroundColor(engine::Color::Black());
  }
  // The cast is unchecked: the object must have a RectTransform, as those from CreateUIObject and
  // CreateCanvas do.
  static RectTransform* Rt(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }
  Triangle* Add(GameObject* parent, uint8_t tag, Vector2 position = {}) {
    GameObject* o = engine::CreateUIObject(std::string("t") + std::to_string(tag), parent);
    Rt(o)->SetAnchoredPosition(position);
    auto* t = o->AddComponent<Triangle>();
    t->tag = tag;
    return t;
  }
  // Identifies each draw by the red channel of its first vertex, so every recorded draw must have
  // at least one vertex.
  std::vector<int> Tags() {
    std::vector<int> tags;
    for (auto& d : renderer.draws) tags.push_back(d.vertices[0].color.r);
    return tags;
  }
  RecordingRenderer renderer;
};

TEST_F(CanvasDrawerTest, VerticesGoThroughTheWorldMatrixToPixels) {
  GameObject* canvas = engine::CreateCanvas("Canvas");
  GameObject* holder = engine::CreateUIObject("Holder", canvas);
  Rt(holder)->SetAnchoredPosition({100, 200});
  Rt(holder)->SetLocalRotation(90);
  Rt(holder)->SetLocalScale({2, 2});
  Add(holder, 1);
  CanvasDrawer::SetBackgroundColor(engine::Color(0.1f, 0.2f, 0.3f));
  CanvasDrawer::Draw(renderer);

  EXPECT_EQ(renderer.frames, 1);
  EXPECT_EQ(renderer.clear, engine::Color(0.1f, 0.2f, 0.3f));
  ASSERT_EQ(renderer.draws.size(), 1u);
  const auto& v = renderer.draws[0].vertices;
  // The holder's pivot is at the canvas centre (540, 960) + (100, 200) units; a 540x960 window
  // shows half a pixel per unit with y down from the top (1920 units high).
  auto px = [](float wx, float wy) { return Vector2{wx * 0.5f, (1920 - wy) * 0.5f}; };
  // World (640, 1160) is pixel (320, 380): 640 * 0.5 across, (1920 - 1160) * 0.5 down.
  EXPECT_NEAR(v[0].x, px(640, 1160).x, 1e-3f);
  EXPECT_NEAR(v[0].y, px(640, 1160).y, 1e-3f);
  // Local (10, 0), turned a quarter counter-clockwise and doubled, is 20 units up.
  EXPECT_NEAR(v[1].x, px(640, 1180).x, 1e-3f);
  EXPECT_NEAR(v[1].y, px(640, 1180).y, 1e-3f);
  // Local (0, 10) turns to (-10, 0) and doubles to 20 units left of the pivot, hence 620.
  EXPECT_NEAR(v[2].x, px(620, 1160).x, 1e-3f);
  EXPECT_EQ(v[0].color.a, 200);
  EXPECT_EQ(renderer.draws[0].indices, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(renderer.draws[0].texture, nullptr);
  EXPECT_FALSE(renderer.draws[0].clip.has_value());
}

TEST_F(CanvasDrawerTest, CanvasesBySortingOrderThenChildrenOverParents) {
  // Created first but with the higher sorting order, so its triangle 4 must still come last.
  GameObject* top = engine::CreateCanvas("Top", 5);
  GameObject* bottom = engine::CreateCanvas("Bottom", 0);
  Triangle* parent = Add(bottom, 1);
  Add(parent->gameObject(), 2);
  Add(bottom, 3);
  Add(top, 4);
  GameObject* kept = engine::CreateCanvas("Kept", 0);
  // Being kept across scene loads must not take the canvas out of the common order: it shares
  // order 0 with Bottom and is drawn after it, before Top.
  engine::Engine::Current().DontDestroyOnLoad(kept);
  Add(kept, 5);
  GameObject* hidden = Add(bottom, 6)->gameObject();
  // Two separate ways to be left out: an inactive object here, a disabled component on an active
  // object in the next line.
  hidden->SetActive(false);
  Add(bottom, 7)->SetEnabled(false);

  CanvasDrawer::Draw(renderer);
  // Depth first: 2 is a child of 1, so it follows its parent and precedes the parent's sibling 3.
  EXPECT_EQ(Tags(), (std::vector<int>{1, 2, 3, 5, 4}));
}

TEST_F(CanvasDrawerTest, GroupAlphaMultipliesAndTransparentIsSkipped) {
  GameObject* canvas = engine::CreateCanvas("Canvas");
  GameObject* faded = engine::CreateUIObject("Faded", canvas);
  faded->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  Add(faded, 1);
  GameObject* gone = engine::CreateUIObject("Gone", canvas);
  gone->AddComponent<engine::CanvasGroup>()->alpha = 0;
  Add(gone, 2);
  GameObject* own = engine::CreateUIObject("Own", gone);
  auto* ownGroup = own->AddComponent<engine::CanvasGroup>();
  // The walk may not drop the whole subtree at alpha 0, because this group ignores its parents and
  // its triangle is still drawn at full strength.
  ownGroup->ignoreParentGroups = true;
  Add(own, 3);
  Triangle* clear = Add(canvas, 4);
  clear->SetColor(engine::Color::Clear());  // its own vertex colours still count
  struct Invisible : Triangle {
    // Transparent through its vertices alone, with no group involved, to show that such a mesh is
    // skipped as well.
    void OnPopulateMesh(engine::VertexHelper& vh) override {
      Triangle::OnPopulateMesh(vh);
      for (auto& v : vh.vertices) v.color.a = 0;
    }
  };
  auto* inv = engine::CreateUIObject("Invisible", canvas)->AddComponent<Invisible>();
  inv->tag = 5;

  CanvasDrawer::Draw(renderer);
  // Triangle 2 is missing because of its group's alpha, 5 because of its vertices.
  EXPECT_EQ(Tags(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(renderer.draws[0].vertices[0].color.a, 100);
  EXPECT_EQ(renderer.draws[1].vertices[0].color.a, 200);
}

TEST_F(CanvasDrawerTest, RectMasksClipTheirSubtreeInPixels) {
  GameObject* canvas = engine::CreateCanvas("Canvas");
  GameObject* viewport = engine::CreateUIObject("Viewport", canvas);
  Rt(viewport)->SetSizeDelta({400, 200});  // centred: x 340..740, y 860..1060 units
  viewport->AddComponent<engine::RectMask2D>();
  GameObject* inner = engine::CreateUIObject("Inner", viewport);
  // Taller than the viewport: alone it would span y 460..1460, so the height of the clip must come
  // from the outer mask and the width from this one.
  Rt(inner)->SetSizeDelta({100, 1000});
  inner->AddComponent<engine::RectMask2D>();  // narrows x to 490..590
  Add(inner, 1);
  Add(viewport, 2, {0, 500});  // far above the viewport: not drawn
  Add(canvas, 3);

  CanvasDrawer::Draw(renderer);
  ASSERT_EQ(Tags(), (std::vector<int>{1, 3}));
  ASSERT_TRUE(renderer.draws[0].clip.has_value());
  const engine::Rect clip = *renderer.draws[0].clip;
  // Units 490..590 at half a pixel each give x 245 and width 50.
  EXPECT_FLOAT_EQ(clip.x, 245);
  EXPECT_FLOAT_EQ(clip.width, 50);
  // Pixels run down from the top, so the clip starts at the upper edge, unit 1060, which is pixel
  // 430.
  EXPECT_FLOAT_EQ(clip.y, (1920 - 1060) * 0.5f);
  EXPECT_FLOAT_EQ(clip.height, 100);
  EXPECT_FALSE(renderer.draws[1].clip.has_value());

  // ClipRectFor answers in canvas units with y upwards, unlike the recorded clip: the same area is
  // y 860, height 200 here and y 430, height 100 there.
  auto world = engine::RectMask2D::ClipRectFor(inner->Child(0));
  ASSERT_TRUE(world.has_value());
  EXPECT_EQ(*world, engine::Rect(490, 860, 100, 200));
  EXPECT_FALSE(engine::RectMask2D::ClipRectFor(canvas).has_value());
}

TEST_F(CanvasDrawerTest, AWindowOfAnotherShapeShowsTheCanvasWholeWithNothingInTheBars) {
  // 800x600: the canvas is 337.5 pixels wide from x 231, 0.3125 pixels a unit.
  engine::Canvas::SetScreenPixels(800, 600);
  GameObject* canvas = engine::CreateCanvas("Canvas");
  GameObject* back = engine::CreateUIObject("back", canvas);
  Rt(back)->Stretch();
  back->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 1));
  // A screen halfway through sliding out to the right, and a strip far wider than the canvas.
  GameObject* screen = engine::CreateUIObject("screen", canvas);
  Rt(screen)->Stretch();
  // Half the canvas width to the right: its left edge falls on pixel 231.25 + 540 * 0.3125 = 400,
  // and its right edge would reach 737.5, well into the right bar.
  Rt(screen)->SetAnchoredPosition({540, 0});
  screen->AddComponent<engine::Image>()->SetColor(engine::Color(1, 0, 0));
  GameObject* strip = engine::CreateUIObject("strip", canvas);
  // 5000 units are 1562.5 pixels, wider than the window, so without clipping the strip would cover
  // both bars around y 300.
  Rt(strip)->SetSizeDelta({5000, 100});
  strip->AddComponent<engine::Image>()->SetColor(engine::Color(0, 1, 0));
  CanvasDrawer::SetBackgroundColor(engine::Color(0.2f, 0.2f, 0.2f));
  // Hides the fixture's recorder: the bars can only be checked on real pixels.
  auto renderer = engine::SdlRenderer::Software(800, 600);
  CanvasDrawer::Draw(*renderer);

  // The background's 0.2 is 51 of 255.
  const engine::Color32 bar(51, 51, 51), blue(0, 0, 255), red(255, 0, 0), green(0, 255, 0);
  for (int y : {0, 150, 300, 450, 599}) {
    SCOPED_TRACE(y);
    // The canvas covers x 231.25 to 568.75, so 230 and 569 are the bar pixels right next to it,
    // and 231 and 568 below are its outermost columns.
    for (int x : {0, 100, 230, 569, 700, 799}) EXPECT_TRUE(rendertest::PixelIs(*renderer, x, y, bar, 0));
  }
  EXPECT_TRUE(rendertest::PixelIs(*renderer, 231, 150, blue, 0));
  // Pixels 390 and 410 lie on either side of the sliding screen's left edge at 400.
  EXPECT_TRUE(rendertest::PixelIs(*renderer, 390, 150, blue, 0));
  EXPECT_TRUE(rendertest::PixelIs(*renderer, 410, 150, red, 0));
  EXPECT_TRUE(rendertest::PixelIs(*renderer, 568, 150, red, 0));
  EXPECT_TRUE(rendertest::PixelIs(*renderer, 231, 300, green, 0));
  EXPECT_TRUE(rendertest::PixelIs(*renderer, 568, 300, green, 0));
}

TEST_F(CanvasDrawerTest, AFrameLikeTheOneShownIsNotDrawnAgainWhenTextsShareAnAtlas) {
  // Two texts of one font and size: the second adds its glyphs to the atlas after the first was
  // recorded. If that grew the atlas, the first text is laid out on the larger one in the next
  // frame; after that, with nothing changed, no frame is drawn.
  GameObject* canvas = engine::CreateCanvas("Canvas");
  for (const char* text : {"Level", "9876"}) {
    auto* label = engine::CreateUIObject("label", canvas)->AddComponent<engine::TextGraphic>();
    Rt(label->gameObject())->SetSizeDelta({600, 200});
    label->text = text;
    label->fontSize = 47;
  }
  // Carries the last shown frame from call to call; it starts empty, so the first call has to
  // draw.
  engine::DrawList shown;
  EXPECT_TRUE(CanvasDrawer::DrawIfChanged(renderer, shown));
  // The result is left unchecked because it depends on whether the second text grew the atlas; one
  // or two frames are both right.
  CanvasDrawer::DrawIfChanged(renderer, shown);
  const int frames = renderer.frames;
  EXPECT_LE(frames, 2);
  EXPECT_FALSE(CanvasDrawer::DrawIfChanged(renderer, shown));
  EXPECT_FALSE(CanvasDrawer::DrawIfChanged(renderer, shown));
  // Confirms that a false result also meant no frame reached the renderer.
  EXPECT_EQ(renderer.frames, frames);
}

}  // namespace
