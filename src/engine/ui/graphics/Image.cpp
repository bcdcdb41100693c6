// Image meshes: one quad, nine slices or a horizontal fill; shapes pick a texture sized for the
// pixels they cover.
#include "engine/ui/graphics/Image.h"

#include <cmath>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Shapes.h"
#include "engine/ui/graphics/Texture.h"

namespace engine {
namespace {
// Circle textures come in about sixteen sizes an octave, so an element that changes size every
// frame reuses a few textures instead of rasterising one per frame.
int QuantisedDiameter(float px) {
  int d = std::max(2, static_cast<int>(std::lround(px)));
  if (d <= 64) return d;
  // Above 64 the step is a sixteenth of the power of two at or below d. For 300 that power is 256,
  // so the step is 16 and the result (300 + 8) / 16 * 16 = 304.
  int step = 1 << (static_cast<int>(std::log2(static_cast<float>(d))) - 4);
  return (d + step / 2) / step * step;
}
}  // namespace

// Shape and parameter are not part of what Current() captures, so a change has to mark the mesh
// dirty here.
void Image::SetShape(Shape shape, float parameter) {
  if (shape == shape_ && parameter == shapeParameter_) return;
  shape_ = shape;
  shapeParameter_ = parameter;
  SetVerticesDirty();
}

// A shape's texture is picked while its mesh is built, so call Mesh() first; before that this can
// return null or the previous shape's texture.
std::shared_ptr<Texture> Image::mainTexture() const { return shape_ == Shape::None ? sprite : shapeTexture_; }

float Image::preferredWidth() const {
  return shape_ == Shape::None && sprite ? sprite->width() / std::max(pixelsPerUnit, 1e-6f) : 0;
}

float Image::preferredHeight() const {
  return shape_ == Shape::None && sprite ? sprite->height() / std::max(pixelsPerUnit, 1e-6f) : 0;
}

// The values a mesh depends on that can change without SetVerticesDirty. The canvas scale counts
// only for shapes; a sprite's mesh does not use it, so 0 keeps a scale change from rebuilding it.
Image::Built Image::Current() const {
  return {sprite.get(), type, preserveAspect, pixelsPerUnit, fillAmount,
          shape_ == Shape::None ? 0.0f : Canvas::ScaleFactor()};
}

bool Image::IsMeshOutdated() const { return !(Current() == built_); }

void Image::OnPopulateMesh(VertexHelper& vh) {
  // Taken before any early return; otherwise IsMeshOutdated() would stay true and the mesh would
  // be rebuilt on every call.
  built_ = Current();
  shapeTexture_ = nullptr;
  if (!rectTransform()) return;
  const Rect r = rectTransform()->rect();
  const float scale = Canvas::ScaleFactor();
  switch (shape_) {
    case Shape::None:
      break;
    case Shape::Rectangle:
      vh.AddRect(r, Color32(color()));
      return;
    case Shape::RoundedRect: {
      // A radius of zero or less is a plain rectangle, which also keeps the division by
      // shapeParameter_ below valid.
      if (shapeParameter_ <= 0) {
        vh.AddRect(r, Color32(color()));
        return;
      }
      // The radius is rasterised in whole screen pixels, then scaled back to canvas units. Radius
      // 8 at scale 1.5 asks for 12 px; with a border of 12 the ratio is 1.5, and 12 / 1.5 gives 8
      // units again.
      int radiusPx = std::max(1, static_cast<int>(std::lround(shapeParameter_ * scale)));
      shapeTexture_ = Shapes::RoundedRect(radiusPx);
      if (shapeTexture_) PopulateSliced(vh, r, *shapeTexture_, shapeTexture_->border[0] / shapeParameter_);
      return;
    }
    case Shape::Circle:
    case Shape::Ring: {
      // Sized by the longer side; the quad still covers the whole rect, so a rect that is not
      // square shows an ellipse.
      int diameter = QuantisedDiameter(std::max(r.width, r.height) * scale);
      shapeTexture_ = shape_ == Shape::Circle ? Shapes::Circle(diameter) : Shapes::Ring(shapeParameter_, diameter);
      PopulateSimple(vh, r, nullptr);
      return;
    }
  }
  if (!sprite) {
    // A plain colour fills as a sprite would: a progress bar needs no picture.
    if (type == Type::Filled) PopulateFilled(vh, r);
    else vh.AddRect(r, Color32(color()));
    return;
  }
  switch (type) {
    case Type::Simple:
      PopulateSimple(vh, r, preserveAspect ? sprite.get() : nullptr);
      break;
    case Type::Sliced:
      PopulateSliced(vh, r, *sprite, pixelsPerUnit);
      break;
    case Type::Filled:
      PopulateFilled(vh, r);
      break;
  }
}

void Image::PopulateSimple(VertexHelper& vh, const Rect& rect, const Texture* aspectOf) const {
  Rect r = rect;
  if (aspectOf && aspectOf->width() > 0 && aspectOf->height() > 0 && r.width > 0 && r.height > 0) {
    // Shrink one side around the pivot, as the element's anchoring expects.
    float spriteAspect = static_cast<float>(aspectOf->width()) / aspectOf->height();
    Vector2 pivot = rectTransform()->pivot();
    // The rect is too wide for the sprite, so the width shrinks. A square sprite in a 200 x 100
    // rect with pivot x 0.5 gets w = 100 and moves right by 50.
    if (r.width / r.height > spriteAspect) {
      float w = r.height * spriteAspect;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    } else {
      float h = r.width / spriteAspect;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    }
  }
  vh.AddRect(r, Color32(color()));
}

void Image::PopulateSliced(VertexHelper& vh, const Rect& r, const Texture& texture, float ppu) const {
  const float tw = static_cast<float>(std::max(1, texture.width()));
  const float th = static_cast<float>(std::max(1, texture.height()));
  ppu = std::max(ppu, 1e-6f);
  // Borders in canvas units; squeezed in proportion when the rect is smaller than both together.
  float left = texture.border[0] / ppu, bottom = texture.border[1] / ppu;
  float right = texture.border[2] / ppu, top = texture.border[3] / ppu;
  // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
  // column vanishes.
  if (left + right > r.width && left + right > 0) {
    float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  // Texture coordinates keep the full border even when it was squeezed, so corners shrink instead
  // of being cut off.
  const float us[4] = {0, texture.border[0] / tw, 1 - texture.border[2] / tw, 1};
  const float vs[4] = {0, texture.border[1] / th, 1 - texture.border[3] / th, 1};
  const Color32 c(color());
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;  // a border of zero size
      vh.AddRect(Rect::MinMax({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}), c,
                 Rect::MinMax({us[x], vs[y]}, {us[x + 1], vs[y + 1]}));
    }
  }
}

// Cuts the texture along with the quad, from the left: 0.25 of a 200-wide rect draws 50 units
// showing the first quarter of the texture, unsquashed. At zero no quad is added.
void Image::PopulateFilled(VertexHelper& vh, const Rect& r) const {
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  vh.AddRect({r.x, r.y, r.width * amount, r.height}, Color32(color()), {0, 0, amount, 1});
}

}  // namespace engine
