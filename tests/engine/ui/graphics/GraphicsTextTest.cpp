// Text elements with the real DejaVu font: preferred sizes, layout in the rect, glyph quads and
// the ways other code moves them, and a missing font.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/BaseMeshEffect.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/graphics/Texture.h"

#include <SDL2/SDL.h>
#include "support/EngineFixture.h"

using engine::TextAnchor;
using engine::TextGraphic;
using engine::Vector2;

namespace {

class TextTest : public testing_support::EngineTest {
 protected:
  TextTest() {
    engine::Canvas::SetScreenPixels(540, 960);
    canvas = engine::CreateCanvas("Canvas");
  }
  TextGraphic* MakeText(const std::string& content, Vector2 size = {600, 200}, float fontSize = 40) {
    auto* o = engine::CreateUIObject("Text", canvas);
    static_cast<engine::RectTransform*>(o->transform())->SetSizeDelta(size);
    auto* t = o->AddComponent<TextGraphic>();
    t->text = content;
    t->fontSize = fontSize;
    return t;
  }
  // The bounding box of all glyph quads in local space.
  static engine::Rect InkBounds(TextGraphic& t) {
    const auto& vs = t.Mesh().vertices;
    Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    for (const auto& v : vs) {
      min = {std::min(min.x, v.position.x), std::min(min.y, v.position.y)};
      max = {std::max(max.x, v.position.x), std::max(max.y, v.position.y)};
    }
    return engine::Rect::MinMax(min, max);
  }
  engine::GameObject* canvas = nullptr;
};

TEST_F(TextTest, PreferredSizeFollowsTheFontMetrics) {
  TextGraphic* shortText = MakeText("Word");
  TextGraphic* longText = MakeText("Word game");
  TextGraphic* twoLines = MakeText("Word\ngame");
  TextGraphic* boldText = MakeText("Word game");
  boldText->bold = true;
  TextGraphic* bigText = MakeText("Word game", {600, 200}, 80);

  EXPECT_GT(shortText->preferredWidth(), 40);
  EXPECT_GT(longText->preferredWidth(), shortText->preferredWidth() * 1.5f);
  EXPECT_NEAR(longText->preferredHeight(), shortText->preferredHeight(), 0.01f);
  EXPECT_GT(twoLines->preferredHeight(), shortText->preferredHeight() * 1.8f);
  EXPECT_LT(twoLines->preferredWidth(), longText->preferredWidth());
  EXPECT_GT(boldText->preferredWidth(), longText->preferredWidth());
  EXPECT_NEAR(bigText->preferredWidth() / longText->preferredWidth(), 2.0f, 0.1f);
  EXPECT_NEAR(bigText->preferredHeight() / longText->preferredHeight(), 2.0f, 0.1f);
  // A line is about as high as the font size says (DejaVu's ascent plus descent is 1.16 em).
  EXPECT_NEAR(shortText->preferredHeight(), 40 * 1.16f, 4);
  EXPECT_EQ(MakeText("")->preferredWidth(), 0);
}

TEST_F(TextTest, WrappingBreaksAtBlanksInsideTheWidth) {
  TextGraphic* t = MakeText("one two three four five six", {260, 400});
  const float oneLine = MakeText("one")->preferredHeight();
  EXPECT_GT(t->preferredHeight(), oneLine * 2.5f);
  engine::Rect ink = InkBounds(*t);
  EXPECT_GE(ink.xMin(), -130 - 1);
  EXPECT_LE(ink.xMax(), 130 + 1);
  // Each line starts with a whole word at the left edge.
  const float left = t->GetCharacterPosition(0).x;
  int wordsAtLeft = 0;
  for (int start : {4, 8, 14, 19, 24}) wordsAtLeft += std::fabs(t->GetCharacterPosition(start).x - left) < 0.01f;
  EXPECT_GE(wordsAtLeft, 2);

  t->wrap = false;
  EXPECT_NEAR(t->preferredHeight(), oneLine, 0.01f);
  EXPECT_GT(InkBounds(*t).width, 260);  // overflows the rect
}

TEST_F(TextTest, AlignmentPlacesTheTextInTheRect) {
  struct Case {
    TextAnchor alignment;
    int column, row;  // -1 left/lower, 0 centre, 1 right/upper
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, -1, 1},   {TextAnchor::UpperCenter, 0, 1}, {TextAnchor::UpperRight, 1, 1},
      {TextAnchor::MiddleLeft, -1, 0},  {TextAnchor::MiddleCenter, 0, 0}, {TextAnchor::MiddleRight, 1, 0},
      {TextAnchor::LowerLeft, -1, -1}, {TextAnchor::LowerCenter, 0, -1}, {TextAnchor::LowerRight, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    TextGraphic* t = MakeText("Hey", {600, 300});
    t->alignment = c.alignment;
    engine::Rect ink = InkBounds(*t);
    const float slack = 16;  // side bearings, ascent above the capitals, descent below the baseline
    const float x = c.column < 0 ? ink.xMin() : c.column == 0 ? ink.center().x : ink.xMax();
    const float y = c.row < 0 ? ink.yMin() : c.row == 0 ? ink.center().y : ink.yMax();
    EXPECT_NEAR(x, 300 * c.column, slack);
    EXPECT_NEAR(y, 150 * c.row, slack);
  }
}

TEST_F(TextTest, BestFitShrinksToTheRect) {
  TextGraphic* t = MakeText("WWWWWWWWWWWW", {300, 200}, 40);
  t->bestFit = true;
  t->minSize = 10;
  t->maxSize = 120;
  EXPECT_LT(t->ResolvedFontSize(), 40);
  EXPECT_GT(t->ResolvedFontSize(), 10);
  EXPECT_LE(InkBounds(*t).width, 300);
  t->text = "W";
  EXPECT_NEAR(t->ResolvedFontSize(), 120, 2);  // limited by the height: one line fits 200 units
}

TEST_F(TextTest, OneQuadPerVisibleGlyphInTextOrder) {
  TextGraphic* t = MakeText("Hello world\nagain");
  EXPECT_EQ(t->GetGlyphCount(), 15);  // the blank and the line break have no quad
  EXPECT_EQ(t->Mesh().vertices.size(), 60u);
  EXPECT_EQ(t->Mesh().indices.size(), 90u);
  EXPECT_EQ(t->GlyphCharacterIndex(5), 6);   // 'w'
  EXPECT_EQ(t->GlyphCharacterIndex(10), 12);  // 'a' of the second line
  const auto& v = t->Mesh().vertices;
  // Quads run left to right on a line and the second line is lower.
  EXPECT_LT(v[0].position.x, v[4].position.x);
  EXPECT_LT(v[40].position.y, v[0].position.y);
  // Each quad is bottom-left, top-left, top-right, bottom-right.
  EXPECT_EQ(v[0].position.x, v[1].position.x);
  EXPECT_LT(v[0].position.y, v[1].position.y);
  EXPECT_LT(v[1].position.x, v[2].position.x);

  // A change of text is picked up by the next mesh request.
  t->text = "ab";
  EXPECT_EQ(t->GetGlyphCount(), 2);
}

// Moves glyph k up by `step` x k, as a letters strip or a wave effect would.
struct StairEffect : engine::BaseMeshEffect {
  ENGINE_COMPONENT(StairEffect)
  float step = 10;
  void ModifyMesh(engine::VertexHelper& vh) override {
    for (int i = 0; i < vh.currentVertCount(); ++i) vh.vertices[i].position.y += step * (i / 4);
  }
};

// Puts every glyph at the centre, as a subclass that overrides the mesh building would.
struct StackedText : TextGraphic {
  ENGINE_COMPONENT(StackedText)
 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override {
    TextGraphic::OnPopulateMesh(vh);
    for (int g = 0; g * 4 < vh.currentVertCount(); ++g) {
      Vector2 centre = (vh.vertices[g * 4].position + vh.vertices[g * 4 + 2].position) * 0.5f;
      for (int k = 0; k < 4; ++k) vh.vertices[g * 4 + k].position -= centre;
    }
  }
};

TEST_F(TextTest, GlyphQuadsCanBeMovedByAnEffectOrASubclass) {
  TextGraphic* t = MakeText("abc");
  const auto before = t->Mesh().vertices;
  auto* effect = t->gameObject()->AddComponent<StairEffect>();
  const auto& after = t->Mesh().vertices;
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_FLOAT_EQ(after[i].position.x, before[i].position.x);
    EXPECT_FLOAT_EQ(after[i].position.y, before[i].position.y + 10 * (i / 4));
  }
  effect->step = 20;
  effect->SetDirty();
  EXPECT_FLOAT_EQ(t->Mesh().vertices[8].position.y, before[8].position.y + 40);
  effect->SetEnabled(false);
  EXPECT_FLOAT_EQ(t->Mesh().vertices[8].position.y, before[8].position.y);

