// Pictures in memory: PNG loading through SDL_image and the RGBA32 surfaces renderers upload.
#include "engine/ui/graphics/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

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

void InitImageOnce() {
  static const bool ready = [] {
    IMG_Init(IMG_INIT_PNG);
    return true;
  }();
  (void)ready;
}
}  // namespace

Texture::Texture(SDL_Surface* surface) : id_(nextTextureId++) {
  {
    LiveIds& live = Live();
    std::lock_guard<std::mutex> lock(live.mutex);
    live.ids.insert(id_);
  }
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  if (!surface) surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  surface_ = surface;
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
  InitImageOnce();
  SDL_Surface* surface = IMG_Load(fullPath.c_str());
  if (!surface) {
    Log::Error("Picture not loaded: " + fullPath + ": " + IMG_GetError());
    return nullptr;
  }
  return std::make_shared<Texture>(surface);
}

}  // namespace engine
