// pixman compositing for the software renderer. Colours are straight alpha in our meshes and
// premultiplied in pixman; the frame stays opaque, so its pixels read the same either way.
#include "engine/render/SurfaceCompositor.h"

#include <SDL2/SDL.h>
#include <pixman.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/graphics/Texture.h"

namespace engine {
namespace {

uint32_t Mul(uint32_t v, uint32_t m) { return (v * m + 127) / 255; }

uint32_t Premultiply(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return (a << 24) | (Mul(r, a) << 16) | (Mul(g, a) << 8) | Mul(b, a);
}

pixman_color_t PremultipliedColour(Color32 c) {
  // 8-bit to 16-bit by repeating the byte, after premultiplying.
  auto wide = [](uint32_t v) { return static_cast<uint16_t>(v * 257); };
  return {wide(Mul(c.r, c.a)), wide(Mul(c.g, c.a)), wide(Mul(c.b, c.a)), wide(c.a)};
}

// A premultiplied texel multiplied by a straight colour, back as a straight colour.
Color32 Tint(uint32_t texel, Color32 colour) {
  const uint32_t a = texel >> 24;
  if (a == 0) return Color32(0, 0, 0, 0);
  auto straight = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
  return Color32(static_cast<uint8_t>(Mul(straight((texel >> 16) & 255), colour.r)),
                 static_cast<uint8_t>(Mul(straight((texel >> 8) & 255), colour.g)),
                 static_cast<uint8_t>(Mul(straight(texel & 255), colour.b)), static_cast<uint8_t>(Mul(a, colour.a)));
}

// The part of dst inside the image drawn into and inside clip; false when nothing is left. pixman
// clips composites to the image but not fills, which would write past its rows.
bool Clipped(const SDL_Rect& dst, const SDL_Rect* clip, const SDL_Rect& all, SDL_Rect& out) {
  if (SDL_IntersectRect(&dst, &all, &out) != SDL_TRUE) return false;
  return !clip || SDL_IntersectRect(&out, clip, &out) == SDL_TRUE;
}

}  // namespace

SurfaceCompositor::Image::Image(Image&& other) noexcept
    : image(std::exchange(other.image, nullptr)), pixels(std::move(other.pixels)), stride(other.stride),
      width(other.width) {}

SurfaceCompositor::Image& SurfaceCompositor::Image::operator=(Image&& other) noexcept {
  if (this != &other) {
    if (image) pixman_image_unref(image);
    image = std::exchange(other.image, nullptr);
    pixels = std::move(other.pixels);
    width = other.width;
    stride = other.stride;
  }
  return *this;
}

SurfaceCompositor::Image::~Image() {
  if (image) pixman_image_unref(image);
}

SurfaceCompositor::SurfaceCompositor(SDL_Surface* target) : target_(target) {
  dst_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, target->w, target->h, static_cast<uint32_t*>(target->pixels),
                                  target->pitch);
  if (!dst_) Log::Error("Software drawing unavailable: pixman could not use the frame.");
}

SurfaceCompositor::~SurfaceCompositor() {
  textures_.clear();
  if (dst_) pixman_image_unref(dst_);
}

void SurfaceCompositor::Clear(Color32 colour, int64_t frame) {
  frame_ = frame;
  for (auto& [id, c] : textures_) {
    std::erase_if(c.scaled, [this](const auto& entry) { return entry.second.lastUsed < frame_ - 1; });
  }
  if (!dst_) return;
  pixman_color_t c = PremultipliedColour(colour);
  pixman_box32_t all{0, 0, target_->w, target_->h};
  pixman_image_fill_boxes(PIXMAN_OP_SRC, dst_, &c, 1, &all);
}

void SurfaceCompositor::ClearRects(std::span<const PixelRect> rects, Color32 colour) {
  if (!dst_) return;
  pixman_color_t c = PremultipliedColour(colour);
  const SDL_Rect all{0, 0, target_->w, target_->h};
  for (const PixelRect& r : rects) {
    SDL_Rect area;
    if (!Clipped({r.x, r.y, r.width, r.height}, nullptr, all, area)) continue;
    pixman_box32_t box{area.x, area.y, area.x + area.w, area.y + area.h};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, dst_, &c, 1, &box);
  }
}

