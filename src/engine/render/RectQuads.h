// Quads of the vertex helper's layout that are plain rects of pixels: the renderers copy them
// as rects (far faster than filling triangles, and texel for texel), and a draw list knows by
// them which draws hide what lies under them.
#pragma once

#include <SDL2/SDL_rect.h>

#include <cstddef>
#include <span>

#include "engine/render/Renderer.h"

namespace engine {

class Texture;

struct RectCopy {
  SDL_Rect src, dst;  // texels (none without a texture) and pixels
  Color32 color;
};

// Whether idx[i..i+5] is a quad of the vertex helper's layout: (v, v+1, v+2) (v+2, v+3, v), with
// v..v+3 going round it from the bottom-left.
bool IsHelperQuad(std::span<const RenderVertex> v, std::span<const int> idx, size_t i);

// Whether the quad at q[0..3] is an unturned, unmirrored rect in one colour whose uvs cover a
// rect of whole texels the right way round: then it is a plain copy of that part of the texture
// (or a filled rect without one). The corners are rounded to whole pixels, so neighbouring slices
// of a nine-sliced shape meet without a seam.
bool AsRectCopy(const RenderVertex* q, const Texture* texture, RectCopy& out);

}  // namespace engine
