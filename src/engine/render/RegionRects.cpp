// Joining changed rects into few disjoint ones.
#include "engine/render/RegionRects.h"

#include <limits>

namespace engine {
namespace {
// Pixels the union of a and b holds beyond a's and b's own.
long long Waste(const PixelRect& a, const PixelRect& b) {
  return a.Union(b).Area() - a.Area() - b.Area() + a.Intersect(b).Area();
}
}  // namespace

void RegionRects::Add(const PixelRect& rect) {
  if (rect.Empty()) return;
  PixelRect r = rect;
  // Each rect joined grows r, which may then overlap another: look again from the start. The
  // rects kept never overlap each other, so each is drawn once.
  for (size_t i = 0; i < rects_.size();) {
    if (rects_[i].Overlaps(r) || Waste(rects_[i], r) <= JoinSlack) {
      r = r.Union(rects_[i]);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  rects_.push_back(r);
  if (rects_.size() <= MaxRects) return;
  // Too many: the two that join with the least waste become one.
  size_t a = 0, b = 1;
  long long least = std::numeric_limits<long long>::max();
  for (size_t i = 0; i < rects_.size(); ++i) {
    for (size_t j = i + 1; j < rects_.size(); ++j) {
      const long long waste = Waste(rects_[i], rects_[j]);
      if (waste < least) {
        least = waste;
        a = i;
        b = j;
      }
    }
  }
  const PixelRect joined = rects_[a].Union(rects_[b]);
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(b));
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(a));
  Add(joined);
}

long long RegionRects::Area() const {
  long long area = 0;
  for (const PixelRect& r : rects_) area += r.Area();
  return area;
}

}  // namespace engine