void SurfaceCompositor::Fill(const SDL_Rect& dst, Color32 colour, const SDL_Rect* clip) {
  SDL_Rect area;
  if (!Into() || colour.a == 0 || !Clipped(dst, clip, IntoBounds(), area)) return;
  pixman_color_t c = PremultipliedColour(colour);
  pixman_box32_t box{area.x, area.y, area.x + area.w, area.y + area.h};
  pixman_image_fill_boxes(colour.a == 255 ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, Into(), &c, 1, &box);
}

SurfaceCompositor::Converted* SurfaceCompositor::Convert(const Texture& texture) {
  SDL_Surface* s = texture.surface();
  if (!s) return nullptr;
  Converted& c = textures_[texture.id()];
  c.lastUsed = frame_;
  if (c.image.image && c.surfacePixels == s->pixels && c.width == s->w && c.height == s->h &&
      c.version == texture.version()) {
    return &c;
  }
  c.uniform.clear();
  c.scaled.clear();
  c.width = s->w;
  c.height = s->h;
  c.version = texture.version();
  c.surfacePixels = s->pixels;
  // Texture pixels are in the frame's own format (32-bit ARGB, straight alpha), or a mask's bytes
  // of alpha, which pixman reads where they are.
  auto row = [s](int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
  };
  const bool mask = texture.mask();
  const bool opaque = texture.opaque() && !mask;
  bool white = !opaque;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h && white && !mask; ++y) {
    const uint32_t* pixels = row(y);
    for (int x = 0; x < s->w && white; ++x) white = (pixels[x] >> 24) == 0 || (pixels[x] & 0xFFFFFFu) == 0xFFFFFFu;
  }
  c.opaque = opaque;
  c.white = white;
  c.premultiplied = !c.opaque && !c.white;
  Image image;
  image.width = s->w;
  if (c.premultiplied) {
    image.stride = s->w * 4;
    image.pixels.resize(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
      const uint32_t* in = row(y);
      uint32_t* out = image.pixels.data() + static_cast<size_t>(y) * s->w;
      for (int x = 0; x < s->w; ++x) {
        const uint32_t p = in[x];
        out[x] = Premultiply((p >> 16) & 255, (p >> 8) & 255, p & 255, p >> 24);
      }
    }
    image.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, s->w, s->h, image.pixels.data(), image.stride);
  } else if (mask) {
    image.stride = s->pitch;
    image.image = pixman_image_create_bits(PIXMAN_a8, s->w, s->h, static_cast<uint32_t*>(s->pixels), s->pitch);
  } else if (c.white) {
    image.stride = (s->w + 3) / 4 * 4;
    image.pixels.resize(static_cast<size_t>(image.stride / 4) * s->h);
    auto* bytes = reinterpret_cast<uint8_t*>(image.pixels.data());
    for (int y = 0; y < s->h; ++y) {
      const uint32_t* in = row(y);
      for (int x = 0; x < s->w; ++x) bytes[static_cast<size_t>(y) * image.stride + x] = static_cast<uint8_t>(in[x] >> 24);
    }
    image.image = pixman_image_create_bits(PIXMAN_a8, s->w, s->h, image.pixels.data(), image.stride);
  } else {
    // An opaque texture is read where it is, in the frame's own format: a 1:1 copy of it is a
    // plain copy of rows.
    image.stride = s->pitch;
    image.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, s->w, s->h, static_cast<uint32_t*>(s->pixels), s->pitch);
  }
  SDL_UnlockSurface(s);
  if (!image.image) {
    textures_.erase(texture.id());
    return nullptr;
  }
  // Filtered edges take the border texels, as SDL's scaling does, not transparency beyond them.
  pixman_image_set_repeat(image.image, PIXMAN_REPEAT_PAD);
  c.image = std::move(image);
  return &c;
}

uint32_t SurfaceCompositor::TexelAt(const Converted& c, const Image& image, bool scaledPart, int x, int y) {
  if (c.white) {
    // Masks hold alpha bytes (a copy, or a mask texture's own); premultiplied white is the alpha
    // in every channel.
    const auto* bytes = image.pixels.empty() ? static_cast<const uint8_t*>(c.surfacePixels)
                                             : reinterpret_cast<const uint8_t*>(image.pixels.data());
    const uint32_t a = bytes[static_cast<size_t>(y) * image.stride + x];
    return (a << 24) | (a << 16) | (a << 8) | a;
  }
  if (scaledPart || c.premultiplied) return image.pixels[static_cast<size_t>(y) * image.width + x];
  // The texture's own ARGB pixels, opaque: premultiplied as they are.
  const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c.surfacePixels) +
                                                      static_cast<ptrdiff_t>(y) * image.stride);
  return row[x];
}

