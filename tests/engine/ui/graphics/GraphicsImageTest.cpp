// Images (simple, sliced, filled, shapes), the built-in shape textures and PNG loading.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Shapes.h"
#include "engine/ui/graphics/Texture.h"
#include "support/EngineFixture.h"

using engine::Image;
using engine::Rect;
using engine::Texture;
using engine::Vector2;

namespace {

uint8_t AlphaAt(const Texture& t, int x, int y) { return static_cast<uint8_t>(t.ArgbAt(x, y) >> 24); }

std::shared_ptr<Texture> BlankTexture(int w, int h) {
  return std::make_shared<Texture>(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
}

class ImageTest : public testing_support::EngineTest {
 protected:
  ImageTest() {
    engine::Canvas::SetScreenPixels(540, 960);
    canvas = engine::CreateCanvas("Canvas");
  }
  Image* MakeImage(Vector2 size) {
    auto* o = engine::CreateUIObject("Image", canvas);
    static_cast<engine::RectTransform*>(o->transform())->SetSizeDelta(size);
    return o->AddComponent<Image>();
  }
  engine::GameObject* canvas = nullptr;
};

TEST_F(ImageTest, SlicedDrawsNineQuadsAndKeepsBordersAtTheirSize) {
  struct Case {
    float border[4];  // left, bottom, right, top in sprite pixels
    Vector2 size;
    size_t quads;
  };
  const Case cases[] = {
      {{10, 10, 10, 10}, {200, 100}, 9},
      {{10, 0, 10, 0}, {200, 100}, 3},  // only left and right: one row of three
      {{0, 0, 0, 0}, {200, 100}, 1},
      {{30, 30, 30, 30}, {40, 40}, 4},  // squeezed: the corners meet, no middle row or column
  };
  for (const Case& c : cases) {
    Image* image = MakeImage(c.size);
    image->sprite = BlankTexture(64, 64);
    std::copy(std::begin(c.border), std::end(c.border), image->sprite->border);
    image->type = Image::Type::Sliced;
    image->pixelsPerUnit = 0.5f;  // a sprite pixel covers two canvas units
    const auto& mesh = image->Mesh();
    EXPECT_EQ(mesh.vertices.size(), c.quads * 4);
    EXPECT_EQ(mesh.indices.size(), c.quads * 6);
    // The first quad is the bottom-left one; it starts at the rect's corner and takes the border.
    EXPECT_EQ(mesh.vertices[0].position, Vector2(-c.size.x / 2, -c.size.y / 2));
    if (c.quads == 9) {
      EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, -c.size.x / 2 + 20);
      EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 10.0f / 64);
    }
    if (c.quads == 4) {
      EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 0);
    }
  }
}

TEST_F(ImageTest, SimpleFilledAndPreferredSize) {
  Image* image = MakeImage({200, 100});
  EXPECT_EQ(image->preferredWidth(), 0);  // no sprite: the layout decides
  EXPECT_EQ(image->Mesh().vertices.size(), 4u);

  image->sprite = BlankTexture(50, 50);
  image->pixelsPerUnit = 0.5f;
  EXPECT_EQ(image->preferredWidth(), 100);
  EXPECT_EQ(image->preferredHeight(), 100);
  image->preserveAspect = true;
  auto v = image->Mesh().vertices;
  EXPECT_FLOAT_EQ(v[2].position.x - v[0].position.x, 100);  // square inside 200x100, centred
  EXPECT_FLOAT_EQ(v[0].position.x, -50);

  image->type = Image::Type::Filled;
  image->fillAmount = 0.25f;
  v = image->Mesh().vertices;
  EXPECT_FLOAT_EQ(v[2].position.x, -100 + 50);
  EXPECT_FLOAT_EQ(v[2].uv.x, 0.25f);

  // A plain colour fills the same way (a progress bar), and shows nothing at 0.
  image->sprite = nullptr;
  v = image->Mesh().vertices;
  ASSERT_EQ(v.size(), 4u);
  EXPECT_FLOAT_EQ(v[2].position.x, -100 + 50);
  image->fillAmount = 0;
  EXPECT_TRUE(image->Mesh().vertices.empty());
}

