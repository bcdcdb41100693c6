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
class HorizontalLayoutGroup;
class HorizontalOrVerticalLayoutGroup;
}  // namespace engine

namespace Vellum {

// How to build a screen or popup with it. All sizes are reference units (1080x1920), y up, as a
// rect transform has them.
//
// 1. Place a box. Every placer takes (name, parent, ...) and returns the new object; those with a
//    position take it as (x, y, w, h): where it sits, then how big it is.
//      Centred(name, parent, x, y, w, h)        centre at (x, y) from the parent's centre
//      TopCentred(name, parent, x, y, w, h)     top edge y below the parent's top, x from centre
//      BottomCentred(name, parent, x, y, w, h)  bottom edge y above the parent's bottom
//      Stretched(name, parent, left, bottom, right, top)  fills the parent less the insets
// 2. Paint it. Every painter takes (object, colour, ...) and returns its image; a painted box
//    takes no taps unless raycast is set, so decoration never hides a button under it.
//      Fill(o, colour, radius)                  plain, or a rounded rectangle (a circle when the
//                                               radius reaches half a square side)
//      Circle(o, colour)
//      Shape(o, colour, shape, parameter)       any built-in shape: ring thickness, corner radius
//      Raise(o, colour, radius)                 a card on a soft shadow
//      Coin(o)                                  the game's gold coin
// 3. Write on it: AddText on the box itself, Label in a new child filling it, Title for big text
//    over the picture.
// 4. Make it a button: RaiseButton for the game's raised buttons, AddButton for any other
//    graphic. Both play the click sound.
// 5. Lists longer than the page: VerticalScrollView gives a content box that grows with what is
//    put in it; give the content a layout group.
// 6. Things side by side whose width is only known when drawn (a text and its icon): CentredRow
//    keeps them together and centred in their box; FixedWidth gives a plain box its width there.
// Name objects after the field or operation they serve ("closeButton", "ShowHint"): tests and
// replays find them by name.
class UiKit {
 public:
  UiKit() = delete;

  // The palette: warm cream panels and amber actions over the forest's greens.
  static constexpr engine::Color Cream() { return engine::Color::FromBytes(255, 249, 236); }
  // The lip under a cream button.
  static constexpr engine::Color CreamDark() { return engine::Color::FromBytes(216, 205, 180); }
  static constexpr engine::Color Amber() { return engine::Color::FromBytes(255, 167, 38); }
  static constexpr engine::Color AmberDark() { return engine::Color::FromBytes(214, 118, 18); }
  static constexpr engine::Color Ink() { return engine::Color::FromBytes(38, 58, 44); }
  static constexpr engine::Color InkSoft() { return engine::Color::FromBytes(98, 118, 102); }
  static constexpr engine::Color Leaf() { return engine::Color::FromBytes(62, 142, 65); }
  static constexpr engine::Color LeafDark() { return engine::Color::FromBytes(36, 92, 44); }
  // The festive violet of badges, the prize wheel and the video button; the red of close buttons
  // and sale tags; the pale tile of the popups' panels.
  static constexpr engine::Color Violet() { return engine::Color::FromBytes(124, 92, 240); }
  static constexpr engine::Color Red() { return engine::Color::FromBytes(229, 83, 61); }
  static constexpr engine::Color Tile() { return engine::Color::FromBytes(246, 238, 218); }
  static constexpr engine::Color Shadow() { return engine::Color(0.05f, 0.12f, 0.06f, 0.28f); }
  // The coin: a darker rim, a bright face and an embossed star.
  static constexpr engine::Color CoinRim() { return engine::Color::FromBytes(214, 140, 18); }
  static constexpr engine::Color CoinFace() { return engine::Color::FromBytes(255, 203, 60); }
  static constexpr engine::Color CoinMark() { return engine::Color::FromBytes(222, 150, 24); }

  static engine::RectTransform* Rt(engine::GameObject* o);

  // A box whose top edge sits y below the parent's top edge, x from its horizontal centre.
  static engine::GameObject* TopCentred(const std::string& name, engine::GameObject* parent, float x, float y,
                                        float w, float h);
  // A box whose bottom edge sits y above the parent's bottom edge, x from its horizontal centre.
  static engine::GameObject* BottomCentred(const std::string& name, engine::GameObject* parent, float x, float y,
                                           float w, float h);
  // A box whose left edge sits x right of the parent's left edge, centred on its height and moved
  // by y (up).
  static engine::GameObject* LeftCentred(const std::string& name, engine::GameObject* parent, float x, float y,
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
  // A gold coin filling o: rim, face, an embossed star and a shine at the top left; none of it
  // takes taps.
  static void Coin(engine::GameObject* o);
  // A built-in shape drawn smooth at any size; parameter is the shape's own (a ring's thickness
  // as a share of its size, a rounded rectangle's corner radius).
  static engine::Image* Shape(engine::GameObject* o, engine::Color color, engine::Image::Shape shape,
                              float parameter = 0, bool raycast = false);

  // A bold, unwrapped text on an existing box, with no part in hit testing.
  static engine::TextGraphic* AddText(engine::GameObject* o, const std::string& text, float size, engine::Color color,
                                      bool bold = true,
                                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A text filling its parent, with no part in hit testing so it never hides its button.
  static engine::TextGraphic* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                                    float size, engine::Color color, bool bold = true,
                                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A label with a dark rim and a soft drop shadow, for titles over the picture: one text object
  // ("titleText"), so it fades, moves and changes text as one.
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

  // Lays o's children side by side with spacing between them, as one group centred in o: each as
  // wide as it prefers (a text as its text), each keeping its own height.
  static engine::HorizontalLayoutGroup* CentredRow(engine::GameObject* o, float spacing);
  // A row's or a column's spacing, whether it sizes its children (both ways) and whether it
  // stretches them to fill it (both ways).
  static void Arrange(engine::HorizontalOrVerticalLayoutGroup* group, float spacing, bool sizeChildren,
                      bool stretchChildren);
  // The width a box without text keeps in a row.
  static void FixedWidth(engine::GameObject* o, float width);

  // A vertical scroll view filling the parent less the insets, clipped to its rect, and its
  // content: the full width, pinned to the top, as tall as its layout's preferred height.
  // Dragging anywhere on it scrolls, also between the items. Returns the content.
  static engine::GameObject* VerticalScrollView(const std::string& name, engine::GameObject* parent, float left = 0,
                                                float bottom = 0, float right = 0, float top = 0);
};

}  // namespace Vellum
