// The SDL renderer on its own: uploads that follow texture changes, exact 1:1 copies, turned
// quads drawn smoothly, a window renderer (dummy video driver) keeping its frames for
// screenshots, and the software renderer drawing into its window across a resize.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/graphics/Texture.h"

using engine::Color32;
using engine::RenderVertex;

namespace {

std::shared_ptr<engine::Texture> Solid(int w, int h, Color32 c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  return std::make_shared<engine::Texture>(s);
}

// A quad in the vertex helper's order (bottom-left, top-left, top-right, bottom-right on screen).
void DrawQuad(engine::Renderer& r, float x, float y, float w, float h, const engine::Texture* t, Color32 c = {}) {
  std::vector<RenderVertex> v = {{x, y + h, c, 0, 1}, {x, y, c, 0, 0}, {x + w, y, c, 1, 0}, {x + w, y + h, c, 1, 1}};
  std::vector<int> idx = {0, 1, 2, 2, 3, 0};
  r.DrawGeometry(v, idx, t, std::nullopt);
}

TEST(SdlRendererTest, ChangedTexturePixelsAreUploadedAgain) {
  auto r = engine::SdlRenderer::Software(16, 16);
  auto texture = Solid(4, 4, {255, 0, 0});
  r->BeginFrame(engine::Color::Black());
  DrawQuad(*r, 0, 0, 4, 4, texture.get());
  r->EndFrame();
  EXPECT_EQ(r->ReadPixel(1, 1), Color32(255, 0, 0));

  SDL_FillRect(texture->surface(), nullptr, SDL_MapRGBA(texture->surface()->format, 0, 0, 255, 255));
  texture->MarkPixelsChanged();
  r->BeginFrame(engine::Color::Black());
  DrawQuad(*r, 0, 0, 4, 4, texture.get(), {255, 255, 255, 128});  // half transparent over black
  r->EndFrame();
  Color32 p = r->ReadPixel(1, 1);
  EXPECT_EQ(p.r, 0);
  EXPECT_NEAR(p.b, 128, 2);
  EXPECT_EQ(r->cachedTextureCount(), 1u);
}

TEST(SdlRendererTest, TexturesDrawnOneToOneKeepEveryTexel) {
  // Columns of distinct greys: a dropped or repeated column shows as a wrong value.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<uint8_t>(x * 16);
      p[1] = static_cast<uint8_t>(y * 16);
      p[2] = 0;
      p[3] = 255;
    }
  engine::Texture texture(s);
  auto r = engine::SdlRenderer::Software(32, 32);
  r->BeginFrame(engine::Color::Black());
  DrawQuad(*r, 8, 8, 16, 16, &texture);
  r->EndFrame();
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(r->ReadPixel(8 + i, 12).r, i * 16) << "column " << i;
    EXPECT_EQ(r->ReadPixel(12, 8 + i).g, i * 16) << "row " << i;
  }
}

// A quad of the vertex helper's layout over the texel rect (tx, ty, tw, th) of t, its local rect
// (x0, y0)..(x1, y1) from its centre (cx, cy) turned by degrees (clockwise on screen, y down).
void AddTurnedQuad(std::vector<RenderVertex>& v, std::vector<int>& idx, const engine::Texture& t, float cx, float cy,
                   float degrees, float x0, float y0, float x1, float y1, float tx, float ty, float tw, float th,
                   Color32 c) {
  const float a = degrees * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
  auto at = [&](float x, float y, float u, float w) {
    return RenderVertex{cx + x * cs - y * sn, cy + x * sn + y * cs, c, u / t.width(), w / t.height()};
  };
  const int n = static_cast<int>(v.size());
  v.push_back(at(x0, y1, tx, ty + th));
  v.push_back(at(x0, y0, tx, ty));
  v.push_back(at(x1, y0, tx + tw, ty));
  v.push_back(at(x1, y1, tx + tw, ty + th));
  for (int k : {0, 1, 2, 2, 3, 0}) idx.push_back(n + k);
}

