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

// The fourth byte is alpha: at 200 of 255 the pill lets about a fifth of what lies behind it show
// through.
const Color kPill = Color::FromBytes(22, 28, 48, 200);
const Color kShadow = Color::FromBytes(0, 0, 0, 70);
const Color kBadgeRim = Color::FromBytes(176, 156, 255);
const Color kBubble = Color::FromBytes(255, 120, 72);

}  // namespace

GameObject* BuildCoinCounter(GameObject* parent) {
  // The flight canvas: above the screens and popups, so coins fly over whatever shows them.
  GameObject* root = engine::CreateCanvas("CoinController", 100);
  auto* coins = root->AddComponent<Vellum::CoinController>();
  // With these timings a reward of five coins launches the last one at 0.4 s and lands it at 0.9
  // s.
  coins->animationDuration = 0.5f;
  coins->delayBetweenCoins = 0.1f;

  GameObject* container = engine::CreateUIObject("animationContainer", root);
  // Fills the whole canvas, because the controller works out each coin's target in this rect's
  // space.
  UiKit::Rt(container)->Stretch();
  coins->animationContainer.Reset(UiKit::Rt(container));

  GameObject* coinPrefab = UiKit::Centred("coinPrefab", root, 0, 0, 92, 92);
  UiKit::Coin(coinPrefab);
  // The template itself must not show. Each flight sizes its coin from the source rect, so 92 x 92
  // is not the size a coin starts at.
  coinPrefab->SetActive(false);
  coins->coinPrefab.Reset(UiKit::Rt(coinPrefab));

  engine::TextGraphic* amount = nullptr;
  GameObject* pill = BuildCoinPill(parent, &amount);
  // Looked up by name, so this string has to match the icon's name in BuildCoinPill.
  coins->animateTo.Reset(UiKit::Rt(pill->FindDescendant("animateTo")));
  coins->coinsText.Reset(amount);
  return pill;
}

GameObject* BuildCoinPill(GameObject* parent, engine::TextGraphic** amountText) {
  // Children draw over their parent, so the shadow and the pill are both children, shadow first.
  GameObject* pill = UiKit::Centred("coinCounter", parent, 0, 0, 300, 104);
  // A radius of 52, half the height of 104, rounds both ends into half circles.
  UiKit::Shape(UiKit::Centred("shadow", pill, 0, -6, 300, 104), kShadow, Image::Shape::RoundedRect, 52);
  UiKit::Shape(UiKit::Centred("background", pill, 0, 0, 300, 104), kPill, Image::Shape::RoundedRect, 52);
  // The icon spans x -144 to -52, 6 units inside the pill's edge at the left, top and bottom. Its
  // size is also the size flying coins end at.
  GameObject* icon = UiKit::Centred("animateTo", pill, -98, 0, 92, 92);
  UiKit::Coin(icon);
  GameObject* amount = UiKit::Centred("coinsText", pill, 42, 0, 196, 92);
  engine::TextGraphic* text = UiKit::AddText(amount, "0", 56, Color::White());
  // A caller that has no use for the text may pass null.
  if (amountText) *amountText = text;
  return pill;
}

GameObject* BuildExtraWordsCounter(GameObject* parent) {
  // Everything hangs under this one object because the shake moves its rect, and the star and
  // bubble have to move with it.
  GameObject* badge = UiKit::Centred("extraWords", parent, 0, 0, 150, 150);
  auto* counter = badge->AddComponent<Vellum::ExtraWords>();
  // The badge's own image is the button's hit area; it is clear, the children draw the badge.
  auto* hitArea = badge->AddComponent<Image>();
  hitArea->SetColor(Color::Clear());
  hitArea->SetShape(Image::Shape::Circle);
  UiKit::Shape(UiKit::Centred("shadow", badge, 0, -8, 150, 150), kShadow, Image::Shape::Circle);
  UiKit::Shape(UiKit::Centred("rim", badge, 0, 0, 150, 150), kBadgeRim, Image::Shape::Circle);
  // 126 inside 150 leaves a 12-unit ring of the rim visible all round.
  GameObject* inner = UiKit::Centred("inner", badge, 0, 0, 126, 126);
  UiKit::Shape(inner, UiKit::Violet(), Image::Shape::Circle);
  GameObject* star = UiKit::Centred("star", badge, 0, 4, 126, 126);
  UiKit::AddText(star, "\u2605", 84, Color::White());

  auto* button = badge->AddComponent<engine::Button>();
  button->onClick.AddPersistent(counter, &Vellum::ExtraWords::Shake);

  // The bubble reaches from 18 to 82 on both axes, 7 units past the badge's edge at 75. Added
  // last, it draws over the star.
  GameObject* bubble = UiKit::Centred("countBubble", badge, 50, 50, 64, 64);
  UiKit::Shape(UiKit::Centred("shadow", bubble, 0, -4, 64, 64), kShadow, Image::Shape::Circle);
  UiKit::Shape(UiKit::Centred("face", bubble, 0, 0, 64, 64), kBubble, Image::Shape::Circle);
  GameObject* count = engine::CreateUIObject("extraWordsText", bubble);
  UiKit::Rt(count)->Stretch();
  counter->extraWordsText.Reset(UiKit::AddText(count, "0", 36, Color::White()));
  return badge;
}

}  // namespace Vellum
