// SDL drawing with alpha blending: quads that are plain rects (images, slices, glyphs, filled
// rects) as rect copies, other meshes (the line, and turned tiles under SDL's own renderers)
// through SDL_RenderGeometryRaw; the software renderer turns a turned textured mesh as one
// filtered layer. A texture drawn 1:1 samples its nearest texel (glyphs and shapes are made for
// the pixel scale and stay sharp); scaled or turned, it is filtered linearly. Each texture is
// uploaded once.
#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RectQuads.h"
#include "engine/ui/graphics/Texture.h"

namespace engine {
namespace {
static_assert(sizeof(Color32) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

// Copies of textures unused for this many frames, or of textures gone, are released (looked at
// every 60 frames); the rest stay uploaded.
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
// The window's own surface when frames can be drawn straight into it (32-bit in the layout of the
// software frame, and of the frame's size): no frame-sized copy is kept or blitted then.
SDL_Surface* DrawableWindowSurface(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return nullptr;
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  const Uint32 format = surface->format->format;
  const bool sameLayout = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
  return sameLayout && surface->w == width && surface->h == height ? surface : nullptr;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer), target_(target) {
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!r) {
    Log::Error(std::string("Renderer not created for the window: ") + (window ? SDL_GetError() : "no window"));
    return nullptr;
  }
  // Presents wait for the display where the renderer can: no frame is drawn that nobody sees.
  // A renderer without it (the software one) is paced by the frame loop instead.
  SDL_RenderSetVSync(r, 1);
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Software(int width, int height) {
  std::unique_ptr<SdlRenderer> result(new SdlRenderer(nullptr, nullptr));
  if (!result->MakeSoftwareTarget(width, height)) return nullptr;
  return result;
}

std::unique_ptr<SdlRenderer> SdlRenderer::SoftwareForWindow(SDL_Window* window) {
  if (!window || !SDL_GetWindowSurface(window)) {
    Log::Error(std::string("Renderer not created for the window: ") + (window ? SDL_GetError() : "no window"));
    return nullptr;
  }
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  std::unique_ptr<SdlRenderer> result(new SdlRenderer(nullptr, nullptr));
  result->window_ = window;
  if (!result->MakeSoftwareTarget(width, height, DrawableWindowSurface(window))) return nullptr;
  return result;
}

bool SdlRenderer::MakeSoftwareTarget(int width, int height, SDL_Surface* onto) {
  SDL_Surface* surface = onto ? onto
                              : SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                               SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) {
    Log::Error(std::string("Software renderer not created: ") + SDL_GetError());
    if (!onto) SDL_FreeSurface(surface);
    return false;
  }
  // Textures belong to the SDL renderer they were made for.
  ReleaseTextures();
  compositor_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (ownsTarget_) SDL_FreeSurface(target_);
  renderer_ = r;
  target_ = surface;
  ownsTarget_ = !onto;
  targetSize_ = {surface->w, surface->h};
  frameKept_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  compositor_ = std::make_unique<SurfaceCompositor>(target_);
  clipOn_ = false;
  sdlQueued_ = false;
  return true;
}

void SdlRenderer::ReleaseWindowSurface() {
  if (ownsTarget_) return;
  compositor_.reset();
  ReleaseTextures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  target_ = nullptr;
  ownsTarget_ = true;
  targetSize_ = {};
  frameKept_ = false;
}

void SdlRenderer::WindowSurfaceInvalidated() {
  if (!window_) return;
  ReleaseWindowSurface();
  windowSurfaceStale_ = true;
}

void SdlRenderer::ReleaseTextures() {
  for (auto& [id, cached] : textures_) {
    if (cached.texture) SDL_DestroyTexture(cached.texture);
  }
  textures_.clear();
}

SdlRenderer::~SdlRenderer() {
  compositor_.reset();
  ReleaseTextures();
  if (frameTexture_) SDL_DestroyTexture(frameTexture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (ownsTarget_) SDL_FreeSurface(target_);
  SDL_FreeSurface(capture_);
}

PixelSize SdlRenderer::OutputPixels() const {
  PixelSize size;
  // A window's frame follows the window's size, read now (a resize is seen before any frame).
  if (window_) SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
  else SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

void SdlRenderer::BeginFrame(Color clear) {
  if (window_) {
    // After a resize SDL makes the window a new surface (freeing the old one): draw into that, or
    // into a frame of the new size when the window's surface cannot be drawn into. A size that
    // differs from the frame's also means a new surface, should its invalidation go unreported;
    // what is bound to the old one goes before the new one is asked for.
    const PixelSize size = OutputPixels();
    if (windowSurfaceStale_ || !target_ || !(size == targetSize_)) {
      ReleaseWindowSurface();
      windowSurfaceStale_ = false;
      MakeSoftwareTarget(size.width, size.height, DrawableWindowSurface(window_));
    }
  }
  ++frame_;
  ++wholeFrames_;
  drawCalls_ = 0;
  region_.clear();
  // Without a frame to draw into (the window's new surface could not be had) nothing is drawn.
  if (!renderer_) return;
  if (!compositor_) BindFrameTexture();
  clipOn_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (compositor_) {
    compositor_->Clear(Color32(clear), wholeFrames_);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, clear.R8(), clear.G8(), clear.B8(), clear.A8());
  SDL_RenderClear(renderer_);
}

bool SdlRenderer::BeginRegionFrame(Color clear, std::span<const PixelRect> rects) {
  if (!renderer_ || !frameKept_ || rects.empty()) return false;
  const PixelSize size = OutputPixels();
  // A window's new surface holds nothing of the last frame; nor does a frame of another size.
  if (window_ && (windowSurfaceStale_ || !target_ || !(size == targetSize_))) return false;
  if (!compositor_ && (!frameTexture_ || !(size == frameTextureSize_))) return false;
  if (!compositor_ && SDL_SetRenderTarget(renderer_, frameTexture_) != 0) return false;
  ++frame_;
  drawCalls_ = 0;
  region_.assign(rects.begin(), rects.end());
  clipOn_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (compositor_) {
    compositor_->ClearRects(rects, Color32(clear));
    return true;
  }
  std::vector<SDL_Rect> boxes;
  for (const PixelRect& r : rects) boxes.push_back({r.x, r.y, r.width, r.height});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.R8(), clear.G8(), clear.B8(), clear.A8());
  SDL_RenderFillRects(renderer_, boxes.data(), static_cast<int>(boxes.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

void SdlRenderer::BindFrameTexture() {
  const PixelSize size = OutputPixels();
  if (frameTexture_ && !(size == frameTextureSize_)) {
    SDL_DestroyTexture(frameTexture_);
    frameTexture_ = nullptr;
    frameKept_ = false;
  }
  if (!frameTexture_ && size.width > 0 && size.height > 0 && !frameTextureFailed_) {
    frameTexture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    // Without render targets every frame is drawn whole, straight into the window.
    frameTextureFailed_ = !frameTexture_;
    if (frameTexture_) SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
    frameTextureSize_ = size;
  }
  if (frameTexture_ && SDL_SetRenderTarget(renderer_, frameTexture_) != 0) {
    SDL_DestroyTexture(frameTexture_);
    frameTexture_ = nullptr;
    frameTextureFailed_ = true;
  }
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
  if (!clip) {
    if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    return;
  }
  const PixelRect pixels = PixelsOf(*clip);
  const int rect[4] = {pixels.x, pixels.y, pixels.width, pixels.height};
  if (clipOn_ && std::equal(rect, rect + 4, clipRect_)) return;
  std::copy(rect, rect + 4, clipRect_);
  clipOn_ = true;
  SDL_Rect r{rect[0], rect[1], rect[2], rect[3]};
  SDL_RenderSetClipRect(renderer_, &r);
}

namespace {
// Premultiplied alpha: a filtered texel between a visible one and a transparent one fades out
// instead of darkening towards the transparent texel's colour (black in a glyph atlas).
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
uint8_t Times(uint8_t v, uint8_t a) { return static_cast<uint8_t>((v * a + 127) / 255); }
Color32 Premultiplied(Color32 c) { return Color32(Times(c.r, c.a), Times(c.g, c.a), Times(c.b, c.a), c.a); }
}  // namespace

void SdlRenderer::UpdatePixels(const Cached& cached, const SDL_Surface& s) {
  if (s.format->format != SDL_PIXELFORMAT_ARGB8888) {
    // A white mask (bytes of alpha over a palette of white): its ARGB texels are uploaded.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&s), SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) UpdatePixels(cached, *argb);
    SDL_FreeSurface(argb);
    return;
  }
  if (!cached.premultiplied) {
    SDL_UpdateTexture(cached.texture, nullptr, s.pixels, s.pitch);
    return;
  }
  // ARGB pixels, each colour channel times the alpha.
  premultipliedPixels_.resize(static_cast<size_t>(s.w) * s.h);
  for (int y = 0; y < s.h; ++y) {
    const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) +
                                                       static_cast<ptrdiff_t>(y) * s.pitch);
    uint32_t* out = premultipliedPixels_.data() + static_cast<size_t>(y) * s.w;
    for (int x = 0; x < s.w; ++x) {
      const uint32_t p = in[x];
      const uint8_t a = static_cast<uint8_t>(p >> 24);
      out[x] = static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(Times(static_cast<uint8_t>(p >> 16), a)) << 16 |
               static_cast<uint32_t>(Times(static_cast<uint8_t>(p >> 8), a)) << 8 | Times(static_cast<uint8_t>(p), a);
    }
  }
  SDL_UpdateTexture(cached.texture, nullptr, premultipliedPixels_.data(), s.w * 4);
}

SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
  if (!texture.surface()) return nullptr;
  Cached& cached = textures_[texture.id()];
  cached.lastUsed = wholeFrames_;
  SDL_Surface* s = texture.surface();
  if (cached.texture && (cached.width != s->w || cached.height != s->h)) {
    SDL_DestroyTexture(cached.texture);
    cached = Cached{};
    cached.lastUsed = wholeFrames_;
  }
  if (!cached.texture) {
    cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (!cached.texture) {
      Log::Error(std::string("Texture not uploaded: ") + SDL_GetError());
      textures_.erase(texture.id());
      return nullptr;
    }
    // SDL's own renderers (GL and the like) filter turned and scaled copies on premultiplied
    // texels; SDL's software renderer, which cannot blend so, draws straight ones unfiltered.
    cached.premultiplied = !compositor_ && SDL_SetTextureBlendMode(cached.texture, PremultipliedBlend()) == 0;
    if (!cached.premultiplied) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    UpdatePixels(cached, *s);
    SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
    cached.version = texture.version();
    cached.width = s->w;
    cached.height = s->h;
  } else if (cached.version != texture.version()) {
    UpdatePixels(cached, *s);
    cached.version = texture.version();
  }
  return cached.texture;
}

void SdlRenderer::Prepare(Cached& cached, bool pixelExact, Color32 modulate) {
  const int mode = pixelExact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  if (cached.scaleMode != mode) {
    SDL_SetTextureScaleMode(cached.texture, static_cast<SDL_ScaleMode>(mode));
    cached.scaleMode = mode;
  }
  if (cached.premultiplied) modulate = Premultiplied(modulate);
  if (!(cached.modulate == modulate)) {
    SDL_SetTextureColorMod(cached.texture, modulate.r, modulate.g, modulate.b);
    SDL_SetTextureAlphaMod(cached.texture, modulate.a);
    cached.modulate = modulate;
  }
}

namespace {
// A mesh of quads all turned (or mirrored) alike, as a graphic under a rotation is, seen in its own
// upright frame: a point p of the frame is at (dot(p - origin, ex), dot(p - origin, ey)) in it.
struct UprightFrame {
  float ox = 0, oy = 0;
  float exx = 1, exy = 0, eyx = 0, eyy = 1;
  float U(const RenderVertex& p) const { return (p.x - ox) * exx + (p.y - oy) * exy; }
  float V(const RenderVertex& p) const { return (p.x - ox) * eyx + (p.y - oy) * eyy; }
};

// The frame from the mesh's first quad that has a size: its top edge gives x, its left edge y.
// None when that quad is sheared (a non-uniform scale applied after a rotation).
bool FindUprightFrame(std::span<const RenderVertex> v, std::span<const int> idx, UprightFrame& frame) {
  for (size_t i = 0; i + 6 <= idx.size(); i += 6) {
    const RenderVertex &bl = v[idx[i]], &tl = v[idx[i] + 1], &tr = v[idx[i] + 2];
    const float xx = tr.x - tl.x, xy = tr.y - tl.y, yx = bl.x - tl.x, yy = bl.y - tl.y;
    const float lx = std::hypot(xx, xy), ly = std::hypot(yx, yy);
    if (lx < 1e-3f || ly < 1e-3f) continue;
    if (std::fabs((xx * yx + xy * yy) / (lx * ly)) > 1e-3f) return false;
    frame = {tl.x, tl.y, xx / lx, xy / lx, yx / ly, yy / ly};
    return true;
  }
  return false;
}
}  // namespace

bool SdlRenderer::DrawTurned(std::span<const RenderVertex> vertices, std::span<const int> indices,
                             const Texture& texture, const SDL_Rect* clip) {
  if (indices.size() % 6 != 0) return false;
  for (size_t i = 0; i < indices.size(); i += 6) {
    if (!IsHelperQuad(vertices, indices, i)) return false;
  }
  UprightFrame frame;
  if (!FindUprightFrame(vertices, indices, frame)) return false;
  // Upright already: drawn as rect copies (the odd quad that is not one goes through SDL).
  constexpr float e = 1e-4f;
  if (std::fabs(frame.exx - 1) < e && std::fabs(frame.eyy - 1) < e) return false;

  // The quads in the upright frame, and what they cover there.
  snapped_.resize(vertices.size());
  float u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f;
  for (size_t i = 0; i < indices.size(); i += 6) {
    for (int k = indices[i]; k < indices[i] + 4; ++k) {
      RenderVertex p = vertices[static_cast<size_t>(k)];
      const float u = frame.U(p), v = frame.V(p);
      p.x = u;
      p.y = v;
      snapped_[static_cast<size_t>(k)] = p;
      u0 = std::min(u0, u);
      u1 = std::max(u1, u);
      v0 = std::min(v0, v);
      v1 = std::max(v1, v);
    }
  }
  // A pixel of transparency all round, for the edges to fade into.
  const float left = std::floor(u0) - 1, top = std::floor(v0) - 1;
  const float width = std::ceil(u1) + 1 - left, height = std::ceil(v1) + 1 - top;
  if (!(width * height <= 4096.0f * 4096.0f)) return false;
  std::vector<RectCopy> copies;
  for (size_t i = 0; i < indices.size(); i += 6) {
    RenderVertex* q = &snapped_[static_cast<size_t>(indices[i])];
    for (int k = 0; k < 4; ++k) {
      q[k].x -= left;
      q[k].y -= top;
    }
    RectCopy copy;
    const bool empty = std::fabs(q[2].x - q[1].x) < 1e-3f || std::fabs(q[0].y - q[1].y) < 1e-3f;
    if (empty) continue;
    if (!AsRectCopy(q, &texture, copy)) return false;
    if (copy.dst.w > 0 && copy.dst.h > 0 && copy.color.a > 0) copies.push_back(copy);
  }

  // Where the layer lands on the frame: its corners turned back.
  const float ax = frame.exx, ay = frame.exy, bx = frame.eyx, by = frame.eyy;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (float cu : {left, left + width}) {
    for (float cv : {top, top + height}) {
      const float x = frame.ox + ax * cu + bx * cv, y = frame.oy + ay * cu + by * cv;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  // Within the frame, so that nothing far off it is converted to pixels.
  const float w = static_cast<float>(target_->w), h = static_cast<float>(target_->h);
  const int ix0 = static_cast<int>(std::clamp(std::floor(x0), 0.0f, w));
  const int iy0 = static_cast<int>(std::clamp(std::floor(y0), 0.0f, h));
  const int ix1 = static_cast<int>(std::clamp(std::ceil(x1), 0.0f, w));
  const int iy1 = static_cast<int>(std::clamp(std::ceil(y1), 0.0f, h));
  const SDL_Rect area{ix0, iy0, ix1 - ix0, iy1 - iy0};
  SDL_Rect seen;
  if (copies.empty() || area.w <= 0 || area.h <= 0 || (clip && SDL_IntersectRect(&area, clip, &seen) != SDL_TRUE))
    return true;  // nothing of it shows
  if (sdlQueued_) SDL_RenderFlush(renderer_);
  sdlQueued_ = false;
  if (!compositor_->BeginLayer(static_cast<int>(width), static_cast<int>(height))) return true;
  for (const RectCopy& copy : copies) compositor_->Copy(texture, copy.src, copy.dst, copy.color, nullptr);
  // Frame point p to the layer: (dot(p - origin, ex) - left, dot(p - origin, ey) - top).
  const double toLayer[6] = {ax, ay, -(frame.ox * ax + frame.oy * ay) - left,
                             bx, by, -(frame.ox * bx + frame.oy * by) - top};
  compositor_->EndLayer(toLayer, area, clip);
  ++drawCalls_;
  return true;
}

void SdlRenderer::DrawGeometry(std::span<const RenderVertex> vertices, std::span<const int> indices,
                               const Texture* texture, const std::optional<Rect>& clip) {
  if (!renderer_ || vertices.empty() || indices.size() < 3) return;
  // Clipped away entirely (SDL would take an empty clip rect for none).
  if (clip && PixelsOf(*clip).Empty()) return;
  SDL_Texture* t = nullptr;
  Cached* cached = nullptr;
  // The software renderer uploads a texture to SDL only for a mesh that needs SDL's triangles.
  auto upload = [&] {
    if (!texture || t) return t != nullptr || !texture;
    t = Upload(*texture);
    if (t) cached = &textures_[texture->id()];
    return t != nullptr;
  };
  if (!compositor_ && !upload()) return;
  SetClip(clip);
  SDL_Rect clipRect{clipRect_[0], clipRect_[1], clipRect_[2], clipRect_[3]};
  const SDL_Rect* pixelClip = clip ? &clipRect : nullptr;
  // A turned picture or text is drawn upright and turned as one, filtered, so its edges are as
  // smooth as an upright one's and its slices meet without seams.
  if (compositor_ && texture && DrawTurned(vertices, indices, *texture, pixelClip)) return;
  // Quads that are plain rect copies go through SDL's rect path; the other triangles, in order,
  // through its geometry path.
  indices_.clear();
  auto flushTriangles = [&] {
    if (indices_.empty() || !upload()) {
      indices_.clear();
      return;
    }
    bool copied = PreferRectCopies(vertices, indices_, snapped_);
    if (cached && cached->premultiplied) {
      // The vertex colours multiply premultiplied texels, so they are premultiplied too.
      if (!copied) snapped_.assign(vertices.begin(), vertices.end());
      copied = true;
      for (RenderVertex& v : snapped_) v.color = Premultiplied(v.color);
    }
    const RenderVertex& first = copied ? snapped_[0] : vertices[0];
    if (cached) Prepare(*cached, DrawnPixelExact(vertices, indices_, *texture), Color32(255, 255, 255, 255));
    constexpr int stride = sizeof(RenderVertex);
    SDL_RenderGeometryRaw(renderer_, t, &first.x, stride, reinterpret_cast<const SDL_Color*>(&first.color), stride,
                          &first.u, stride, static_cast<int>(vertices.size()), indices_.data(),
                          static_cast<int>(indices_.size()), sizeof(int));
    sdlQueued_ = true;
    ++drawCalls_;
    indices_.clear();
  };
  size_t i = 0;
  for (; i + 6 <= indices.size(); i += 6) {
    const int a = indices[i];
    RectCopy copy;
    if (!IsHelperQuad(vertices, indices, i) || !AsRectCopy(&vertices[static_cast<size_t>(a)], texture, copy)) {
      indices_.insert(indices_.end(), indices.begin() + static_cast<ptrdiff_t>(i),
                      indices.begin() + static_cast<ptrdiff_t>(i + 6));
      continue;
    }
    flushTriangles();
    if (copy.dst.w <= 0 || copy.dst.h <= 0 || copy.color.a == 0) continue;
    if (compositor_) {
      if (sdlQueued_) SDL_RenderFlush(renderer_);
      sdlQueued_ = false;
      if (texture) compositor_->Copy(*texture, copy.src, copy.dst, copy.color, pixelClip);
      else compositor_->Fill(copy.dst, copy.color, pixelClip);
    } else if (t) {
      Prepare(*cached, copy.src.w == copy.dst.w && copy.src.h == copy.dst.h, copy.color);
      SDL_RenderCopy(renderer_, t, &copy.src, &copy.dst);
    } else {
      SDL_SetRenderDrawColor(renderer_, copy.color.r, copy.color.g, copy.color.b, copy.color.a);
      SDL_RenderFillRect(renderer_, &copy.dst);
      sdlQueued_ = true;
    }
    ++drawCalls_;
  }
  indices_.insert(indices_.end(), indices.begin() + static_cast<ptrdiff_t>(i), indices.end());
  flushTriangles();
}

void SdlRenderer::EndFrame() {
  if (!renderer_) return;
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
  if (frameTexture_) {
    // The frame kept in its texture is copied whole to the window, whose own buffer holds
    // nothing from one present to the next.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
  sdlQueued_ = false;
  if (window_) {
    // A frame drawn apart is copied to the window's surface (converted to its format); shown,
    // only where it was drawn when it was drawn over the last one.
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (shown) {
      SDL_SetSurfaceBlendMode(target_, SDL_BLENDMODE_NONE);
      if (region_.empty()) {
        if (ownsTarget_) SDL_BlitSurface(target_, nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(window_);
      } else {
        std::vector<SDL_Rect> rects;
        for (const PixelRect& r : region_) rects.push_back({r.x, r.y, r.width, r.height});
        if (ownsTarget_) {
          for (const SDL_Rect& r : rects) {
            SDL_Rect from = r, to = r;  // SDL writes back the rect it blitted into
            SDL_BlitSurface(target_, &from, shown, &to);
          }
        }
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
      }
    }
  }
  frameKept_ = true;
  lastDrawCalls_ = drawCalls_;
  if (frame_ % 60 == 0) EvictUnused(region_.empty());
  region_.clear();
}

void SdlRenderer::EvictUnused(bool wholeFrame) {
  // Copies in use are known only from a whole frame, which draws every one of them; a region
  // frame lets go only of the copies of textures gone.
  const int64_t before = wholeFrame ? wholeFrames_ - EvictAfterFrames : INT64_MIN;
  if (compositor_) compositor_->EvictUnusedBefore(before);
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.lastUsed < before || !Texture::Exists(it->first)) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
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
