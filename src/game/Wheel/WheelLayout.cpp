// Layout and looks of the wheel and the strip: a translucent disc with white letter tiles that
// turn the pack's colour when selected, a round-capped line in the pack's colour, and a pill of
// the pack's colour for the letters being dragged.
#include "game/Wheel/WheelLayout.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/UI/UiKit.h"
#include "game/Wheel/LetterUI.h"
#include "game/Wheel/LetterWheel.h"
#include "game/Wheel/SelectedLetters.h"
#include "game/Wheel/UILine.h"

namespace Vellum {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::TextGraphic;
using engine::Vector2;

const Color kInk = Color::FromBytes(43, 45, 66);          // letters on white tiles
const Color kShadow = Color::FromBytes(10, 16, 30, 60);   // soft drop shadows
const Color kDisc = Color::FromBytes(255, 255, 255, 56);  // the wheel's translucent disc
const Color kDiscRim = Color::FromBytes(255, 255, 255, 90);

constexpr float kAreaSize = 600;
constexpr float kDiscSize = 580;
constexpr float kTileSize = 150;
constexpr float kScrambleSize = 116;


// A box of the given size centred on the parent's centre, offset by (x, y).
GameObject* Centred(const std::string& name, GameObject* parent, float w, float h, float x = 0, float y = 0) {
  GameObject* o = engine::CreateUIObject(name, parent);
  RectTransform* rt = UiKit::Rt(o);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({w, h});
  rt->SetAnchoredPosition({x, y});
  return o;
}

Image* Shape(GameObject* o, Image::Shape shape, Color color, float parameter = 0, bool raycast = false) {
  auto* image = o->AddComponent<Image>();
  image->SetShape(shape, parameter);
  image->SetColor(color);
  image->raycastTarget = raycast;
  return image;
}

// The tile template: a white disc on a soft shadow, the selection disc over it, and the letter.
Vellum::LetterUI* BuildLetterTemplate(GameObject* wheel) {
  GameObject* tile = Centred("letterUIPrefab", wheel, kTileSize, kTileSize);
  auto* letterUI = tile->AddComponent<Vellum::LetterUI>();

  Shape(Centred("tileShadow", tile, kTileSize + 6, kTileSize + 6, 0, -7), Image::Shape::Circle, kShadow);
  Shape(Centred("tileBackground", tile, kTileSize, kTileSize), Image::Shape::Circle, Color::White());
  GameObject* indicator = Centred("selectedIndicator", tile, kTileSize, kTileSize);
  letterUI->selectedIndicator.Reset(Shape(indicator, Image::Shape::Circle, Color::White()));
  indicator->SetActive(false);

  GameObject* letter = Centred("letterText", tile, kTileSize, kTileSize, 0, 2);
  letterUI->letterText.Reset(UiKit::AddText(letter, "A", 84, kInk));

  // The template only serves as the pool's original.
  tile->SetActive(false);
  return letterUI;
}

}  // namespace

GameObject* BuildLetterWheel(GameObject* parent) {
  GameObject* area = Centred("wheelArea", parent, kAreaSize, kAreaSize);

  GameObject* wheelObject = Centred("letterWheel", area, 400, 400);
  auto* wheel = wheelObject->AddComponent<Vellum::LetterWheel>();

  // The disc is the wheel's own hit area, so a press anywhere on it starts a selection. Its size
  // stays the same whatever size the level gives the wheel's rect.
  Shape(Centred("wheelShadow", wheelObject, kDiscSize + 8, kDiscSize + 8, 0, -10), Image::Shape::Circle, kShadow);
  Shape(Centred("wheelDisc", wheelObject, kDiscSize, kDiscSize), Image::Shape::Circle, kDisc, 0, true);
  Shape(Centred("wheelRim", wheelObject, kDiscSize, kDiscSize), Image::Shape::Ring, kDiscRim, 0.025f);

  // In the middle of the disc, under the line and the tiles. The press is the button's own (it is
  // the nearest press handler), so it never starts a selection; sliding off it cancels the click.
  GameObject* scramble = Centred("Scramble", wheelObject, kScrambleSize, kScrambleSize);
  Shape(Centred("scrambleShadow", scramble, kScrambleSize, kScrambleSize, 0, -5), Image::Shape::Circle, kShadow);
  Image* face = Shape(Centred("scrambleFace", scramble, kScrambleSize, kScrambleSize), Image::Shape::Circle,
                      Color::FromBytes(255, 255, 255, 235), 0, true);
  UiKit::AddText(Centred("scrambleIcon", scramble, kScrambleSize, kScrambleSize, 0, 3), "\u21C4", 64, kInk);
  auto* button = scramble->AddComponent<engine::Button>();
  button->targetGraphic.Reset(face);
  button->onClick.AddPersistent(wheel, &Vellum::LetterWheel::Scramble);

  // Its frame must be the wheel's: same centre, no offset, so tile positions are line points.
  auto* line = Centred("uiLine", wheelObject, 400, 400)->AddComponent<Vellum::UILine>();
  line->thickness = 15;
  line->lineRoundness = 10;
  line->cubicSpline = false;
  line->cubicSplinePoints = 0;
  line->raycastTarget = false;

  wheel->uiLine.Reset(line);
  wheel->letterUIPrefab.Reset(BuildLetterTemplate(wheelObject));
  wheel->selectThreshold = 62;
  wheel->lineFollowsFinger = true;
  wheel->normalTextColor = kInk;
  wheel->selectedTextColor = Color::White();
  // Fewer letters stand on a smaller circle as bigger tiles; every count keeps a clear gap
  // between neighbours and room for the scramble button in the middle.
  wheel->scaleInfos = {{3, 1.15f, 320}, {4, 1.1f, 350}, {5, 1.0f, 376}, {6, 0.93f, 390},
                       {7, 0.85f, 400}, {8, 0.77f, 404}};

  return area;
}

GameObject* BuildSelectedLetters(GameObject* parent) {
  GameObject* strip = Centred("selectedLetters", parent, 1000, 120);
  auto* selected = strip->AddComponent<Vellum::SelectedLetters>();

  GameObject* container = Centred("container", strip, 1000, 120);
  auto* group = container->AddComponent<engine::CanvasGroup>();
  group->alpha = 0;  // nothing shows until the first letter is selected
  group->blocksRaycasts = false;

  // The pill grows with the letters: its layout sizes it to the text plus padding.
  GameObject* pill = Centred("backgroundImage", container, 120, 100);
  Image* background = Shape(pill, Image::Shape::RoundedRect, Color::White(), 44);
  auto* layout = pill->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetPadding({46, 46, 8, 8});
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  auto* fitter = pill->AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);

  GameObject* text = Centred("selectedLettersText", pill, 100, 84);
  TextGraphic* letters = UiKit::AddText(text, "", 70, Color::White());

  selected->container.Reset(container);
  selected->backgroundImage.Reset(background);
  selected->selectedLettersText.Reset(letters);
  return strip;
}

}  // namespace Vellum
