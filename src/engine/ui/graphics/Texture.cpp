// Pictures in memory: PNG loading through SDL_image, kept in the frames' ARGB format.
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

// Whether every pixel of a surface in the pictures' format has full alpha.
bool AllOpaque(SDL_Surface* s) {
  SDL_LockSurface(s);
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                        static_cast<ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w && opaque; ++x) opaque = (row[x] >> 24) == 255;
  }
  SDL_UnlockSurface(s);
  return opaque;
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
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  if (!surface) surface = NewSurface(1, 1);
  surface_ = surface;
  opaque_ = surface_ && AllOpaque(surface_);
}

SDL_Surface* Texture::NewSurface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

void Texture::MarkPixelsChanged() {
  ++version_;
  opaque_ = surface_ && AllOpaque(surface_);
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