TEST(SdlRendererTest, TurnedQuadsAreSmoothWithoutADarkFringeOrTheirAtlasNeighbours) {
  // An atlas of a white square (x 0..39) beside another shape (x 40..79, which must not bleed in),
  // with a transparent last row: white shapes and glyphs are drawn as masks.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 80, 41, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  SDL_Rect lastRow{0, 40, 80, 1};
  SDL_FillRect(s, &lastRow, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  engine::Texture atlas(s);
  const engine::Color background = engine::Color::FromBytes(200, 100, 40);
  const Color32 white(255, 255, 255);
  auto r = engine::SdlRenderer::Software(96, 96);
  // The coverage of the square at a pixel, read from the green channel (100 on the background).
  auto coverage = [&r](int x, int y) { return (r->ReadPixel(x, y).g - 100) / 155.0f; };
  auto draw = [&](float degrees) {
    std::vector<RenderVertex> v;
    std::vector<int> idx;
    AddTurnedQuad(v, idx, atlas, 48, 48, degrees, -20, -20, 20, 20, 0, 0, 40, 40, white);
    r->BeginFrame(background);
    r->DrawGeometry(v, idx, &atlas, std::nullopt);
    r->EndFrame();
  };
  draw(0);
  float upright = 0;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) upright += coverage(x, y);
  EXPECT_NEAR(upright, 1600, 1);

  draw(30);
  float turned = 0;
  int edgePixels = 0;
  const float a = 30 * 3.14159265f / 180;
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
      const Color32 p = r->ReadPixel(x, y);
      // Nothing darker than both the square and the background, in any channel.
      EXPECT_GE(p.r, 198);
      EXPECT_GE(p.g, 98);
      EXPECT_GE(p.b, 38);
      turned += coverage(x, y);
      // The pixel's centre in the square's own frame, and how far inside its nearest edge it is.
      const float dx = x + 0.5f - 48, dy = y + 0.5f - 48;
      const float lx = dx * std::cos(a) + dy * std::sin(a), ly = -dx * std::sin(a) + dy * std::cos(a);
      const float inside = std::min(20 - std::fabs(lx), 20 - std::fabs(ly));
      if (std::fabs(lx) > 18.5f && std::fabs(ly) > 18.5f) continue;  // a corner
      if (inside < -0.8f) {
        EXPECT_LT(coverage(x, y), 0.02f) << "outside";
      } else if (inside > 0.8f) {
        EXPECT_GT(coverage(x, y), 0.98f) << "inside";
      }
      // Across an edge the coverage ramps as the pixel's share inside the square does.
      if (std::fabs(inside) <= 0.3f) {
        ++edgePixels;
        EXPECT_NEAR(coverage(x, y), 0.5f + inside, 0.2f) << "on the edge";
      }
    }
  }
  EXPECT_GT(edgePixels, 40);
  EXPECT_NEAR(turned, upright, upright * 0.02f);
}

TEST(SdlRendererTest, TheSlicesOfATurnedShapeMeetWithoutASeam) {
  // Two halves of one see-through shape, as the slices of a sliced shape are, turned together:
  // their shared edge shows no line.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 41, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  SDL_Rect lastRow{0, 40, 40, 1};
  SDL_FillRect(s, &lastRow, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  engine::Texture shape(s);
  std::vector<RenderVertex> v;
  std::vector<int> idx;
  const Color32 halfWhite(255, 255, 255, 128);
  AddTurnedQuad(v, idx, shape, 48, 48, 20, -30, -20, 0, 20, 0, 0, 20, 40, halfWhite);
  AddTurnedQuad(v, idx, shape, 48, 48, 20, 0, -20, 30, 20, 20, 0, 20, 40, halfWhite);
  auto r = engine::SdlRenderer::Software(96, 96);
  r->BeginFrame(engine::Color::Black());
  r->DrawGeometry(v, idx, &shape, std::nullopt);
  r->EndFrame();
  const float a = 20 * 3.14159265f / 180;
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      const float dx = x + 0.5f - 48, dy = y + 0.5f - 48;
      const float lx = dx * std::cos(a) + dy * std::sin(a), ly = -dx * std::sin(a) + dy * std::cos(a);
      if (std::fabs(lx) < 29 && std::fabs(ly) < 19) {
        EXPECT_NEAR(r->ReadPixel(x, y).r, 128, 2) << "pixel " << x << ", " << y;
      }
    }
  }
}

