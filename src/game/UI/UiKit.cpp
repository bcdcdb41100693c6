// The scene building blocks: placement in reference units, labels, cards and buttons.
#include "game/UI/UiKit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Sound/ButtonSound.h"

namespace Vellum {
namespace {
// Every button says it was pressed.
constexpr const char* kClickSound = "button-click";

// A w x h box whose anchors and pivot are one point of the parent (0-1 across its rect), moved
// from it by position.
engine::GameObject* Pinned(const std::string& name, engine::GameObject* parent, engine::Vector2 point,
                           engine::Vector2 position, float w, float h) {
  // Both anchors and the pivot share one point, so the size delta is the box's real size, and the
  // edge or centre at that point sits exactly at position.
  engine::GameObject* o = engine::CreateUIObject(name, parent);
  engine::RectTransform* rt = UiKit::Rt(o);
  rt->SetAnchors(point, point);
  rt->SetPivot(point);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta({w, h});
  return o;
}
}  // namespace

engine::RectTransform* UiKit::Rt(engine::GameObject* o) { return engine::AsRectTransform(o->transform()); }

engine::GameObject* UiKit::TopCentred(const std::string& name, engine::GameObject* parent, float x, float y, float w,
                                      float h) {
  // Callers give y as a distance downwards while the rect transform counts up, hence the sign: y
  // 40 puts the top edge 40 below the parent's top.
  return Pinned(name, parent, {0.5f, 1}, {x, -y}, w, h);
}

engine::GameObject* UiKit::BottomCentred(const std::string& name, engine::GameObject* parent, float x, float y,
                                         float w, float h) {
  return Pinned(name, parent, {0.5f, 0}, {x, y}, w, h);
}

engine::GameObject* UiKit::LeftCentred(const std::string& name, engine::GameObject* parent, float x, float y,
                                       float w, float h) {
  return Pinned(name, parent, {0, 0.5f}, {x, y}, w, h);
}

engine::GameObject* UiKit::Centred(const std::string& name, engine::GameObject* parent, float x, float y, float w,
                                   float h) {
  // Sets neither anchors nor pivot: the centring rests on the ones CreateUIObject gives a new
  // object.
  engine::GameObject* o = engine::CreateUIObject(name, parent);
  engine::RectTransform* rt = Rt(o);
  rt->SetAnchoredPosition({x, y});
  rt->SetSizeDelta({w, h});
  return o;
}

engine::GameObject* UiKit::Stretched(const std::string& name, engine::GameObject* parent, float left, float bottom,
                                     float right, float top) {
  engine::GameObject* o = engine::CreateUIObject(name, parent);
  Rt(o)->Stretch(left, bottom, right, top);
  return o;
}

engine::Image* UiKit::Fill(engine::GameObject* o, engine::Color color, float radius, bool raycast) {
  auto* image = o->AddComponent<engine::Image>();
  image->SetColor(color);
  image->raycastTarget = raycast;
  // Leaves before any shape is chosen, so a zero or negative radius keeps the image's own plain
  // rectangle.
  if (radius <= 0) return image;
  // The rect is read once, here, so the box must have its final size before it is filled: a later
  // resize neither turns the shape into a circle nor limits the radius again. With no size yet,
  // the radius is used as given.
  const engine::Rect r = Rt(o)->rect();
  const float side = std::min(r.width, r.height);
  // A 100x100 box becomes a circle from radius 50 up; a 100x60 box with radius 30 stays a rounded
  // rectangle with fully round ends. The half unit of tolerance absorbs small differences between
  // the sides.
  if (side > 0 && radius * 2 >= side && std::abs(r.width - r.height) < 0.5f) {
    image->SetShape(engine::Image::Shape::Circle);
    return image;
  }
  // Corners that meet in the middle would overlap their slices, and a see-through colour shows
  // the overlap as a seam: keep the radius within half the short side in whole pixels.
  if (side > 0) {
    // The rounding is done in screen pixels and then turned back into units. At scale 1.5 a short
    // side of 45 is 67.5 pixels, half of it rounds down to 33, and the radius may be at most 22.
    const float scale = engine::Canvas::ScaleFactor();
    radius = std::min(radius, std::floor(side * scale / 2) / scale);
  }
  image->SetShape(engine::Image::Shape::RoundedRect, radius);
  return image;
}

engine::Image* UiKit::Circle(engine::GameObject* o, engine::Color color, bool raycast) {
  return Shape(o, color, engine::Image::Shape::Circle, 0, raycast);
}

engine::Image* UiKit::Shape(engine::GameObject* o, engine::Color color, engine::Image::Shape shape, float parameter,
                            bool raycast) {
  auto* image = o->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetShape(shape, parameter);
  image->raycastTarget = raycast;
  return image;
}

void UiKit::Coin(engine::GameObject* o) {
  Circle(o, CoinRim());
  // The size delta equals the height only when o's vertical anchors meet, as on a box from the
  // centred placers; on a stretched one it is just the difference from the parent. The star is
  // drawn at half of it.
  const float size = Rt(o)->sizeDelta().y;
  engine::GameObject* face = Stretched("face", o);
  // Anchors as fractions keep the rim a tenth of the coin on each side: a coin 80 across has a
  // face 64 across.
  Rt(face)->SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
  Circle(face, CoinFace());
  Label("mark", face, "\u2605", size * 0.5f, CoinMark());
  engine::GameObject* shine = Stretched("shine", face);
  // These are fractions of the face, not of the whole coin.
  Rt(shine)->SetAnchors({0.18f, 0.56f}, {0.42f, 0.8f});
  Circle(shine, engine::Color::FromBytes(255, 246, 200, 150));
}

engine::TextGraphic* UiKit::Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                                  float size, engine::Color color, bool bold, engine::TextAnchor alignment) {
  return AddText(Stretched(name, parent), text, size, color, bold, alignment);
}

