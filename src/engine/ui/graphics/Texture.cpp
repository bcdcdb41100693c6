// Pictures in memory: PNG files decoded by libpng straight into the frames' ARGB format.
#include "engine/ui/graphics/Texture.h"

#include <SDL2/SDL.h>
#include <png.h>

#include <atomic>
#include <mutex>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/io/TextAssets.h"

namespace engine {
namespace {
std::atomic<uint64_t> nextTextureId{1};

// Ids of the textures alive now; pictures may be loaded off the main thread.
struct LiveIds {
  std::mutex mutex;
  std::unordered_set<uint64_t> ids;
};
LiveIds& Live() {
  static LiveIds live;
  return live;
}

// The masks' palette, shared by every mask: entry i is white at alpha i.
SDL_Palette* MaskPalette() {
  static SDL_Palette* const palette = [] {
    SDL_Palette* p = SDL_AllocPalette(256);
    if (!p) return p;
    SDL_Color colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = SDL_Color{255, 255, 255, static_cast<Uint8>(i)};
    SDL_SetPaletteColors(p, colours, 0, 256);
    return p;
  }();
  return palette;
}

bool IsMask(const SDL_Surface* s) {
  return s->format->format == SDL_PIXELFORMAT_INDEX8 && s->format->palette && s->format->palette == MaskPalette();
}

// Whether every pixel of a surface in the pictures' format, or of a mask, has full alpha.
bool AllOpaque(SDL_Surface* s, bool mask) {
  SDL_LockSurface(s);
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const uint8_t* bytes = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    const auto* row = reinterpret_cast<const uint32_t*>(bytes);
    for (int x = 0; x < s->w && opaque; ++x) opaque = (mask ? bytes[x] : row[x] >> 24) == 255;
  }
  SDL_UnlockSurface(s);
  return opaque;
}

}  // namespace

Texture::Texture(SDL_Surface* surface) : id_(nextTextureId++) {
  {
    LiveIds& live = Live();
    std::lock_guard<std::mutex> lock(live.mutex);
    live.ids.insert(id_);
  }
  mask_ = surface && IsMask(surface);
  if (surface && !mask_ && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  if (!surface) surface = NewSurface(1, 1);
  surface_ = surface;
  opaque_ = surface_ && AllOpaque(surface_, mask_);
}

SDL_Surface* Texture::NewSurface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

SDL_Surface* Texture::NewMask(int width, int height) {
  SDL_Palette* palette = MaskPalette();
  if (!palette) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
  if (!s) return nullptr;
  if (SDL_SetSurfacePalette(s, palette) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;  // cleared by SDL, its rows 4-byte aligned as pixman wants them
}

uint32_t Texture::ArgbAt(int x, int y) const {
  const uint8_t* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
  if (mask_) return static_cast<uint32_t>(row[x]) << 24 | 0xFFFFFFu;
  return reinterpret_cast<const uint32_t*>(row)[x];
}

void Texture::MarkPixelsChanged() {
  ++version_;
  opaque_ = surface_ && AllOpaque(surface_, mask_);
}

Texture::~Texture() {
  SDL_FreeSurface(surface_);
  LiveIds& live = Live();
  std::lock_guard<std::mutex> lock(live.mutex);
  live.ids.erase(id_);
}

bool Texture::Exists(uint64_t id) {
  LiveIds& live = Live();
  std::lock_guard<std::mutex> lock(live.mutex);
  return live.ids.count(id) > 0;
}

int Texture::width() const { return surface_ ? surface_->w : 0; }
int Texture::height() const { return surface_ ? surface_->h : 0; }

std::shared_ptr<Texture> Texture::LoadPng(const std::string& assetPath) {
  std::string path = TextAssets::PathOf(assetPath);
  if (path.empty()) {
    Log::Error("Picture not loaded: '" + assetPath + "' is not a path inside the assets folder.");
    return nullptr;
  }
  return LoadPngFile(path);
}

std::shared_ptr<Texture> Texture::LoadPngFile(const std::string& fullPath) {
  // Decoded row by row into the surface kept: a picture never has a second, decoded copy beside
  // it (a background's would be 1.5 MB). B, G, R, A bytes are ARGB8888 on a little-endian machine.
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "PNG_FORMAT_BGRA is ARGB8888 only on little-endian machines");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  SDL_Surface* surface = nullptr;
  if (png_image_begin_read_from_file(&image, fullPath.c_str()) != 0) {
    image.format = PNG_FORMAT_BGRA;
    // A 16-bit file without gamma is read as the 8-bit ones are, not as linear light.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    surface = NewSurface(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!surface) {
      png_image_free(&image);
      Log::Error("Picture not loaded: " + fullPath + ": " + SDL_GetError());
      return nullptr;
    }
    if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
      SDL_FreeSurface(surface);
      surface = nullptr;
    }
  }
  if (!surface) {
    Log::Error("Picture not loaded: " + fullPath + ": " + image.message);
    png_image_free(&image);
    return nullptr;
  }
  return std::make_shared<Texture>(surface);
}

}  // namespace engine
