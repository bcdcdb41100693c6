// Recording, replaying and comparing a frame's meshes, and finding where two frames differ.
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/render/RectQuads.h"
#include "engine/ui/graphics/Texture.h"

namespace engine {
namespace {

// Pixels beyond its vertices that a mesh may still change: a turned picture is drawn through a
// layer with a pixel of transparency all round, filtered, and turned.
constexpr float kBoundsMargin = 3;

// The pixels within [v0, v1) that a float span may touch, held inside [0, limit].
std::pair<int, int> Span(float v0, float v1, int limit) {
  const float top = static_cast<float>(limit);
  return {static_cast<int>(std::clamp(std::floor(v0) - kBoundsMargin, 0.0f, top)),
          static_cast<int>(std::clamp(std::ceil(v1) + kBoundsMargin, 0.0f, top))};
}

// Marks the items of two sequences a[0..n) and b[0..m) that a longest common subsequence keeps,
// with Myers' greedy diff; false, marking nothing, when more than maxEdits items are added and
// removed. same(i, j) compares a[i] with b[j]; v and trace are scratch.
template <typename Same>
bool MatchInOrder(int n, int m, const Same& same, int maxEdits, std::vector<int>& v, std::vector<int>& trace,
                  std::vector<uint8_t>& keptA, std::vector<uint8_t>& keptB) {
  const int max = std::min(n + m, maxEdits);
  const int size = 2 * max + 2, off = max;  // diagonals k = -max..max, and one beyond
  v.assign(static_cast<size_t>(size), 0);
  trace.clear();
  for (int d = 0; d <= max; ++d) {
    trace.insert(trace.end(), v.begin(), v.end());  // the furthest points before step d
    for (int k = -d; k <= d; k += 2) {
      const bool down = k == -d || (k != d && v[off + k - 1] < v[off + k + 1]);
      int x = down ? v[off + k + 1] : v[off + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && same(x, y)) ++x, ++y;
      v[off + k] = x;
      if (x < n || y < m) continue;
      // Back from the end along the path taken, marking the diagonal runs it followed.
      keptA.assign(static_cast<size_t>(n), 0);
      keptB.assign(static_cast<size_t>(m), 0);
      for (int e = d; e >= 0; --e) {
        const int* before = trace.data() + static_cast<size_t>(e) * size;
        const int kk = x - y;
        const bool fromAbove = kk == -e || (kk != e && before[off + kk - 1] < before[off + kk + 1]);
        const int prevK = fromAbove ? kk + 1 : kk - 1;
        const int prevX = before[off + prevK], prevY = prevX - prevK;
        while (x > prevX && y > prevY) {
          keptA[static_cast<size_t>(--x)] = 1;
          keptB[static_cast<size_t>(--y)] = 1;
        }
        if (e > 0) x = prevX, y = prevY;
      }
      return true;
    }
  }
  return false;
}

}  // namespace

void DrawList::Clear() {
  begun_ = false;
  meshes_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::Begin(Color background, PixelSize output) {
  Clear();
  begun_ = true;
  background_ = background;
  output_ = output;
}

void DrawList::Add(std::span<const RenderVertex> vertices, std::span<const int> indices, const Texture* texture,
                   const std::optional<Rect>& clip) {
  Mesh mesh{static_cast<uint32_t>(vertices_.size()),
            static_cast<uint32_t>(vertices.size()),
            static_cast<uint32_t>(indices_.size()),
            static_cast<uint32_t>(indices.size()),
            texture,
            texture ? texture->id() : 0,
            texture ? texture->version() : 0,
            clip.has_value(),
            clip.value_or(Rect{}),
            {},
            {}};
  const PixelRect limit = clip ? PixelsOf(*clip).Intersect(Output()) : Output();
  if (!vertices.empty() && indices.size() >= 3 && !limit.Empty()) {
    float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
    for (const RenderVertex& v : vertices) {
      x0 = std::min(x0, v.x);
      x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y);
      y1 = std::max(y1, v.y);
    }
    if (std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)) {
      const auto [px0, px1] = Span(x0, x1, output_.width);
      const auto [py0, py1] = Span(y0, y1, output_.height);
      mesh.bounds = PixelRect{px0, py0, px1 - px0, py1 - py0}.Intersect(limit);
    } else {
      mesh.bounds = limit;  // where such vertices land is the renderer's to say
    }
    // One opaque rect drawn in full hides what it covers (a picture's opacity is known at End).
    RectCopy copy;
    if (vertices.size() == 4 && indices.size() == 6 && IsHelperQuad(vertices, indices, 0) &&
        AsRectCopy(vertices.data(), texture, copy) && copy.color.a == 255) {
      mesh.cover = PixelRect{copy.dst.x, copy.dst.y, copy.dst.w, copy.dst.h}.Intersect(limit);
    }
  }
  mesh.hidden = mesh.bounds.Empty();
  meshes_.push_back(mesh);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void DrawList::End() {
  // What is drawn are the textures' pixels as they are now, after the walk: a text recorded
  // early may share its font's atlas with one that added glyphs to it later in the walk.
  for (Mesh& m : meshes_) {
    if (!m.texture) continue;
    m.textureVersion = m.texture->version();
    if (!m.texture->opaque()) m.cover = {};
  }
  // From the top down: a mesh wholly inside an opaque rect drawn after it does not show. The
  // largest few rects are kept; a frame has only a handful (backgrounds, full-page panels).
  constexpr size_t kCovers = 8;
  PixelRect covers[kCovers];
  size_t count = 0;
  for (size_t i = meshes_.size(); i-- > 0;) {
    Mesh& m = meshes_[i];
    if (m.hidden) continue;
    for (size_t c = 0; c < count && !m.hidden; ++c) m.hidden = covers[c].Contains(m.bounds);
    if (m.hidden || m.cover.Empty()) continue;
    if (count < kCovers) {
      covers[count++] = m.cover;
    } else {
      PixelRect* smallest = std::min_element(covers, covers + kCovers, [](const PixelRect& a, const PixelRect& b) {
        return a.Area() < b.Area();
      });
      if (smallest->Area() < m.cover.Area()) *smallest = m.cover;
    }
  }
}

void DrawList::Draw(Renderer& renderer, const Mesh& m, const std::optional<Rect>& clip) const {
  renderer.DrawGeometry(std::span<const RenderVertex>(vertices_.data() + m.firstVertex, m.vertexCount),
                        std::span<const int>(indices_.data() + m.firstIndex, m.indexCount), m.texture, clip);
}

void DrawList::Replay(Renderer& renderer) const {
  for (const Mesh& m : meshes_) {
    if (m.hidden) continue;
    std::optional<Rect> clip;
    if (m.clipped) clip = m.clip;
    Draw(renderer, m, clip);
  }
}

void DrawList::ReplayRegion(Renderer& renderer, std::span<const PixelRect> rects) const {
  // Renderers clip to whole pixels as PixelsOf says: a clip of whole pixels inside the rect
  // draws there exactly what the mesh's own clip drew in the whole frame.
  for (const PixelRect& rect : rects) {
    for (const Mesh& m : meshes_) {
      if (m.hidden || !m.bounds.Overlaps(rect)) continue;
      const PixelRect clip = m.clipped ? PixelsOf(m.clip).Intersect(rect) : rect;
      if (!clip.Empty()) Draw(renderer, m, clip.AsRect());
    }
  }
}

bool DrawList::SameMesh(const DrawList& other, const Mesh& a, const Mesh& b) const {
  if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || a.textureId != b.textureId ||
      a.textureVersion != b.textureVersion || a.clipped != b.clipped || (a.clipped && !(a.clip == b.clip))) {
    return false;
  }
  // Bytes, not values: a vertex whose bits differ at all (even -0 against 0) counts as a change.
  static_assert(std::is_trivially_copyable_v<RenderVertex>);
  return std::memcmp(vertices_.data() + a.firstVertex, other.vertices_.data() + b.firstVertex,
                     a.vertexCount * sizeof(RenderVertex)) == 0 &&
         std::memcmp(indices_.data() + a.firstIndex, other.indices_.data() + b.firstIndex,
                     a.indexCount * sizeof(int)) == 0;
}

