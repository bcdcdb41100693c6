// One frame's drawing as data: the canvas walk records it, a renderer replays it, and two lists
// that compare equal draw the same picture, so a frame like the last one need not be drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

class DrawList {
 public:
  void Clear();
  // Starts a frame cleared to the background, for an output of the given size.
  void Begin(Color background, PixelSize output);
  void Add(std::span<const RenderVertex> vertices, std::span<const int> indices, const Texture* texture,
           const std::optional<Rect>& clip);
  // Draws the recorded meshes into a frame the caller has begun.
  void Replay(Renderer& renderer) const;
  // The same meshes, textures (by identity and pixel version), clips, background and output
  // size. A list that was never begun matches nothing.
  bool SamePicture(const DrawList& other) const;

  Color background() const { return background_; }
  size_t MeshCount() const { return meshes_.size(); }
  size_t VertexCount() const { return vertices_.size(); }

 private:
  struct Mesh {
    uint32_t firstVertex, vertexCount, firstIndex, indexCount;
    // Only valid while the frame is being drawn; later lists compare the identity and version.
    const Texture* texture;
    uint64_t textureId;
    unsigned textureVersion;
    bool clipped;
    Rect clip;
  };
  bool begun_ = false;
  Color background_;
  PixelSize output_;
  std::vector<Mesh> meshes_;
  std::vector<RenderVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
