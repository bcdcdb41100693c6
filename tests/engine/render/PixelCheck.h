// Colour checks for screenshot tests: whether a drawn pixel is a known colour, read from the
// renderer's frame or from a PNG the program saved.
#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/graphics/Texture.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace rendertest {

// Within tolerance on each of red, green and blue; a failure names both colours.
inline ::testing::AssertionResult NearColour(engine::Color32 actual, engine::Color32 expected, int tolerance = 24) {
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "drawn (" << int(actual.r) << ", " << int(actual.g) << ", "
                                       << int(actual.b) << "), expected (" << int(expected.r) << ", "
                                       << int(expected.g) << ", " << int(expected.b) << ") within " << tolerance;
}

inline ::testing::AssertionResult PixelIs(const engine::SdlRenderer& frame, int x, int y, engine::Color32 expected,
                                          int tolerance = 24) {
  return NearColour(frame.ReadPixel(x, y), expected, tolerance) << " at " << x << ", " << y;
}

// A saved PNG read back (top-left origin); empty when it could not be read.
class SavedPicture {
 public:
  explicit SavedPicture(const std::string& path) : picture_(engine::Texture::LoadPngFile(path)) {}
  bool Loaded() const { return picture_ != nullptr; }
  int Width() const { return picture_ ? picture_->width() : 0; }
  int Height() const { return picture_ ? picture_->height() : 0; }
  engine::Color32 At(int x, int y) const {
    const SDL_Surface* s = picture_->surface();
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    engine::Color32 c;
    SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[x], s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  ::testing::AssertionResult PixelIs(int x, int y, engine::Color32 expected, int tolerance = 24) const {
    if (!Loaded() || x < 0 || y < 0 || x >= Width() || y >= Height()) {
      return ::testing::AssertionFailure() << "no pixel " << x << ", " << y << " in the picture";
    }
    return NearColour(At(x, y), expected, tolerance) << " at " << x << ", " << y;
  }

 private:
  std::shared_ptr<engine::Texture> picture_;
};

}  // namespace rendertest