// Draws a turned white square from an atlas of transparent black texels with SDL's GL ES
// renderer, without a display (SDL's offscreen video driver over EGL), and returns 0 when no pixel
// is darker than both the square and the background and its edge is filtered, 1 when there is a
// dark fringe, 2 when the edge is stepped, and 77 when there is no such renderer here.
int DrawTurnedWithGl() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 77;
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 96, 96, SDL_WINDOW_HIDDEN);
  SDL_Renderer* probe = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!probe) return 77;
  SDL_DestroyRenderer(probe);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 44, 44, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  SDL_Rect rim{2, 2, 40, 40}, inner{3, 3, 38, 38};
  SDL_FillRect(s, &rim, SDL_MapRGBA(s->format, 255, 255, 255, 128));
  SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  engine::Texture atlas(s);
  auto r = engine::SdlRenderer::ForWindow(window);
  if (!r) return 77;
  r->SetCaptureFrames(true);
  std::vector<RenderVertex> v;
  std::vector<int> idx;
  AddTurnedQuad(v, idx, atlas, 48, 48, 30, -22, -22, 22, 22, 0, 0, 44, 44, Color32(255, 255, 255));
  r->BeginFrame(engine::Color::FromBytes(200, 100, 40));
  r->DrawGeometry(v, idx, &atlas, std::nullopt);
  r->EndFrame();
  int dark = 0, between = 0;
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      const Color32 p = r->ReadPixel(x, y);
      if (p.r < 198 || p.g < 98 || p.b < 38) {
        if (dark++ == 0) std::fprintf(stderr, "pixel %d, %d is darker than both: %d %d %d\n", x, y, p.r, p.g, p.b);
      }
      between += p.g > 120 && p.g < 235;
    }
  }
  if (dark > 0) return 1;
  return between > 100 ? 0 : 2;
}

TEST(SdlRendererTest, SdlsOwnRenderersFilterTurnedQuadsWithoutADarkFringe) {
  // In a child process: the GL driver keeps allocations it never frees, which the leak checker
  // would blame on this test. The child ends without exit handlers, so nothing checks it for leaks.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(DrawTurnedWithGl());
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no GL renderer without a display here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a dark fringe, 2: a stepped edge";
}