engine::TextGraphic* UiKit::AddText(engine::GameObject* o, const std::string& text, float size, engine::Color color,
                                    bool bold, engine::TextAnchor alignment) {
  return engine::TextGraphic::AddLabel(o, text, size, color, bold, alignment);
}

engine::TextGraphic* UiKit::Title(engine::GameObject* parent, const std::string& text, float size,
                                  engine::Color color) {
  // A dark rim and a soft drop shadow under the face, so light text reads on any picture. Both are
  // part of the text's own mesh: the title fades and moves as one.
  engine::TextGraphic* title = Label("titleText", parent, text, size, color);
  auto* rim = title->gameObject()->AddComponent<engine::Outline>();
  rim->effectColor = LeafDark();
  // Rounded to an even number of units, never below 2: size 120 gives 4, size 20 would give 0 and
  // is raised to 2.
  const float rimWidth = std::max(2.0f, std::round(size * 0.02f) * 2);
  rim->effectDistance = {rimWidth, rimWidth};
  auto* shadow = title->gameObject()->AddComponent<engine::Shadow>();
  shadow->effectColor = engine::Color(0.04f, 0.16f, 0.06f, 0.35f);
  // Negative y drops the shadow below the text, by 12 units at size 120.
  shadow->effectDistance = {0, -std::round(size * 0.05f) * 2};
  return title;
}

engine::Image* UiKit::Raise(engine::GameObject* box, engine::Color color, float radius, float depth) {
  // Negative insets reach outside the box. With depth 12 the shadow stands out 4 at each side and
  // 12 below, and starts 8 under the top edge; its radius grows by the same 4 so the corners
  // follow the face's.
  Fill(Stretched("shadow", box, -4, -depth, -4, depth - 4), Shadow(), radius + 4);
  return Fill(Stretched("face", box), color, radius, true);
}

