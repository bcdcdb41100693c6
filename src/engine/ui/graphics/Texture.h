// A picture in memory, loaded from a PNG or rasterised from a built-in shape, in the pixel format
// of the frames it is drawn into (32-bit ARGB), so a copy of it is a plain copy of its pixels; or
// a white mask (shapes, glyph atlases) kept as its alpha alone, a byte a texel, which is drawn as
// a colour through it. Renderers upload it once and keep their copy by id. UV (0,0) is the
// picture's bottom-left.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class Texture {
 public:
  // Takes ownership of a surface, converted to the pictures' format when it is in another (a
  // mask made by NewMask stays one).
  explicit Texture(SDL_Surface* surface);
  // A new transparent surface in the pictures' format (SDL_PIXELFORMAT_ARGB8888), for pixels to
  // be drawn into before it becomes a texture; null when SDL cannot make one.
  static SDL_Surface* NewSurface(int width, int height);
  // A new transparent white mask: SDL_PIXELFORMAT_INDEX8 over a palette of white at each alpha,
  // so each byte is a texel's alpha and SDL reads it as white at that alpha. Null when SDL cannot
  // make one.
  static SDL_Surface* NewMask(int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A picture under the assets folder; null with one error line naming the file when it fails.
  static std::shared_ptr<Texture> LoadPng(const std::string& assetPath);
  static std::shared_ptr<Texture> LoadPngFile(const std::string& fullPath);

  int width() const;
  int height() const;
  SDL_Surface* surface() const { return surface_; }
  uint64_t id() const { return id_; }
  // Whether the texture of this id still exists: a renderer lets its copy of a gone one go.
  static bool Exists(uint64_t id);
  // Bumped by code that draws into the surface after creation (a font atlas gaining glyphs), so
  // renderers upload the pixels again.
  unsigned version() const { return version_; }
  void MarkPixelsChanged();
  // Whether every pixel is opaque: drawn in full, such a picture hides whatever lies under it.
  bool opaque() const { return opaque_; }
  // Whether the pixels are a white mask (NewMask): a byte of alpha a texel.
  bool mask() const { return mask_; }
  // The texel at (x, y) from the top-left, as straight ARGB (a mask's is white at its alpha).
  uint32_t ArgbAt(int x, int y) const;
  // Nine-slice borders in pixels: left, bottom, right, top.
  float border[4] = {0, 0, 0, 0};

 private:
  SDL_Surface* surface_ = nullptr;
  uint64_t id_;
  unsigned version_ = 0;
  bool opaque_ = false;
  bool mask_ = false;
};

}  // namespace engine
