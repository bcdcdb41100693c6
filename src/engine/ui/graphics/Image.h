// A picture on the canvas: a sprite from a PNG or a built-in shape, drawn simple (stretched or
// aspect-kept), sliced (nine-slice borders keep their size) or filled horizontally.
#pragma once

#include <memory>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

class Texture;

class Image : public Graphic, public ILayoutElement {
  ENGINE_COMPONENT(Image)
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class Shape { None, Rectangle, RoundedRect, Circle, Ring };

  Image() = default;
  Image(const Image& other) = default;

  // Changes to these are picked up by the next mesh request.
  std::shared_ptr<Texture> sprite;  // none: a plain rectangle in the colour
  Type type = Type::Simple;
  bool preserveAspect = false;  // simple drawing only: fit the sprite's aspect inside the rect
  float pixelsPerUnit = 1;      // sprite pixels per canvas unit, for slicing and the preferred size
  float fillAmount = 1;         // filled drawing: the part shown from the left, 0-1

  // Draws a built-in shape instead of the sprite, rasterised for the window's pixel scale so its
  // edges stay smooth: cornerRadius (canvas units) for a rounded rectangle, the band's width over
  // the radius for a ring; unused otherwise. Shape::None returns to the sprite.
  void SetShape(Shape shape, float parameter = 0);
  Shape shape() const { return shape_; }

  std::shared_ptr<Texture> mainTexture() const override;

  // The sprite's size in canvas units; 0 without a sprite (shapes fit whatever rect they get).
  float preferredWidth() const override;
  float preferredHeight() const override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  bool IsMeshOutdated() const override;

 private:
  struct Built {
    const Texture* sprite = nullptr;
    Type type = Type::Simple;
    bool preserveAspect = false;
    float pixelsPerUnit = 1, fillAmount = 1, scale = 0;
    bool operator==(const Built&) const = default;
  };
  Built Current() const;
  void PopulateSimple(VertexHelper& vh, const Rect& r, const Texture* texture) const;
  void PopulateSliced(VertexHelper& vh, const Rect& r, const Texture& texture, float pixelsPerUnit) const;
  void PopulateFilled(VertexHelper& vh, const Rect& r) const;

  Shape shape_ = Shape::None;
  float shapeParameter_ = 0;
  std::shared_ptr<Texture> shapeTexture_;  // the shape rasterised at the last mesh build
  Built built_;
};

}  // namespace engine