TEST_F(ImageTest, ShapeTexturesAreAntiAliasedAndShared) {
  auto circle = engine::Shapes::Circle(64);
  EXPECT_EQ(circle, engine::Shapes::Circle(64));
  EXPECT_EQ(AlphaAt(*circle, 32, 32), 255);
  EXPECT_EQ(AlphaAt(*circle, 0, 0), 0);
  // Along a diagonal the edge passes through partly covered pixels, not a hard step.
  int partial = 0;
  for (int i = 0; i < 32; ++i) {
    uint8_t a = AlphaAt(*circle, i, i);
    partial += a > 0 && a < 255;
  }
  EXPECT_GE(partial, 1);

  auto ring = engine::Shapes::Ring(0.25f, 64);
  EXPECT_EQ(AlphaAt(*ring, 32, 32), 0);   // the hole
  EXPECT_EQ(AlphaAt(*ring, 32, 3), 255);  // the band

  auto rounded = engine::Shapes::RoundedRect(12);
  EXPECT_EQ(rounded->border[0], 12);
  EXPECT_EQ(rounded->border[3], 12);
  EXPECT_EQ(AlphaAt(*rounded, 0, 0), 0);
  EXPECT_EQ(AlphaAt(*rounded, 0, 12), 255);  // straight edge
  EXPECT_EQ(AlphaAt(*rounded, 12, 12), 255);
}

TEST_F(ImageTest, ShapesFollowThePixelScale) {
  Image* image = MakeImage({300, 120});
  image->SetShape(Image::Shape::RoundedRect, 20);
  const auto& mesh = image->Mesh();
  EXPECT_EQ(mesh.vertices.size(), 36u);
  ASSERT_NE(image->mainTexture(), nullptr);
  EXPECT_EQ(image->mainTexture()->border[0], 10);  // 20 units at half a pixel per unit
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, -150 + 20);

  engine::Canvas::SetScreenPixels(1080, 1920);
  image->Mesh();
  EXPECT_EQ(image->mainTexture()->border[0], 20);
  engine::Canvas::SetScreenPixels(540, 960);

  Image* dot = MakeImage({100, 100});
  dot->SetShape(Image::Shape::Circle);
  dot->Mesh();
  ASSERT_NE(dot->mainTexture(), nullptr);
  EXPECT_EQ(dot->mainTexture()->width(), 50);
  EXPECT_TRUE(dot->mainTexture()->mask()) << "a shape is kept as its alpha alone";
  dot->SetShape(Image::Shape::None);
  dot->Mesh();
  EXPECT_EQ(dot->mainTexture(), nullptr);
}

TEST(TextureTest, LoadsPngAsRgbaAndReportsAMissingFile) {
  const std::string path = (std::filesystem::temp_directory_path() / "wordgame-texture-test.png").string();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 10, 20, 30));
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);

  auto a = Texture::LoadPngFile(path);
  auto b = Texture::LoadPngFile(path);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->width(), 3);
  EXPECT_EQ(a->height(), 2);
  EXPECT_EQ(a->surface()->format->format, static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888));  // the frame's format
  EXPECT_NE(a->id(), b->id());
  EXPECT_EQ(a->ArgbAt(2, 1), 0xFF0A141Eu);
  EXPECT_TRUE(a->opaque());

  // Other kinds of PNG come in as the same straight ARGB texels.
  struct Kind {
    const char* name;
    SDL_Surface* surface;
    uint32_t texel;
  };
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(rgba, nullptr, SDL_MapRGBA(rgba->format, 200, 100, 50, 128));
  SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 8, SDL_PIXELFORMAT_INDEX8);
  const SDL_Color entry{40, 80, 160, 255};
  SDL_SetPaletteColors(indexed->format->palette, &entry, 0, 1);
  for (const Kind& kind : {Kind{"rgba", rgba, 0x80C86432u}, Kind{"indexed", indexed, 0xFF2850A0u}}) {
    ASSERT_EQ(IMG_SavePNG(kind.surface, path.c_str()), 0) << kind.name;
    SDL_FreeSurface(kind.surface);
    auto loaded = Texture::LoadPngFile(path);
    ASSERT_NE(loaded, nullptr) << kind.name;
    EXPECT_EQ(loaded->ArgbAt(1, 1), kind.texel) << kind.name;
  }

  // A file cut short is refused with a line naming it, not shown half decoded.
  {
    std::ifstream in(path, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
  }
  {
    engine::LogCapture log;
    EXPECT_EQ(Texture::LoadPngFile(path), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Picture not loaded: " + path), 1);
  }
  std::filesystem::remove(path);

  engine::LogCapture log;
  EXPECT_EQ(Texture::LoadPngFile("/nonexistent/picture.png"), nullptr);
  EXPECT_EQ(Texture::LoadPng("../outside.png"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "/nonexistent/picture.png"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "outside.png"), 1);
}

}  // namespace
