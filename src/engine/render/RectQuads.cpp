// Telling a quad that is a plain rect copy from one that must be filled as triangles.
#include "engine/render/RectQuads.h"

#include <cmath>

#include "engine/ui/graphics/Texture.h"

namespace engine {

// Decides whether six indices and their four corners amount to a straight rect copy. IsHelperQuad
// matches the index pattern and needs six indices from i on; AsRectCopy then tests corners,
// colours and uvs while filling in the copy. Use that copy only when it returns true, since a
// refused quad may leave it partly written.
bool IsHelperQuad(std::span<const RenderVertex> v, std::span<const int> idx, size_t i) {
  const int a = idx[i];
  return a >= 0 && static_cast<size_t>(a) + 3 < v.size() && idx[i + 1] == a + 1 && idx[i + 2] == a + 2 &&
         idx[i + 3] == a + 2 && idx[i + 4] == a + 3 && idx[i + 5] == a;
}

bool AsRectCopy(const RenderVertex* q, const Texture* texture, RectCopy& out) {
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  const RenderVertex &bl = q[0], &tl = q[1], &tr = q[2], &br = q[3];
  if (!same(bl.x, tl.x) || !same(tr.x, br.x) || !same(tl.y, tr.y) || !same(bl.y, br.y)) return false;
  if (!(tr.x > tl.x) || !(bl.y > tl.y)) return false;
  if (!(bl.color == tl.color) || !(tl.color == tr.color) || !(tr.color == br.color)) return false;
  // Each edge is rounded by itself, not the width: 10.4 to 20.6 gives 10 and 21, and a neighbour
  // starting at 20.6 also starts at 21.
  const int x0 = static_cast<int>(std::lround(tl.x)), x1 = static_cast<int>(std::lround(tr.x));
  const int y0 = static_cast<int>(std::lround(tl.y)), y1 = static_cast<int>(std::lround(bl.y));
  out.dst = {x0, y0, x1 - x0, y1 - y0};
  out.color = bl.color;
  if (!texture) return true;
  if (!same(bl.u, tl.u) || !same(tr.u, br.u) || !same(tl.v, tr.v) || !same(bl.v, br.v)) return false;
  const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  const float u0 = tl.u * tw, u1 = tr.u * tw, v0 = tl.v * th, v1 = bl.v * th;
  if (!(u1 > u0) || !(v1 > v0)) return false;
  // An edge at 31.97 texels counts as 32; one at 31.9 refuses the quad.
  auto whole = [](float f) { return std::fabs(f - std::round(f)) < 0.05f; };
  if (!whole(u0) || !whole(u1) || !whole(v0) || !whole(v1)) return false;
  const int s0 = static_cast<int>(std::lround(u0)), s1 = static_cast<int>(std::lround(u1));
  const int t0 = static_cast<int>(std::lround(v0)), t1 = static_cast<int>(std::lround(v1));
  out.src = {s0, t0, s1 - s0, t1 - t0};
  // A source rect reaching outside the texture is refused: u from 0 to 2 over 32 texels gives s1 =
  // 64.
  return s0 >= 0 && t0 >= 0 && s1 <= texture->width() && t1 <= texture->height();
}

}  // namespace engine
