// Base of everything drawn on a canvas: a colour, a mesh built in the element's space, an optional
// texture and the raycast-target flag that hit testing reads (colour and alpha never matter there).
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/canvas/UiKind.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace engine {

class RectTransform;
class Texture;

class Graphic : public Component {
 public:
  Graphic() { AddKindFlags(UiKind::Graphic); }

  const Color& color() const { return color_; }
  void SetColor(const Color& c);
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  void SetVerticesDirty() { run_.dirty = true; }
  // The mesh in local space, rebuilt when marked dirty, when the rect changed or when the graphic
  // reports it outdated; the mesh effects on the same object then modify it in component order.
  const VertexHelper& Mesh();
  // Null draws with plain white (the vertex colours alone).
  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
  // Hit test against a point in this element's space; the rect by default.
  virtual bool Raycast(Vector2 localPoint) const;

 protected:
  // Default: one quad over the rect in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  // For meshes that depend on more than the rect and the marked changes (the window's pixel scale,
  // a font atlas that was rebuilt).
  virtual bool IsMeshOutdated() const { return false; }
  void OnEnable() override { run_.dirty = true; }

 private:
  Color color_ = Color::White();
  // The mesh and the rect it was built for; a copy builds its own.
  struct RunState {
    VertexHelper mesh;
    Rect builtRect;
    bool dirty = true;
  };
  Transient<RunState> run_;
};

}  // namespace engine