  auto* o = engine::CreateUIObject("Stacked", canvas);
  auto* stacked = o->AddComponent<StackedText>();
  stacked->text = "xyz";
  ASSERT_EQ(stacked->GetGlyphCount(), 3);
  for (int g = 0; g < 3; ++g) {
    const auto& v = stacked->Mesh().vertices;
    EXPECT_NEAR(v[g * 4].position.x + v[g * 4 + 2].position.x, 0, 1e-3f);
  }
}

// Every glyph quad's uv rect covers inked atlas pixels.
bool QuadsPointAtInk(TextGraphic& t) {
  const auto& v = t.Mesh().vertices;
  const engine::Texture& atlas = *t.mainTexture();
  for (size_t q = 0; q < v.size(); q += 4) {
    const int x0 = static_cast<int>(v[q].uv.x * atlas.width()), x1 = static_cast<int>(v[q + 2].uv.x * atlas.width());
    const int y0 = static_cast<int>((1 - v[q + 2].uv.y) * atlas.height());
    const int y1 = static_cast<int>((1 - v[q].uv.y) * atlas.height());
    bool ink = false;
    for (int y = y0; y < y1 && !ink; ++y)
      for (int x = x0; x < x1 && !ink; ++x) ink = (atlas.ArgbAt(x, y) >> 24) > 0;
    if (!ink) return false;
  }
  return true;
}

