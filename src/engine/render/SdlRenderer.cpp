// SDL drawing: every mesh goes through SDL_RenderGeometryRaw with alpha blending. A texture drawn
// 1:1 samples its nearest texel (glyphs and shapes are made for the pixel scale and stay sharp);
// scaled or turned, it is filtered linearly.
#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/graphics/Texture.h"

namespace engine {
namespace {
static_assert(sizeof(Color32) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

// Textures unused for this many frames are released; the rest stay uploaded.
constexpr int64_t EvictAfterFrames = 600;

// Whether the first triangle maps texels onto pixels one to one, without turning or flipping.
bool DrawnPixelExact(std::span<const RenderVertex> v, std::span<const int> idx, const Texture& texture) {
  if (idx.size() < 3) return false;
  const RenderVertex& a = v[idx[0]];
  const RenderVertex& b = v[idx[1]];
  const RenderVertex& c = v[idx[2]];
  const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  const float t1x = (b.u - a.u) * tw, t1y = (b.v - a.v) * th, t2x = (c.u - a.u) * tw, t2y = (c.v - a.v) * th;
  const float p1x = b.x - a.x, p1y = b.y - a.y, p2x = c.x - a.x, p2y = c.y - a.y;
  const float det = t1x * t2y - t2x * t1y;
  if (std::fabs(det) < 1e-6f) return false;
  const float m00 = (p1x * t2y - p2x * t1y) / det, m01 = (p2x * t1x - p1x * t2x) / det;
  const float m10 = (p1y * t2y - p2y * t1y) / det, m11 = (p2y * t1x - p1y * t2x) / det;
  constexpr float e = 0.01f;
  return std::fabs(m00 - 1) < e && std::fabs(m11 - 1) < e && std::fabs(m01) < e && std::fabs(m10) < e;
}
// A quad of the vertex helper's layout, (v, v+1, v+2) (v+2, v+3, v) with v..v+3 going round an
// axis-aligned rect, gets its other diagonal, (v+1, v+2, v+3) (v+1, v+3, v): the same rect, in the
// form SDL's software renderer copies texel for texel. Its triangle filler drops and repeats texel
// columns on 1:1 copies, which cut one pixel off the right and bottom edges of shapes and glyphs.
// Such rects are also snapped to whole pixels: neighbouring slices of a nine-sliced shape at a
// fractional scale then meet on the same pixel edge, with no hairline seam between them.
// Returns whether any rect was found (and snapped in snapped).
bool PreferRectCopies(std::span<const RenderVertex> v, std::vector<int>& idx, std::vector<RenderVertex>& snapped) {
  bool any = false;
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  for (size_t i = 0; i + 6 <= idx.size(); i += 6) {
    const int a = idx[i];
    if (a < 0 || static_cast<size_t>(a) + 3 >= v.size()) continue;
    if (idx[i + 1] != a + 1 || idx[i + 2] != a + 2 || idx[i + 3] != a + 2 || idx[i + 4] != a + 3 || idx[i + 5] != a)
      continue;
    const RenderVertex &p0 = v[a], &p1 = v[a + 1], &p2 = v[a + 2], &p3 = v[a + 3];
    if (!same(p0.x, p1.x) || !same(p2.x, p3.x) || !same(p1.y, p2.y) || !same(p0.y, p3.y)) continue;
    const int rewritten[6] = {a + 1, a + 2, a + 3, a + 1, a + 3, a};
    std::copy(rewritten, rewritten + 6, idx.begin() + static_cast<ptrdiff_t>(i));
    if (!any) snapped.assign(v.begin(), v.end());
    any = true;
    for (int k = a; k < a + 4; ++k) {
      snapped[k].x = std::round(snapped[k].x);
      snapped[k].y = std::round(snapped[k].y);
    }
  }
  return any;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer), target_(target) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!r) {
    Log::Error(std::string("Renderer not created for the window: ") + (window ? SDL_GetError() : "no window"));
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Software(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) {
    Log::Error(std::string("Software renderer not created: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, surface));
}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, cached] : textures_) {
    if (cached.linear) SDL_DestroyTexture(cached.linear);
    if (cached.nearest) SDL_DestroyTexture(cached.nearest);
  }
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(target_);
  SDL_FreeSurface(capture_);
}

PixelSize SdlRenderer::OutputPixels() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

void SdlRenderer::BeginFrame(Color clear) {
  ++frame_;
  drawCalls_ = 0;
  clipOn_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, clear.R8(), clear.G8(), clear.B8(), clear.A8());
  SDL_RenderClear(renderer_);
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
  if (!clip) {
    if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    return;
  }
  const int x0 = static_cast<int>(std::lround(clip->xMin())), y0 = static_cast<int>(std::lround(clip->yMin()));
  const int x1 = static_cast<int>(std::lround(clip->xMax())), y1 = static_cast<int>(std::lround(clip->yMax()));
  const int rect[4] = {x0, y0, x1 - x0, y1 - y0};
  if (clipOn_ && std::equal(rect, rect + 4, clipRect_)) return;
  std::copy(rect, rect + 4, clipRect_);
  clipOn_ = true;
  SDL_Rect r{rect[0], rect[1], rect[2], rect[3]};
  SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SdlRenderer::Upload(const Texture& texture, bool pixelExact) {
  if (!texture.surface()) return nullptr;
  Cached& cached = textures_[texture.id()];
  cached.lastUsed = frame_;
  SDL_Surface* s = texture.surface();
  if (cached.width != s->w || cached.height != s->h) {
    if (cached.linear) SDL_DestroyTexture(cached.linear);
    if (cached.nearest) SDL_DestroyTexture(cached.nearest);
    cached = Cached{nullptr, nullptr, texture.version(), s->w, s->h, frame_};
  } else if (cached.version != texture.version()) {
    for (SDL_Texture* t : {cached.linear, cached.nearest}) {
      if (t) SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch);
    }
    cached.version = texture.version();
  }
  SDL_Texture*& slot = pixelExact ? cached.nearest : cached.linear;
  if (!slot) {
    slot = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (!slot) {
      Log::Error(std::string("Texture not uploaded: ") + SDL_GetError());
      return nullptr;
    }
    SDL_UpdateTexture(slot, nullptr, s->pixels, s->pitch);
    SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(slot, pixelExact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
  return slot;
}

void SdlRenderer::DrawGeometry(std::span<const RenderVertex> vertices, std::span<const int> indices,
                               const Texture* texture, const std::optional<Rect>& clip) {
  if (vertices.empty() || indices.size() < 3) return;
  if (clip && (clip->width < 0.5f || clip->height < 0.5f)) return;  // clipped away entirely
  SDL_Texture* t = nullptr;
  if (texture) {
    t = Upload(*texture, DrawnPixelExact(vertices, indices, *texture));
    if (!t) return;
  }
  SetClip(clip);
  indices_.assign(indices.begin(), indices.end());
  const bool snappedAny = PreferRectCopies(vertices, indices_, snapped_);
  const RenderVertex& first = snappedAny ? snapped_[0] : vertices[0];
  constexpr int stride = sizeof(RenderVertex);
  SDL_RenderGeometryRaw(renderer_, t, &first.x, stride, reinterpret_cast<const SDL_Color*>(&first.color), stride,
                        &first.u, stride, static_cast<int>(vertices.size()), indices_.data(),
                        static_cast<int>(indices_.size()), sizeof(int));
  ++drawCalls_;
}

void SdlRenderer::EndFrame() {
  if (!target_ && captureFrames_) {
    PixelSize size = OutputPixels();
    if (!capture_ || capture_->w != size.width || capture_->h != size.height) {
      SDL_FreeSurface(capture_);
      capture_ = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    if (capture_) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, capture_->pixels, capture_->pitch);
    }
  }
  SDL_RenderPresent(renderer_);
  lastDrawCalls_ = drawCalls_;
  if (frame_ % 60 == 0) EvictUnused();
}

void SdlRenderer::EvictUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > EvictAfterFrames) {
      if (it->second.linear) SDL_DestroyTexture(it->second.linear);
      if (it->second.nearest) SDL_DestroyTexture(it->second.nearest);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

bool SdlRenderer::SavePng(const std::string& path) const {
  SDL_Surface* frame = target_ ? target_ : capture_;
  if (!frame) {
    Log::Error("Screenshot not saved: " + path + ": no captured frame (capture is off for this window).");
    return false;
  }
  if (IMG_SavePNG(frame, path.c_str()) != 0) {
    Log::Error("Screenshot not saved: " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

Color32 SdlRenderer::ReadPixel(int x, int y) const {
  SDL_Surface* frame = target_ ? target_ : capture_;
  if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return Color32(0, 0, 0, 0);
  const auto* row = static_cast<const uint8_t*>(frame->pixels) + static_cast<ptrdiff_t>(y) * frame->pitch;
  uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
  Color32 c;
  SDL_GetRGBA(pixel, frame->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

}  // namespace engine