bool SurfaceCompositor::Uniform(Converted& c, const SDL_Rect& src, uint32_t* texel) {
  const std::array<int, 4> key{src.x, src.y, src.w, src.h};
  auto it = c.uniform.find(key);
  if (it == c.uniform.end()) {
    const uint32_t first = TexelAt(c, c.image, false, src.x, src.y);
    bool same = true;
    for (int y = src.y; y < src.y + src.h && same; ++y) {
      for (int x = src.x; x < src.x + src.w && same; ++x) same = TexelAt(c, c.image, false, x, y) == first;
    }
    it = c.uniform.emplace(key, std::make_pair(same, first)).first;
  }
  *texel = it->second.second;
  return it->second.first;
}

const SurfaceCompositor::Image* SurfaceCompositor::ScaledPart(Converted& c, const SDL_Rect& src, int width,
                                                              int height) {
  // A white texture scales into an alpha mask: a quarter of the memory, and pixman's fastest
  // path (a colour through a mask) draws it.
  const std::array<int, 6> key{src.x, src.y, src.w, src.h, width * 2 + (c.white ? 1 : 0), height};
  auto it = c.scaled.find(key);
  if (it != c.scaled.end()) {
    it->second.lastUsed = frame_;
    return &it->second.image;
  }
  Image scaled;
  scaled.stride = c.white ? (width + 3) / 4 * 4 : width * 4;
  scaled.width = width;
  scaled.pixels.resize(static_cast<size_t>(scaled.stride / 4) * height);
  scaled.image = pixman_image_create_bits(c.white ? PIXMAN_a8 : PIXMAN_a8r8g8b8, width, height, scaled.pixels.data(),
                                          scaled.stride);
  if (!scaled.image) return nullptr;
  // Pixel (X, Y) samples the texture at src + (X + 0.5) * scale, filtered.
  pixman_transform_t transform;
  pixman_transform_init_scale(&transform, pixman_double_to_fixed(static_cast<double>(src.w) / width),
                              pixman_double_to_fixed(static_cast<double>(src.h) / height));
  pixman_transform_translate(&transform, nullptr, pixman_int_to_fixed(src.x), pixman_int_to_fixed(src.y));
  pixman_image_set_transform(c.image.image, &transform);
  pixman_image_set_filter(c.image.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_composite32(PIXMAN_OP_SRC, c.image.image, nullptr, scaled.image, 0, 0, 0, 0, 0, 0, width, height);
  pixman_image_set_transform(c.image.image, nullptr);
  pixman_image_set_filter(c.image.image, PIXMAN_FILTER_NEAREST, nullptr, 0);
  Scaled& entry = c.scaled[key];
  entry.image = std::move(scaled);
  entry.lastUsed = frame_;
  return &entry.image;
}

void SurfaceCompositor::Copy(const Texture& texture, const SDL_Rect& src, const SDL_Rect& dst, Color32 colour,
                             const SDL_Rect* clip) {
  SDL_Rect area;
  pixman_image_t* into = Into();
  if (!into || colour.a == 0 || src.w <= 0 || src.h <= 0 || !Clipped(dst, clip, IntoBounds(), area)) return;
  Converted* c = Convert(texture);
  if (!c) return;
  // One texel stretched (the middle and the edges' inner parts of a sliced shape) is a fill.
  uint32_t texel = 0;
  if (Uniform(*c, src, &texel)) {
    Fill(area, Tint(texel, colour), nullptr);
    return;
  }
  // Every copy below is 1:1 from an image holding exactly the destination's pixels at (ox, oy).
  const bool scaled = src.w != dst.w || src.h != dst.h;
  const Image* part = scaled ? ScaledPart(*c, src, dst.w, dst.h) : &c->image;
  if (!part) return;
  const int ox = (scaled ? 0 : src.x) + (area.x - dst.x), oy = (scaled ? 0 : src.y) + (area.y - dst.y);

  // A white texture is only ever a mask: white is a colour through it like any other.
  const bool plain = colour == Color32(255, 255, 255, 255) && !c->white;
  if (plain) {
    const pixman_op_t op = c->opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    pixman_image_composite32(op, part->image, nullptr, into, ox, oy, 0, 0, area.x, area.y, area.w, area.h);
    return;
  }
  if (c->white) {
    // A white shape or glyph in a colour: the colour, shaped by the texture's alpha.
    pixman_color_t tint = PremultipliedColour(colour);
    pixman_image_t* solid = pixman_image_create_solid_fill(&tint);
    pixman_image_composite32(PIXMAN_OP_OVER, solid, part->image, into, 0, 0, ox, oy, area.x, area.y, area.w, area.h);
    pixman_image_unref(solid);
    return;
  }
  if (colour.r == 255 && colour.g == 255 && colour.b == 255) {
    pixman_color_t alpha{0, 0, 0, static_cast<uint16_t>(colour.a * 257)};
    pixman_image_t* solid = pixman_image_create_solid_fill(&alpha);
    pixman_image_composite32(PIXMAN_OP_OVER, part->image, solid, into, ox, oy, 0, 0, area.x, area.y, area.w, area.h);
    pixman_image_unref(solid);
    return;
  }
  // A coloured texture in another colour: pixman has no such operator, so the pixels drawn are
  // tinted here first, as SDL's colour modulation does (on straight colours: premultiplied, the
  // colour's channels times its alpha, and the alpha times its alpha).
  tinted_.resize(static_cast<size_t>(area.w) * area.h);
  const uint32_t kr = Mul(colour.r, colour.a), kg = Mul(colour.g, colour.a), kb = Mul(colour.b, colour.a);
  for (int y = 0; y < area.h; ++y) {
    uint32_t* out = tinted_.data() + static_cast<size_t>(y) * area.w;
    for (int x = 0; x < area.w; ++x) {
      const uint32_t p = TexelAt(*c, *part, scaled, ox + x, oy + y);
      out[x] = (Mul(p >> 24, colour.a) << 24) | (Mul((p >> 16) & 255, kr) << 16) | (Mul((p >> 8) & 255, kg) << 8) |
               Mul(p & 255, kb);
    }
  }
  pixman_image_t* tinted = pixman_image_create_bits(PIXMAN_a8r8g8b8, area.w, area.h, tinted_.data(), area.w * 4);
  if (!tinted) return;
  pixman_image_composite32(PIXMAN_OP_OVER, tinted, nullptr, into, 0, 0, 0, 0, area.x, area.y, area.w, area.h);
  pixman_image_unref(tinted);
}

SDL_Rect SurfaceCompositor::IntoBounds() const {
  if (layer_.image) return {0, 0, layer_.width, layerHeight_};
  return {0, 0, target_->w, target_->h};
}

bool SurfaceCompositor::BeginLayer(int width, int height) {
  if (layer_.image) pixman_image_unref(std::exchange(layer_.image, nullptr));
  if (!dst_ || width <= 0 || height <= 0) return false;
  layer_.width = width;
  layerHeight_ = height;
  layer_.stride = width * 4;
  layer_.pixels.assign(static_cast<size_t>(width) * height, 0);
  layer_.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, layer_.pixels.data(), layer_.stride);
  return layer_.image != nullptr;
}

