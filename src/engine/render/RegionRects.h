// The part of a frame to draw again, as a few disjoint rects of pixels: rects that overlap, or
// that would cost little more drawn as one, are joined, and so are the nearest ones beyond a few.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class RegionRects {
 public:
  static constexpr size_t MaxRects = 8;
  // Two rects are joined when their union holds at most this many pixels more than they do.
  static constexpr long long JoinSlack = 32 * 32;

  void Clear() { rects_.clear(); }
  void Add(const PixelRect& rect);
  std::span<const PixelRect> rects() const { return rects_; }
  bool Empty() const { return rects_.empty(); }
  long long Area() const;

 private:
  std::vector<PixelRect> rects_;
};

}  // namespace engine
