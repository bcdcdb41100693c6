// The software renderer's rect drawing: fills and texture copies (tinted, faded, scaled) composited
// into a 32-bit ARGB surface with pixman, whose blending loops are many times faster than SDL's
// software blits once a copy is tinted or faded, as every shape and glyph is. A turned graphic is
// drawn upright into a layer, which is then turned onto the frame, filtered.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "engine/render/Renderer.h"
#include "engine/ui/graphics/VertexHelper.h"

struct SDL_Surface;
union pixman_image;
typedef union pixman_image pixman_image_t;

namespace engine {

class Texture;

class SurfaceCompositor {
 public:
  // target: SDL_PIXELFORMAT_ARGB8888, kept opaque (the frame is cleared to an opaque colour).
  explicit SurfaceCompositor(SDL_Surface* target);
  ~SurfaceCompositor();
  SurfaceCompositor(const SurfaceCompositor&) = delete;
  SurfaceCompositor& operator=(const SurfaceCompositor&) = delete;

  // A new frame cleared to colour; copies scaled for earlier frames and not used since go.
  void Clear(Color32 colour, int64_t frame);
  // Sets the frame's pixels in rects to colour, as a new frame there.
  void ClearRects(std::span<const PixelRect> rects, Color32 colour);
  // Blends colour over dst, inside clip when given.
  void Fill(const SDL_Rect& dst, Color32 colour, const SDL_Rect* clip);
  // Blends the src texels of texture, multiplied by colour, over dst (scaled to it and filtered
  // when the sizes differ), inside clip when given.
  void Copy(const Texture& texture, const SDL_Rect& src, const SDL_Rect& dst, Color32 colour, const SDL_Rect* clip);

  // A layer of the given size, cleared to transparent, that Fill and Copy draw into (in its own
  // pixels) until EndLayer. False, drawing nothing, when no layer of that size can be made.
  bool BeginLayer(int width, int height);
  // Blends the layer over the frame inside area (and clip, when given), each frame pixel taking
  // the layer's pixels around the point toLayer maps its centre to, filtered bilinearly and
  // premultiplied, so the layer's edges fade out smoothly with no dark fringe. toLayer is the
  // affine map x' = m[0] x + m[1] y + m[2], y' = m[3] x + m[4] y + m[5].
  void EndLayer(const double (&toLayer)[6], const SDL_Rect& area, const SDL_Rect* clip);

  // Converted textures not drawn since frame `before` are let go.
  void EvictUnusedBefore(int64_t before);
  size_t TextureCount() const { return textures_.size(); }

 private:
  // An image pixman composites, with the pixels it reads.
  struct Image {
    pixman_image_t* image = nullptr;
    // A copy or a scaled part (ARGB, or bytes of alpha for a mask); empty over a texture's pixels.
    std::vector<uint32_t> pixels;
    int stride = 0;  // bytes
    int width = 0;
    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    ~Image();
  };
  // A part of a texture scaled to a size, kept while frames keep drawing it (a settled screen
  // draws the same slices at the same sizes every frame): drawing it is then a 1:1 copy.
  struct Scaled {
    Image image;
    int64_t lastUsed = 0;
  };
  // A texture as pixman composites it, and what is known of its texels. An opaque texture and a
  // mask texture are read where they are (straight alpha is premultiplied alpha for an opaque
  // texel); another white one is only ever a mask, kept as its alpha alone (a quarter of the
  // memory, twice as fast to draw through); others are copied, premultiplied.
  struct Converted {
    Image image;
    const void* surfacePixels = nullptr;  // the texture's pixels the image was made over or from
    unsigned version = 0;
    int width = 0, height = 0;
    bool opaque = false;  // every texel opaque: copied, not blended
    bool white = false;   // every visible texel white (shapes, glyphs): the tint is a solid colour
    bool premultiplied = false;  // image holds a premultiplied ARGB copy
    int64_t lastUsed = 0;
    // Parts looked at for being one texel repeated (the middle of a sliced shape), and that texel.
    std::map<std::array<int, 4>, std::pair<bool, uint32_t>> uniform;
    std::map<std::array<int, 6>, Scaled> scaled;  // src rect, size, and 1 for a mask
  };
  Converted* Convert(const Texture& texture);
  // A texel of an image as premultiplied ARGB.
  static uint32_t TexelAt(const Converted& c, const Image& image, bool scaledPart, int x, int y);
  bool Uniform(Converted& c, const SDL_Rect& src, uint32_t* texel);
  const Image* ScaledPart(Converted& c, const SDL_Rect& src, int width, int height);

  // What Fill and Copy draw into: the open layer, else the frame.
  pixman_image_t* Into() const { return layer_.image ? layer_.image : dst_; }
  SDL_Rect IntoBounds() const;

  SDL_Surface* target_;
  pixman_image_t* dst_ = nullptr;
  Image layer_;  // its pixels are kept for the next layer
  int layerHeight_ = 0;
  std::unordered_map<uint64_t, Converted> textures_;
  std::vector<uint32_t> tinted_;  // scratch for a coloured texture tinted by another colour
  int64_t frame_ = 0;
};

}  // namespace engine