bool DrawList::SamePicture(const DrawList& other) const {
  if (!begun_ || !other.begun_ || !(background_ == other.background_) || !(output_ == other.output_)) return false;
  if (meshes_.size() != other.meshes_.size()) return false;
  for (size_t i = 0; i < meshes_.size(); ++i) {
    if (!SameMesh(other, meshes_[i], other.meshes_[i])) return false;
  }
  return true;
}

void DrawList::ChangedRegion(const DrawList& shown, Region& region) const {
  region.whole = false;
  region.rects.Clear();
  if (!begun_ || !shown.begun_ || !(background_ == shown.background_) || !(output_ == shown.output_)) {
    region.whole = true;
    return;
  }
  // Only what is drawn counts: a hidden mesh shows in neither picture.
  auto drawn = [](const DrawList& list, std::vector<uint32_t>& out) {
    out.clear();
    for (size_t i = 0; i < list.meshes_.size(); ++i) {
      if (!list.meshes_[i].hidden) out.push_back(static_cast<uint32_t>(i));
    }
  };
  drawn(shown, region.before_);
  drawn(*this, region.after_);
  const std::vector<uint32_t>&a = region.before_, &b = region.after_;
  auto same = [&](size_t i, size_t j) { return shown.SameMesh(*this, shown.meshes_[a[i]], meshes_[b[j]]); };
  // The unchanged start and end are passed over before the diff proper.
  size_t head = 0;
  while (head < a.size() && head < b.size() && same(head, head)) ++head;
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && same(a.size() - 1 - tail, b.size() - 1 - tail)) ++tail;
  const int n = static_cast<int>(a.size() - head - tail), m = static_cast<int>(b.size() - head - tail);
  if (n == 0 && m == 0) return;
  auto inner = [&](int i, int j) { return same(head + static_cast<size_t>(i), head + static_cast<size_t>(j)); };
  if (!MatchInOrder(n, m, inner, MaxChangedMeshes, region.diagonals_, region.trace_, region.keptBefore_,
                    region.keptAfter_)) {
    region.whole = true;
    return;
  }
  // A pixel that no added or removed mesh touches is drawn by the same meshes in the same order
  // in both pictures: it looks the same.
  for (int i = 0; i < n; ++i) {
    if (!region.keptBefore_[static_cast<size_t>(i)]) region.rects.Add(shown.meshes_[a[head + i]].bounds);
  }
  for (int j = 0; j < m; ++j) {
    if (!region.keptAfter_[static_cast<size_t>(j)]) region.rects.Add(meshes_[b[head + j]].bounds);
  }
  if (static_cast<double>(region.rects.Area()) > MaxRegionShare * static_cast<double>(Output().Area())) {
    region.whole = true;
    region.rects.Clear();
  }
}

size_t DrawList::DrawnMeshCount() const {
  return static_cast<size_t>(std::count_if(meshes_.begin(), meshes_.end(), [](const Mesh& m) { return !m.hidden; }));
}

}  // namespace engine
