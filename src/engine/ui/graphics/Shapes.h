// Built-in shapes (rectangle, rounded rectangle, circle, ring) rasterised once with anti-aliased
// edges into white masks, to be tinted by a graphic's colour. Textures are shared while in use.
#pragma once

#include <memory>

namespace engine {

class Texture;

class Shapes {
 public:
  // A small white square with 1-pixel borders: draws as a plain rectangle at any size.
  static std::shared_ptr<Texture> Rectangle();
  // A rounded rectangle whose corners have radiusPx; its nine-slice borders are the radius, so it
  // draws sliced at any size with round corners of radiusPx pixels.
  static std::shared_ptr<Texture> RoundedRect(int radiusPx);
  // A disc filling a square of diameterPx. Draw it at about that size in pixels for smooth edges.
  static std::shared_ptr<Texture> Circle(int diameterPx = 128);
  // A ring filling a square of diameterPx; thicknessFraction (0-1] is the band's width over the radius.
  static std::shared_ptr<Texture> Ring(float thicknessFraction, int diameterPx = 128);

  // The largest side a shape texture is rasterised at.
  static constexpr int MaxSize = 2048;
};

}  // namespace engine
