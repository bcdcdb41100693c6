// Building blocks for the scenes laid out in code: placing boxes in the 1080x1920 reference
// layout, the game's palette, labels, and raised cards and buttons with soft shadows.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/canvas/Math2D.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/layout/TextAnchor.h"

namespace engine {
class Button;
}

namespace Vellum {

class UiKit {
 public:
  UiKit() = delete;

  // The palette: warm cream panels and amber actions over the forest's greens.
  static constexpr engine::Color Cream() { return engine::Color::FromBytes(255, 249, 236); }
  static constexpr engine::Color Amber() { return engine::Color::FromBytes(255, 167, 38); }
  static constexpr engine::Color AmberDark() { return engine::Color::FromBytes(214, 118, 18); }
  static constexpr engine::Color Ink() { return engine::Color::FromBytes(38, 58, 44); }
  static constexpr engine::Color InkSoft() { return engine::Color::FromBytes(98, 118, 102); }
  static constexpr engine::Color Leaf() { return engine::Color::FromBytes(62, 142, 65); }
  static constexpr engine::Color LeafDark() { return engine::Color::FromBytes(36, 92, 44); }
  static constexpr engine::Color Shadow() { return engine::Color(0.05f, 0.12f, 0.06f, 0.28f); }

  static engine::RectTransform* Rt(engine::GameObject* o);

  // A box whose top edge sits y below the parent's top edge, x from its horizontal centre.
  static engine::GameObject* TopCentred(const std::string& name, engine::GameObject* parent, float x, float y,
                                        float w, float h);
  // A box whose bottom edge sits y above the parent's bottom edge, x from its horizontal centre.
  static engine::GameObject* BottomCentred(const std::string& name, engine::GameObject* parent, float x, float y,
                                           float w, float h);
  // A box centred on the parent's centre, moved by (x, y) with y up.
  static engine::GameObject* Centred(const std::string& name, engine::GameObject* parent, float x, float y, float w,
                                     float h);
  // A box filling the parent less the insets.
  static engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent, float left = 0,
                                       float bottom = 0, float right = 0, float top = 0);

  // A plain colour, or a rounded rectangle when radius is set; never takes taps unless asked.
  static engine::Image* Fill(engine::GameObject* o, engine::Color color, float radius = 0, bool raycast = false);
  static engine::Image* Circle(engine::GameObject* o, engine::Color color, bool raycast = false);

  // A bold, unwrapped text on an existing box, with no part in hit testing.
  static engine::TextGraphic* AddText(engine::GameObject* o, const std::string& text, float size, engine::Color color,
                                      bool bold = true,
                                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A text filling its parent, with no part in hit testing so it never hides its button.
  static engine::TextGraphic* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                                    float size, engine::Color color, bool bold = true,
                                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A label with a soft drop shadow under it, for titles over the picture.
  static engine::TextGraphic* Title(engine::GameObject* parent, const std::string& text, float size,
                                    engine::Color color);

  // A raised card on an existing box: a soft shadow, then the face in colour. Returns the face,
  // the graphic that takes the taps. The shadow drops by depth.
  static engine::Image* Raise(engine::GameObject* box, engine::Color color, float radius, float depth = 12);
  // A raised button: shadow, a darker lip under the face and a faint gloss, a click sound, and
  // the face tinted while pressed.
  static engine::Button* RaiseButton(engine::GameObject* box, engine::Color color, engine::Color lip, float radius);
  // Makes a box a button with the click sound, tinting target while pressed.
  static engine::Button* AddButton(engine::GameObject* box, engine::Graphic* target);
};

}  // namespace Vellum
