// One frame's drawing as data: the canvas walk records it, a renderer replays it, and two lists
// that compare equal draw the same picture, so a frame like the last one need not be drawn. Two
// lists that differ in a few meshes differ only where those meshes lie: only that region is
// drawn again. A mesh wholly under a later opaque rect is not drawn at all.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/RegionRects.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

class DrawList {
 public:
  // Meshes that differ beyond this many between two lists redraw the whole frame.
  static constexpr int MaxChangedMeshes = 64;
  // A region larger than this share of the frame is drawn as a whole frame.
  static constexpr double MaxRegionShare = 0.5;

  void Clear();
  // Starts a frame cleared to the background, for an output of the given size.
  void Begin(Color background, PixelSize output);
  void Add(std::span<const RenderVertex> vertices, std::span<const int> indices, const Texture* texture,
           const std::optional<Rect>& clip);
  // Ends the recording: finds the meshes that later opaque rects hide.
  void End();
  // Draws the recorded meshes into a frame the caller has begun.
  void Replay(Renderer& renderer) const;
  // Draws the meshes that touch any of rects into a region frame the caller has begun over them,
  // each clipped to the rect it is drawn in.
  void ReplayRegion(Renderer& renderer, std::span<const PixelRect> rects) const;
  // The same meshes, textures (by identity and pixel version), clips, background and output
  // size. A list that was never begun matches nothing.
  bool SamePicture(const DrawList& other) const;

  // Where this picture differs from shown's: nothing when they look the same, or a whole frame
  // when shown was never begun, the background or the output size differ, too many meshes
  // differ, or the region is most of the frame.
  class Region {
   public:
    bool whole = false;
    RegionRects rects;
    bool Empty() const { return !whole && rects.Empty(); }

   private:
    friend class DrawList;
    // Kept from frame to frame, so comparing allocates nothing once the screen has settled.
    std::vector<uint32_t> before_, after_;
    std::vector<int> diagonals_, trace_;
    std::vector<uint8_t> keptBefore_, keptAfter_;
  };
  void ChangedRegion(const DrawList& shown, Region& region) const;

  Color background() const { return background_; }
  size_t MeshCount() const { return meshes_.size(); }
  size_t VertexCount() const { return vertices_.size(); }
  // Meshes drawn: those not hidden under a later opaque rect, nor outside the output or clip.
  size_t DrawnMeshCount() const;

 private:
  struct Mesh {
    uint32_t firstVertex, vertexCount, firstIndex, indexCount;
    // Only valid while the frame is being drawn; later lists compare the identity and version.
    const Texture* texture;
    uint64_t textureId;
    unsigned textureVersion;
    bool clipped;
    Rect clip;
    // The pixels the mesh may touch (its vertices' bounds with a margin for filtered edges, in
    // its clip and the output), and those it covers with opaque colour (empty for most).
    PixelRect bounds, cover;
    bool hidden = false;  // draws nothing that shows
  };
  bool SameMesh(const DrawList& other, const Mesh& a, const Mesh& b) const;
  void Draw(Renderer& renderer, const Mesh& m, const std::optional<Rect>& clip) const;
  PixelRect Output() const { return {0, 0, output_.width, output_.height}; }

  bool begun_ = false;
  Color background_;
  PixelSize output_;
  std::vector<Mesh> meshes_;
  std::vector<RenderVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
