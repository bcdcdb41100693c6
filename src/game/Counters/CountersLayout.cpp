// Layout of the coin pill, the coin flight and the bonus-word badge, in 1080x1920 reference units.
#include "game/Counters/CountersLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/widgets/Button.h"
#include "game/Counters/CoinController.h"
#include "game/Counters/ExtraWords.h"
#include "game/UI/UiKit.h"

namespace Vellum {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;

const Color kPill = Color::FromBytes(22, 28, 48, 200);
const Color kShadow = Color::FromBytes(0, 0, 0, 70);
const Color kCoinRim = Color::FromBytes(214, 140, 18);
const Color kCoinFace = Color::FromBytes(255, 203, 60);
const Color kCoinMark = Color::FromBytes(222, 150, 24);
const Color kShine = Color::FromBytes(255, 246, 200, 150);
const Color kBadge = Color::FromBytes(124, 92, 240);
const Color kBadgeRim = Color::FromBytes(176, 156, 255);
const Color kBubble = Color::FromBytes(255, 120, 72);


// A box of the given size whose centre sits at (x, y) from the parent's centre.
GameObject* Centred(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
  GameObject* o = engine::CreateUIObject(name, parent);
  RectTransform* rt = UiKit::Rt(o);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition({x, y});
  rt->SetSizeDelta({w, h});
  return o;
}

// Decoration never takes a touch away from what lies under it.
Image* Paint(GameObject* o, Color color, Image::Shape shape = Image::Shape::None, float parameter = 0) {
  auto* image = o->AddComponent<Image>();
  image->SetColor(color);
  image->raycastTarget = false;
  if (shape != Image::Shape::None) image->SetShape(shape, parameter);
  return image;
}

// A gold coin filling o: rim, face, an embossed star and a shine at the top left.
void PaintCoin(GameObject* o) {
  Paint(o, kCoinRim, Image::Shape::Circle);
  const Vector2 size = UiKit::Rt(o)->sizeDelta();
  GameObject* face = Centred("face", o, 0, 0, size.x * 0.8f, size.y * 0.8f);
  UiKit::Rt(face)->SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
  UiKit::Rt(face)->SetSizeDelta({0, 0});
  Paint(face, kCoinFace, Image::Shape::Circle);
  GameObject* mark = engine::CreateUIObject("mark", face);
  UiKit::Rt(mark)->Stretch();
  UiKit::AddText(mark, "\u2605", size.y * 0.5f, kCoinMark)->bestFit = false;
  GameObject* shine = engine::CreateUIObject("shine", face);
  UiKit::Rt(shine)->SetAnchors({0.18f, 0.56f}, {0.42f, 0.8f});
  UiKit::Rt(shine)->SetSizeDelta({0, 0});
  Paint(shine, kShine, Image::Shape::Circle);
}

}  // namespace

GameObject* BuildCoinCounter(GameObject* parent) {
  // The flight canvas: above the screens and popups, so coins fly over whatever shows them.
  GameObject* root = engine::CreateCanvas("CoinController", 100);
  auto* coins = root->AddComponent<Vellum::CoinController>();
  coins->animationDuration = 0.5f;
  coins->delayBetweenCoins = 0.1f;

  GameObject* container = engine::CreateUIObject("animationContainer", root);
  UiKit::Rt(container)->Stretch();
  coins->animationContainer.Reset(UiKit::Rt(container));

  GameObject* coinPrefab = Centred("coinPrefab", root, 0, 0, 92, 92);
  PaintCoin(coinPrefab);
  coinPrefab->SetActive(false);
  coins->coinPrefab.Reset(UiKit::Rt(coinPrefab));

  // Children draw over their parent, so the shadow and the pill are both children, shadow first.
  GameObject* pill = Centred("coinCounter", parent, 0, 0, 300, 104);
  Paint(Centred("shadow", pill, 0, -6, 300, 104), kShadow, Image::Shape::RoundedRect, 52);
  Paint(Centred("background", pill, 0, 0, 300, 104), kPill, Image::Shape::RoundedRect, 52);
  GameObject* icon = Centred("animateTo", pill, -98, 0, 92, 92);
  PaintCoin(icon);
  coins->animateTo.Reset(UiKit::Rt(icon));

  GameObject* amount = Centred("coinsText", pill, 42, 0, 196, 92);
  coins->coinsText.Reset(UiKit::AddText(amount, "0", 56, Color::White()));
  return pill;
}

GameObject* BuildExtraWordsCounter(GameObject* parent) {
  GameObject* badge = Centred("extraWords", parent, 0, 0, 150, 150);
  auto* counter = badge->AddComponent<Vellum::ExtraWords>();
  // The badge's own image is the button's hit area; it is clear, the children draw the badge.
  auto* hitArea = badge->AddComponent<Image>();
  hitArea->SetColor(Color::Clear());
  hitArea->SetShape(Image::Shape::Circle);
  Paint(Centred("shadow", badge, 0, -8, 150, 150), kShadow, Image::Shape::Circle);
  Paint(Centred("rim", badge, 0, 0, 150, 150), kBadgeRim, Image::Shape::Circle);
  GameObject* inner = Centred("inner", badge, 0, 0, 126, 126);
  Paint(inner, kBadge, Image::Shape::Circle);
  GameObject* star = Centred("star", badge, 0, 4, 126, 126);
  UiKit::AddText(star, "\u2605", 84, Color::White());

  auto* button = badge->AddComponent<engine::Button>();
  button->onClick.AddPersistent(counter, &Vellum::ExtraWords::Shake);

  GameObject* bubble = Centred("countBubble", badge, 50, 50, 64, 64);
  Paint(Centred("shadow", bubble, 0, -4, 64, 64), kShadow, Image::Shape::Circle);
  Paint(Centred("face", bubble, 0, 0, 64, 64), kBubble, Image::Shape::Circle);
  GameObject* count = engine::CreateUIObject("extraWordsText", bubble);
  UiKit::Rt(count)->Stretch();
  counter->extraWordsText.Reset(UiKit::AddText(count, "0", 36, Color::White()));
  return badge;
}

}  // namespace Vellum
