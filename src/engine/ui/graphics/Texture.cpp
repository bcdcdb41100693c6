// Pictures in memory: PNG loading through SDL_image and the RGBA32 surfaces renderers upload.
#include "engine/ui/graphics/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>

#include "engine/core/Log.h"
#include "engine/io/TextAssets.h"

namespace engine {
namespace {
std::atomic<uint64_t> nextTextureId{1};

void InitImageOnce() {
  static const bool ready = [] {
    IMG_Init(IMG_INIT_PNG);
    return true;
  }();
  (void)ready;
}
}  // namespace

Texture::Texture(SDL_Surface* surface) : id_(nextTextureId++) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  if (!surface) surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  surface_ = surface;
}

Texture::~Texture() { SDL_FreeSurface(surface_); }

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
  InitImageOnce();
  SDL_Surface* surface = IMG_Load(fullPath.c_str());
  if (!surface) {
    Log::Error("Picture not loaded: " + fullPath + ": " + IMG_GetError());
    return nullptr;
  }
  return std::make_shared<Texture>(surface);
}

}  // namespace engine
