// Layout of the demo screen, in the 1080x1920 reference units.
#include "app/DemoScene.h"

#include <string>

#include "app/DemoController.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextGraphic.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Lays out the demo screen in code and connects it to its controller. Register gives the engine
// the scene's name with Build, and Build creates the canvas, the title, the button and a scrolling
// list of rows. Small helpers place a box, add a centred label or add a coloured background. The
// controller sits on the canvas and ties the parts together: it holds the title label, and the
// button and the rows call it when pressed. Rt gives null for an object without a RectTransform,
// and its callers do not test for that.
RectTransform* Rt(GameObject* o) { return dynamic_cast<RectTransform*>(o->transform()); }

// A box hanging from the parent's top edge, centred horizontally, top at y below the edge.
GameObject* TopCentred(const std::string& name, GameObject* parent, float y, float w, float h) {
  GameObject* o = engine::CreateUIObject(name, parent);
  RectTransform* rt = Rt(o);
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  rt->SetPivot({0.5f, 1});
  // Anchor and pivot are both the top centre and y grows upwards, so a distance below the edge is
  // negative: the title's 110 becomes -110.
  rt->SetAnchoredPosition({0, -y});
  rt->SetSizeDelta({w, h});
  return o;
}

engine::TextGraphic* Label(GameObject* parent, const std::string& text, float size, Color color) {
  GameObject* o = engine::CreateUIObject("label", parent);
  Rt(o)->Stretch();
  auto* t = o->AddComponent<engine::TextGraphic>();
  t->text = text;
  t->fontSize = size;
  t->alignment = engine::TextAnchor::MiddleCenter;
  t->SetColor(color);
  t->raycastTarget = false;  // the label never hides its button from the finger
  return t;
}

engine::Image* Fill(GameObject* o, Color color, float cornerRadius = 0) {
  auto* image = o->AddComponent<engine::Image>();
  image->SetColor(color);
  // A radius of 0 leaves the image its default shape.
  if (cornerRadius > 0) image->SetShape(engine::Image::Shape::RoundedRect, cornerRadius);
  return image;
}

}  // namespace

void DemoScene::Register() { engine::Engine::RegisterScene(Name, &DemoScene::Build); }

void DemoScene::Build(engine::Scene&) {
  GameObject* canvas = engine::CreateCanvas("Canvas");
  auto* controller = canvas->AddComponent<DemoController>();

  GameObject* background = engine::CreateUIObject("background", canvas);
  Rt(background)->Stretch();
  Fill(background, Color::FromBytes(28, 38, 64));

  GameObject* titleBox = TopCentred("title", canvas, 110, 960, 170);
  controller->title.Reset(Label(titleBox, "Word Wheel", 96, Color::White()));

  // The title box ends 110 + 170 = 280 units down, which leaves 50 above the button.
  GameObject* buttonObject = TopCentred("demoButton", canvas, 330, 560, 150);
  Fill(buttonObject, Color::FromBytes(245, 158, 52), 40);
  auto* button = buttonObject->AddComponent<engine::Button>();
  button->onClick.AddPersistent(controller, &DemoController::OnDemoButtonClicked);
  Label(buttonObject, "Press me", 60, Color::FromBytes(40, 30, 20));

  // The list fills the rest of the screen below the button, whatever the window's shape.
  GameObject* viewport = engine::CreateUIObject("demoList", canvas);
  // The button ends at 330 + 150 = 480, so the inset of 560 leaves 80 units between it and the
  // list.
  Rt(viewport)->Stretch(90, 90, 90, 560);
  Fill(viewport, Color::FromBytes(44, 56, 88), 24);
  viewport->AddComponent<engine::RectMask2D>();
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;

  constexpr int kRows = 30;
  constexpr float kRowHeight = 110, kRowGap = 14;
  GameObject* content = engine::CreateUIObject("content", viewport);
  RectTransform* contentRect = Rt(content);
  // Anchored along the viewport's whole top edge, so the width delta of 0 below means the
  // viewport's own width.
  contentRect->SetAnchors({0, 1}, {1, 1});
  contentRect->SetPivot({0.5f, 1});
  contentRect->SetAnchoredPosition({0, 0});
  // One gap above each row and one after the last: 30 * (110 + 14) + 14 = 3734 units. A new row
  // count or height carries through from the constants.
  contentRect->SetSizeDelta({0, kRows * (kRowHeight + kRowGap) + kRowGap});
  scroll->content.Reset(contentRect);

  for (int i = 0; i < kRows; ++i) {
    GameObject* row = engine::CreateUIObject("row" + std::to_string(i + 1), content);
    RectTransform* rt = Rt(row);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    // The width is relative to the content: 28 units less, which the centred pivot splits into 14
    // on either side.
    rt->SetSizeDelta({-2 * kRowGap, kRowHeight});
    // The first row starts at -14, the second at -138 and the last at -3610. That one ends 3720
    // units down, one gap short of the content's end.
    rt->SetAnchoredPosition({0, -(kRowGap + i * (kRowHeight + kRowGap))});
    Fill(row, i % 2 ? Color::FromBytes(86, 120, 190) : Color::FromBytes(70, 100, 168), 18);
    auto* rowButton = row->AddComponent<engine::Button>();
    // The listener keeps its own reference and tests it when pressed, so an empty one makes the
    // press do nothing. The index is captured by value, since the loop goes on changing i.
    engine::Ref<DemoController> target(controller);
    rowButton->onClick.AddListener([target, i] {
      if (target) target->OnRowClicked(i + 1);
    });
    Label(row, "Row " + std::to_string(i + 1), 52, Color::White());
  }
}

}  // namespace app