engine::Button* UiKit::RaiseButton(engine::GameObject* box, engine::Color color, engine::Color lip, float radius) {
  const float lipDepth = 10;
  // Children are made from back to front: shadow, lip, face. The shadow reaches 22 below the box,
  // so 12 of it show under the lip.
  Fill(Stretched("shadow", box, -4, -lipDepth - 12, -4, 8), Shadow(), radius + 4);
  // Opposite insets move the lip down by its depth without changing its height.
  Fill(Stretched("lip", box, 0, -lipDepth, 0, lipDepth), lip, radius);
  engine::Image* face = Fill(Stretched("face", box), color, radius, true);
  // The gloss is a lighter band over the top of the face, drawn inside its rounded corners.
  engine::GameObject* gloss = engine::CreateUIObject("gloss", face->gameObject());
  Rt(gloss)->SetAnchors({0, 0.5f}, {1, 1});
  // Whole even units, so the band's slices fall on whole pixels at the default window size.
  const float inset = std::round(radius * 0.2f) * 2;
  // The offsets must be set before the fill, which limits its radius by the rect. With radius 40
  // the inset is 16 and the gloss asks for 28, but on a box 120 high the band is 52 high and at
  // scale 1 gets 26.
  Rt(gloss)->SetOffsetMin({inset, 0});
  Rt(gloss)->SetOffsetMax({-inset, -8});
  Fill(gloss, engine::Color(1, 1, 1, 0.16f), std::round(radius * 0.35f) * 2);
  return AddButton(box, face);
}

engine::Button* UiKit::AddButton(engine::GameObject* box, engine::Graphic* target) {
  auto* button = box->AddComponent<engine::Button>();
  // The target's raycast flag is left as it is, so a graphic painted with the default takes no
  // taps itself.
  button->targetGraphic = target;
  box->AddComponent<Tamsk::ButtonSound>()->soundId = kClickSound;
  return button;
}

engine::HorizontalLayoutGroup* UiKit::CentredRow(engine::GameObject* o, float spacing) {
  auto* row = o->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(spacing);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(false);
  // Expansion would share the spare width among the children and pull them apart. Without it,
  // children 100 and 60 wide with spacing 10 in a box of 400 leave 115 free on each side.
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  return row;
}

void UiKit::Arrange(engine::HorizontalOrVerticalLayoutGroup* group, float spacing, bool sizeChildren,
                    bool stretchChildren) {
  group->SetSpacing(spacing);
  group->SetChildControlWidth(sizeChildren);
  group->SetChildControlHeight(sizeChildren);
  group->SetChildForceExpandWidth(stretchChildren);
  group->SetChildForceExpandHeight(stretchChildren);
}

void UiKit::FixedWidth(engine::GameObject* o, float width) {
  // An element already there is reused, so a second call replaces the width.
  auto* element = o->GetComponent<engine::LayoutElement>();
  if (!element) element = o->AddComponent<engine::LayoutElement>();
  // Minimum and preferred width are the same, so a row short of space cannot squeeze the box below
  // it.
  element->SetMinWidth(width);
  element->SetPreferredWidth(width);
}

engine::GameObject* UiKit::VerticalScrollView(const std::string& name, engine::GameObject* parent, float left,
                                              float bottom, float right, float top) {
  engine::GameObject* view = Stretched(name, parent, left, bottom, right, top);
  // Clear, but a target: a drag that starts between two items still scrolls.
  Fill(view, engine::Color(1, 1, 1, 0), 0, true);
  view->AddComponent<engine::RectMask2D>();
  engine::GameObject* content = engine::CreateUIObject("content", view);
  engine::RectTransform* rt = Rt(content);
  rt->SetAnchors({0, 1}, {1, 1});
  // With the pivot on the top edge, content that grows extends downwards and its first item stays
  // in place.
  rt->SetPivot({0.5f, 1});
  // Zero width here means exactly the view's width, since the anchors span it; the height is only
  // a start value that the fitter replaces.
  rt->SetSizeDelta({0, 0});
  content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = rt;
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollRect::MovementType::Elastic;
  return content;
}

}  // namespace Vellum
