// The SDL renderer on its own: uploads that follow texture changes, exact 1:1 copies, and a
// window renderer (dummy video driver) keeping its frames for screenshots, and the software
// renderer drawing into its window across a resize.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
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
