// Recording, replaying and comparing a frame's meshes.
#include "engine/render/DrawList.h"

#include <cstring>
#include <type_traits>

#include "engine/ui/graphics/Texture.h"

namespace engine {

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
            clip.value_or(Rect{})};
  meshes_.push_back(mesh);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void DrawList::Replay(Renderer& renderer) const {
  for (const Mesh& m : meshes_) {
    std::optional<Rect> clip;
    if (m.clipped) clip = m.clip;
    renderer.DrawGeometry(std::span<const RenderVertex>(vertices_.data() + m.firstVertex, m.vertexCount),
                          std::span<const int>(indices_.data() + m.firstIndex, m.indexCount), m.texture, clip);
  }
}

bool DrawList::SamePicture(const DrawList& other) const {
  if (!begun_ || !other.begun_ || !(background_ == other.background_) || !(output_ == other.output_)) return false;
  if (meshes_.size() != other.meshes_.size() || vertices_.size() != other.vertices_.size() ||
      indices_.size() != other.indices_.size()) {
    return false;
  }
  for (size_t i = 0; i < meshes_.size(); ++i) {
    const Mesh &a = meshes_[i], &b = other.meshes_[i];
    if (a.firstVertex != b.firstVertex || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount ||
        a.textureId != b.textureId || a.textureVersion != b.textureVersion || a.clipped != b.clipped ||
        (a.clipped && !(a.clip == b.clip))) {
      return false;
    }
  }
  // Bytes, not values: a vertex whose bits differ at all (even -0 against 0) counts as a change.
  static_assert(std::is_trivially_copyable_v<RenderVertex>);
  if (!vertices_.empty() &&
      std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(RenderVertex)) != 0) {
    return false;
  }
  return indices_.empty() || std::memcmp(indices_.data(), other.indices_.data(), indices_.size() * sizeof(int)) == 0;
}

}  // namespace engine