TEST(SdlRendererTest, WindowRendererCapturesFramesWhenAsked) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 32, 24, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    auto r = engine::SdlRenderer::ForWindow(window);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->OutputPixels(), (engine::PixelSize{32, 24}));
    r->BeginFrame(engine::Color(0, 1, 0));
    r->EndFrame();
    EXPECT_EQ(r->ReadPixel(2, 2), Color32(0, 0, 0, 0));  // nothing kept without capture
    r->SetCaptureFrames(true);
    r->BeginFrame(engine::Color(0, 1, 0));
    DrawQuad(*r, 0, 0, 8, 8, nullptr, {255, 0, 0});
    r->EndFrame();
    EXPECT_EQ(r->ReadPixel(2, 2), Color32(255, 0, 0));
    EXPECT_EQ(r->ReadPixel(20, 20), Color32(0, 255, 0));
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A white mask (a byte of alpha a texel) draws as the same texels in ARGB do, tinted, faded and
// scaled, through the compositor and through SDL's own renderer, which is handed it as ARGB.
TEST(SdlRendererTest, AMaskDrawsAsTheSameWhiteTexelsInArgbDo) {
  SDL_Surface* m = engine::Texture::NewMask(12, 10);
  SDL_Surface* a = engine::Texture::NewSurface(12, 10);
  ASSERT_TRUE(m && a);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      const uint8_t alpha = static_cast<uint8_t>((x * 23 + y * 37) % 256);
      static_cast<uint8_t*>(m->pixels)[y * m->pitch + x] = alpha;
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(a->pixels) + y * a->pitch)[x] = uint32_t{alpha} << 24 | 0xFFFFFFu;
    }
  engine::Texture mask(m), argb(a);
  ASSERT_TRUE(mask.mask());
  EXPECT_FALSE(argb.mask());
  EXPECT_EQ(mask.ArgbAt(7, 3), argb.ArgbAt(7, 3));

  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 32, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    std::unique_ptr<engine::SdlRenderer> renderers[] = {engine::SdlRenderer::Software(64, 32),
                                                        engine::SdlRenderer::ForWindow(window)};
    for (auto& r : renderers) {
      ASSERT_NE(r, nullptr);
      r->SetCaptureFrames(true);
      for (const Color32 colour : {Color32(255, 255, 255), Color32(200, 80, 40), Color32(255, 255, 255, 128),
                                   Color32(30, 200, 90, 160)}) {
        for (const int scale : {1, 2}) {
          r->BeginFrame(engine::Color(0.2f, 0.4f, 0.6f));
          DrawQuad(*r, 0, 0, 12.0f * scale, 10.0f * scale, &mask, colour);
          DrawQuad(*r, 32, 0, 12.0f * scale, 10.0f * scale, &argb, colour);
          r->EndFrame();
          int differing = 0;
          for (int y = 0; y < 10 * scale; ++y)
            for (int x = 0; x < 12 * scale; ++x) differing += !(r->ReadPixel(x, y) == r->ReadPixel(32 + x, y));
          EXPECT_EQ(differing, 0) << "colour " << int(colour.r) << "," << int(colour.g) << "," << int(colour.b) << ","
                                  << int(colour.a) << " at scale " << scale;
          EXPECT_FALSE(r->ReadPixel(5, 4) == Color32(51, 102, 153)) << "the mask was drawn";
        }
      }
    }
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The window's pixel at (x, y), as SDL shows it.
Color32 WindowPixel(SDL_Window* window, int x, int y) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
  Color32 c;
  SDL_GetRGB(reinterpret_cast<const uint32_t*>(row)[x], s->format, &c.r, &c.g, &c.b);
  return c;
}

TEST(SdlRendererTest, SoftwareWindowFramesReachTheWindowAlsoAfterAResize) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 32, 24, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    auto r = engine::SdlRenderer::SoftwareForWindow(window);
    ASSERT_NE(r, nullptr);
    r->BeginFrame(engine::Color(0, 1, 0));
    DrawQuad(*r, 0, 0, 8, 8, nullptr, {255, 0, 0});
    r->EndFrame();
    EXPECT_EQ(WindowPixel(window, 2, 2), Color32(255, 0, 0));
    EXPECT_EQ(WindowPixel(window, 20, 20), Color32(0, 255, 0));
    EXPECT_EQ(r->ReadPixel(2, 2), Color32(255, 0, 0));

    // The window's surface is made anew at the new size; the next frame fills all of it. Told of
    // the invalidation, the renderer keeps nothing of the old surface.
    SDL_SetWindowSize(window, 48, 40);
    r->WindowSurfaceInvalidated();
    EXPECT_EQ(r->ReadPixel(2, 2), Color32(0, 0, 0, 0));
    SDL_PumpEvents();
    EXPECT_EQ(r->OutputPixels(), (engine::PixelSize{48, 40}));
    r->BeginFrame(engine::Color(0, 0, 1));
    DrawQuad(*r, 40, 30, 8, 8, nullptr, {255, 255, 0});
    r->EndFrame();
    EXPECT_EQ(SDL_GetWindowSurface(window)->w, 48);
    EXPECT_EQ(WindowPixel(window, 2, 2), Color32(0, 0, 255));
    EXPECT_EQ(WindowPixel(window, 44, 34), Color32(255, 255, 0));
    EXPECT_EQ(r->ReadPixel(44, 34), Color32(255, 255, 0));
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
