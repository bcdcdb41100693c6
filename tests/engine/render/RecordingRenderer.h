// A renderer that keeps what it is asked to draw, for checking the canvas walk without pixels.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace rendertest {

// Copies each mesh it is given into draws, because the spans only view the caller's buffers.
// BeginFrame empties draws but EndFrame does not, so a test can read them after the frame ends,
// until the next one begins; frames keeps counting across them.
class RecordingRenderer : public engine::Renderer {
 public:
  struct Draw {
    std::vector<engine::RenderVertex> vertices;
    std::vector<int> indices;
    // Kept as a bare pointer, good for comparing identity while the texture lives.
    const engine::Texture* texture;
    std::optional<engine::Rect> clip;
  };
  void BeginFrame(engine::Color clear) override {
    draws.clear();
    this->clear = clear;
  }
  void DrawGeometry(std::span<const engine::RenderVertex> vertices, std::span<const int> indices,
                    const engine::Texture* texture, const std::optional<engine::Rect>& clip) override {
    draws.push_back({{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, texture, clip});
  }
  void EndFrame() override { ++frames; }
  engine::PixelSize OutputPixels() const override { return size; }

  engine::PixelSize size{540, 960};
  engine::Color clear;
  std::vector<Draw> draws;
  int frames = 0;
};

}  // namespace rendertest