TEST_F(TextTest, GlyphsStayFoundWhenTheAtlasGrows) {
  TextGraphic* first = MakeText("ab", {600, 200}, 22);
  ASSERT_TRUE(QuadsPointAtInk(*first));
  const auto smallAtlas = first->mainTexture();
  // Several hundred different letters at the same size overflow the first atlas.
  std::u32string many;
  for (char32_t c = 0x21; c < 0x17F; ++c) many += c;
  for (char32_t c = 0x391; c < 0x3C9; ++c) many += c;
  TextGraphic* big = MakeText(engine::Text::FromCodePoints(many), {1000, 2000}, 22);
  ASSERT_GT(big->GetGlyphCount(), 300);
  EXPECT_NE(big->mainTexture(), smallAtlas);
  const auto area = [](const engine::Texture& t) { return t.width() * t.height(); };
  EXPECT_GT(area(*big->mainTexture()), area(*smallAtlas));
  EXPECT_TRUE(QuadsPointAtInk(*big));
  // The text built before the growth follows the new atlas.
  EXPECT_EQ(first->mainTexture(), smallAtlas);
  EXPECT_TRUE(QuadsPointAtInk(*first));
  EXPECT_EQ(first->mainTexture(), big->mainTexture());
}

TEST_F(TextTest, MissingFontLogsOnceAndDrawsNothing) {
  engine::LogCapture log;
  TextGraphic* a = MakeText("Hello");
  a->fontFile = "/nonexistent/fonts/Missing.ttf";
  TextGraphic* b = MakeText("Again");
  b->fontFile = a->fontFile;
  EXPECT_EQ(a->Mesh().vertices.size(), 0u);
  EXPECT_EQ(b->GetGlyphCount(), 0);
  EXPECT_EQ(a->preferredWidth(), 0);
  EXPECT_EQ(a->mainTexture(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "/nonexistent/fonts/Missing.ttf"), 1);
}

TEST_F(TextTest, RasterisesForThePixelScale) {
  TextGraphic* t = MakeText("Sharp", {600, 200}, 40);
  ASSERT_GT(t->GetGlyphCount(), 0);
  const float atHalf = t->Mesh().vertices[1].position.y - t->Mesh().vertices[0].position.y;
  const auto atlasAtHalf = t->mainTexture();
  engine::Canvas::SetScreenPixels(1080, 1920);
  // Same size in canvas units, twice the pixels: a new atlas, quads about as tall.
  const float atFull = t->Mesh().vertices[1].position.y - t->Mesh().vertices[0].position.y;
  EXPECT_NE(t->mainTexture(), atlasAtHalf);
  EXPECT_NEAR(atFull, atHalf, 3);
  engine::Canvas::SetScreenPixels(540, 960);
}

}  // namespace

namespace {

// A shadow and an outline put their copies behind the text, in their colour, moved by their
// distance, and fade with the text's own alpha; the text's quads come last, unchanged.
TEST_F(TextTest, ShadowAndOutlineDrawTintedCopiesBehindTheText) {
  TextGraphic* plain = MakeText("I");
  TextGraphic* text = MakeText("I");
  auto* outline = text->gameObject()->AddComponent<engine::Outline>();
  outline->effectColor = engine::Color::FromBytes(10, 20, 30);
  outline->effectDistance = {2, 2};
  auto* shadow = text->gameObject()->AddComponent<engine::Shadow>();
  shadow->effectColor = engine::Color::FromBytes(0, 0, 0, 128);
  shadow->effectDistance = {0, -4};
  text->SetColor(engine::Color(1, 1, 1, 0.5f));

  const auto& glyph = plain->Mesh().vertices;
  ASSERT_EQ(glyph.size(), 4u);
  const auto& mesh = text->Mesh();
  // The outlined text (eight rim copies and the face) twice: once as the shadow, then itself.
  ASSERT_EQ(mesh.vertices.size(), 4u * 9 * 2);
  ASSERT_EQ(mesh.indices.size(), 6u * 9 * 2);
  EXPECT_EQ(mesh.vertices[0].color, engine::Color32(0, 0, 0, 64));  // shadow alpha halved by the text's
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, glyph[0].position.x - 2);
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, glyph[0].position.y + 2 - 4);
  const size_t rimStart = 4 * 9;
  EXPECT_EQ(mesh.vertices[rimStart].color, engine::Color32(10, 20, 30, 128));
  EXPECT_FLOAT_EQ(mesh.vertices[rimStart].position.x, glyph[0].position.x - 2);
  EXPECT_FLOAT_EQ(mesh.vertices[rimStart].position.y, glyph[0].position.y + 2);
  const size_t face = mesh.vertices.size() - 4;
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(mesh.vertices[face + i].position.x, glyph[i].position.x);
    EXPECT_EQ(mesh.vertices[face + i].color, engine::Color32(255, 255, 255, 128));
  }
  EXPECT_EQ(mesh.indices.back(), static_cast<int>(mesh.vertices.size()) - 4);
}

}  // namespace
