// Rasterising the built-in shapes: each pixel's alpha is its coverage, taken from the signed
// distance of the pixel's centre to the shape's edge, so edges fade over one pixel.
#include "engine/ui/graphics/Shapes.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/ui/graphics/Texture.h"

namespace engine {
namespace {

// Kind, size, thickness in thousandths. Weak entries: a size no graphic uses any more is freed.
using Key = std::tuple<int, int, int>;
std::map<Key, std::weak_ptr<Texture>>& Cache() {
  static std::map<Key, std::weak_ptr<Texture>> cache;
  return cache;
}

// Fills a white mask whose alpha is the coverage of distance(x, y) <= 0 (distance in pixels,
// measured at the pixel's centre).
std::shared_ptr<Texture> Rasterise(int width, int height, const std::function<float(float, float)>& distance) {
  SDL_Surface* s = Texture::NewMask(width, height);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < width; ++x) {
      float coverage = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
      row[x] = static_cast<uint8_t>(coverage * 255.0f + 0.5f);
    }
  }
  SDL_UnlockSurface(s);
  return std::make_shared<Texture>(s);
}

std::shared_ptr<Texture> Cached(const Key& key, const std::function<std::shared_ptr<Texture>()>& make) {
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) {
    if (auto texture = it->second.lock()) return texture;
  }
  auto texture = make();
  cache[key] = texture;
  return texture;
}

int ClampSize(int px) { return std::clamp(px, 1, Shapes::MaxSize); }

}  // namespace

std::shared_ptr<Texture> Shapes::Rectangle() {
  return Cached({0, 4, 0}, [] {
    auto t = Rasterise(4, 4, [](float, float) { return -1.0f; });
    if (t) std::fill(std::begin(t->border), std::end(t->border), 1.0f);
    return t;
  });
}

std::shared_ptr<Texture> Shapes::RoundedRect(int radiusPx) {
  const int r = std::clamp(radiusPx, 1, MaxSize / 2 - 2);
  return Cached({1, r, 0}, [r] {
    // Two radii plus a solid middle of two pixels that stretches when drawn sliced.
    const int side = 2 * r + 2;
    const float rf = static_cast<float>(r);
    auto t = Rasterise(side, side, [rf, side](float x, float y) {
      // Distance to the nearest corner's circle, for points in a corner square; inside otherwise.
      float cx = std::clamp(x, rf, side - rf), cy = std::clamp(y, rf, side - rf);
      float dx = x - cx, dy = y - cy;
      if (dx == 0 && dy == 0) return -rf;
      return std::sqrt(dx * dx + dy * dy) - rf;
    });
    if (t) std::fill(std::begin(t->border), std::end(t->border), rf);
    return t;
  });
}

std::shared_ptr<Texture> Shapes::Circle(int diameterPx) {
  const int d = ClampSize(diameterPx);
  return Cached({2, d, 0}, [d] {
    const float c = d / 2.0f;
    return Rasterise(d, d, [c](float x, float y) { return std::hypot(x - c, y - c) - c; });
  });
}

std::shared_ptr<Texture> Shapes::Ring(float thicknessFraction, int diameterPx) {
  const int d = ClampSize(diameterPx);
  const int thousandths = static_cast<int>(std::lround(std::clamp(thicknessFraction, 0.001f, 1.0f) * 1000));
  return Cached({3, d, thousandths}, [d, thousandths] {
    const float outer = d / 2.0f;
    const float inner = outer * (1.0f - thousandths / 1000.0f);
    return Rasterise(d, d, [outer, inner](float x, float y) {
      float distance = std::hypot(x - outer, y - outer);
      return std::max(distance - outer, inner - distance);
    });
  });
}

}  // namespace engine