void SurfaceCompositor::EndLayer(const double (&toLayer)[6], const SDL_Rect& area, const SDL_Rect* clip) {
  pixman_image_t* layer = std::exchange(layer_.image, nullptr);
  if (!layer) return;
  SDL_Rect drawn;
  if (Clipped(area, clip, IntoBounds(), drawn)) {
    pixman_f_transform_t f;
    pixman_f_transform_init_identity(&f);
    f.m[0][0] = toLayer[0];
    f.m[0][1] = toLayer[1];
    f.m[0][2] = toLayer[2];
    f.m[1][0] = toLayer[3];
    f.m[1][1] = toLayer[4];
    f.m[1][2] = toLayer[5];
    pixman_transform_t transform;
    // Past its edge the layer is transparent (pixman's default), so its outline fades out.
    if (pixman_transform_from_pixman_f_transform(&transform, &f) && pixman_image_set_transform(layer, &transform)) {
      pixman_image_set_filter(layer, PIXMAN_FILTER_BILINEAR, nullptr, 0);
      pixman_image_composite32(PIXMAN_OP_OVER, layer, nullptr, dst_, drawn.x, drawn.y, 0, 0, drawn.x, drawn.y, drawn.w,
                               drawn.h);
    }
  }
  pixman_image_unref(layer);
}

void SurfaceCompositor::EvictUnusedBefore(int64_t before) {
  std::erase_if(textures_, [before](const auto& entry) {
    return entry.second.lastUsed < before || !Texture::Exists(entry.first);
  });
}

}  // namespace engine
