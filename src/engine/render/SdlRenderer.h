// The SDL renderer: over a window's SDL_Renderer, or as a software renderer drawing into its own
// surface (headless runs, screenshots, tests), which a window may also show. Each keeps the frame
// it drew last, so the next may redraw only the region that changed. Textures are uploaded once
// per renderer and kept by id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SurfaceCompositor.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlRenderer : public Renderer {
 public:
  // Null, with one error line, when SDL cannot make the renderer.
  // SDL's renderer for the window (the one SDL_RENDER_DRIVER names, else its first choice).
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
  // The software renderer, each frame copied to the window's own surface: no graphics driver is
  // loaded (a software GL stack alone takes several times the game's memory and start-up time),
  // and a frame that changed is drawn in about a millisecond. Needs the window's surface to be a
  // plain one, not one SDL shows through a renderer (SDL_HINT_FRAMEBUFFER_ACCELERATION "0").
  static std::unique_ptr<SdlRenderer> SoftwareForWindow(SDL_Window* window);
  static std::unique_ptr<SdlRenderer> Software(int width, int height);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void BeginFrame(Color clear) override;
  // Over the frame this renderer drew last: the software renderer draws into the frame it keeps
  // (the window's surface, or its own) and shows only the rects; SDL's renderers keep the frame
  // in a target texture, drawn into only in the rects, then copied whole to the window.
  bool BeginRegionFrame(Color clear, std::span<const PixelRect> rects) override;
  void DrawGeometry(std::span<const RenderVertex> vertices, std::span<const int> indices, const Texture* texture,
                    const std::optional<Rect>& clip) override;
  void EndFrame() override;
  PixelSize OutputPixels() const override;

  // The window's owner calls this as soon as SDL invalidates the window's surface (a size
  // change), before anything can ask for the new one, which frees the old: nothing bound to the
  // old surface is touched again, and the next frame draws into the surface that is current then.
  // SDL may make the new surface at the old one's address, so an address says nothing.
  void WindowSurfaceInvalidated();

  // A window renderer keeps a copy of each finished frame while this is on, for SavePng and
  // ReadPixel (a presented frame cannot be read back). The software renderer always has its frame.
  void SetCaptureFrames(bool capture) { captureFrames_ = capture; }
  // The last finished frame as a PNG; false, with one error line naming the file, when it fails.
  bool SavePng(const std::string& path) const;
  // A pixel of the last finished frame; transparent black outside it or without a frame.
  Color32 ReadPixel(int x, int y) const;

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  int drawCallsLastFrame() const { return lastDrawCalls_; }
  // Textures held for drawing, each once.
  size_t cachedTextureCount() const { return textures_.size() + (compositor_ ? compositor_->TextureCount() : 0); }

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target);
  // A software renderer over a new surface of this size, or over onto (a window's own surface,
  // not owned), in place of the one there is.
  bool MakeSoftwareTarget(int width, int height, SDL_Surface* onto = nullptr);
  // Drops the SDL renderer and compositor over the window's surface, without touching it.
  void ReleaseWindowSurface();
  void ReleaseTextures();
  struct Cached {
    SDL_Texture* texture = nullptr;
    unsigned version = 0;
    int width = 0, height = 0;
    int64_t lastUsed = 0;
    // What the texture is set to draw with now: its sampling and colour modulation.
    int scaleMode = -1;
    Color32 modulate{255, 255, 255, 255};
    bool premultiplied = false;  // texels and the colours they are drawn in
  };
  SDL_Texture* Upload(const Texture& texture);
  void UpdatePixels(const Cached& cached, const SDL_Surface& surface);
  // Sampling nearest texels for 1:1 copies, linear otherwise, and the colour a copy multiplies in.
  void Prepare(Cached& cached, bool pixelExact, Color32 modulate);
  void SetClip(const std::optional<Rect>& clip);
  // The software renderer's drawing of a textured mesh of quads turned alike: drawn upright into a
  // layer, then turned onto the frame. False when the mesh is not such a mesh (or not turned).
  bool DrawTurned(std::span<const RenderVertex> vertices, std::span<const int> indices, const Texture& texture,
                  const SDL_Rect* clip);
  // SDL's renderers draw into the frame texture, made (again) at the output's size.
  void BindFrameTexture();
  void EvictUnused(bool wholeFrame);

  SDL_Renderer* renderer_;
  SDL_Surface* target_;   // the software renderer's frame; null for SDL's window renderer
  SDL_Window* window_ = nullptr;  // the window a software frame is shown in
  // False while target_ is the window's own surface (drawn in place, freed by SDL on a resize).
  bool ownsTarget_ = true;
  // The size target_ was made at; and whether the window's surface was invalidated since.
  PixelSize targetSize_;
  bool windowSurfaceStale_ = false;
  SDL_Surface* capture_ = nullptr;  // a window's last captured frame
  // The software renderer draws rects itself, meshes through SDL; SDL's queue is flushed before
  // a rect is drawn, so the two keep their order.
  std::unique_ptr<SurfaceCompositor> compositor_;
  bool sdlQueued_ = false;
  bool captureFrames_ = false;
  std::unordered_map<uint64_t, Cached> textures_;
  std::vector<int> indices_;           // the draw's indices, rewritten for SDL's rect copies
  std::vector<RenderVertex> snapped_;  // the draw's vertices with rect copies on whole pixels
  std::vector<uint32_t> premultipliedPixels_;  // a texture's pixels as they are uploaded
  int64_t frame_ = 0;
  // Whole frames, which draw every texture on show: copies unused for long are counted in them.
  int64_t wholeFrames_ = 0;
  // Whether the frame drawn last is still there to draw over, and the rects of a region frame.
  bool frameKept_ = false;
  std::vector<PixelRect> region_;
  SDL_Texture* frameTexture_ = nullptr;  // SDL's renderers: the frame, kept between presents
  PixelSize frameTextureSize_;
  bool frameTextureFailed_ = false;
  int drawCalls_ = 0, lastDrawCalls_ = 0;
  bool clipOn_ = false;
  int clipRect_[4] = {0, 0, 0, 0};
};

}  // namespace engine
