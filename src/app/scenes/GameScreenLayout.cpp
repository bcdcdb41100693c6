// Places the game's own elements on the game screen, top to bottom: under the room for the
// level's title, the boards, the strip, and the wheel with the badge and hint buttons on either side.
#include "app/scenes/GameScreenLayout.h"

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/widgets/Button.h"
#include "game/Board/BoardLayout.h"
#include "game/Counters/CountersLayout.h"
#include "game/Counters/ExtraWords.h"
#include "game/UI/UiKit.h"
#include "game/Wheel/LetterWheel.h"
#include "game/Wheel/SelectedLetters.h"
#include "game/Wheel/WheelLayout.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using Vellum::BuildExtraWordsCounter;
using Vellum::BuildLetterWheel;
using Vellum::BuildSelectedLetters;
using Vellum::BuildWordBoards;
using Vellum::UiKit;
using Vellum::WordBoards;

constexpr float kTitleHeight = 110;
constexpr float kBoardHeight = 800;
constexpr float kStripHeight = 120;
// The bottom 168 units are the banner's while the game screen shows it. The board keeps its full
// height (the level limits are chosen for it), so the wheel is drawn smaller to fit between the
// strip and the banner, and the badge and hint buttons with their price pills stay above it too.
constexpr float kBannerRoom = 168;
constexpr float kWheelScale = 0.78f;
constexpr float kWheelCentreFromBottom = kBannerRoom + 242;
constexpr float kSideButtonX = 400;
constexpr float kHintButtonSize = 150;
// Every hint button's glyph keeps this far inside its round face; a wide one ("ABC") is set
// smaller to stay inside.
constexpr float kHintIconInset = 22;
constexpr float kHintIconSize = 62;

const Color kCoinFace = Color::FromBytes(255, 213, 79);
// The discount pill is red like a sale tag, so a lower price catches the eye.
const Color kSale = UiKit::Red();

struct HintButtonParts {
  GameObject* box = nullptr;
  engine::Image* face = nullptr;
  GameObject* costHolder = nullptr;
  engine::TextGraphic* costText = nullptr;
  GameObject* costDiscountHolder = nullptr;
  engine::TextGraphic* oldCostText = nullptr;
  engine::TextGraphic* newCostText = nullptr;
};

void SmallCoin(GameObject* parent, float x) {
  UiKit::Circle(UiKit::Centred("coin", parent, x, 0, 38, 38), UiKit::CoinRim());
  UiKit::Circle(UiKit::Centred("coinFace", parent, x, 0, 30, 30), kCoinFace);
}

// A round raised button with a glyph, and under it the price pill with a coin; the discount pill
// takes the plain one's place while hints cost less.
HintButtonParts HintButton(GameObject* parent, const std::string& name, float x, float yFromBottom,
                           const std::string& glyph) {
  HintButtonParts parts;
  parts.box = UiKit::BottomCentred(name, parent, x, yFromBottom, kHintButtonSize, kHintButtonSize);
  engine::Button* button =
      UiKit::RaiseButton(parts.box, UiKit::Cream(), Color::FromBytes(216, 205, 180), kHintButtonSize / 2);
  parts.face = dynamic_cast<engine::Image*>(button->targetGraphic.Get());
  GameObject* iconArea = UiKit::Stretched("iconArea", parts.box, kHintIconInset, kHintIconInset, kHintIconInset,
                                         kHintIconInset);
  engine::TextGraphic* icon = UiKit::Label("icon", iconArea, glyph, kHintIconSize, UiKit::LeafDark());
  icon->bestFit = true;
  icon->minSize = kHintIconSize / 2;
  icon->maxSize = kHintIconSize;

  parts.costHolder = UiKit::Centred("costHolder", parts.box, 0, -kHintButtonSize / 2 - 8, 132, 56);
  UiKit::Fill(parts.costHolder, UiKit::Amber(), 28);
  SmallCoin(parts.costHolder, -40);
  GameObject* amount = UiKit::Stretched("costAmount", parts.costHolder, 44, 0, 10, 0);
  parts.costText = UiKit::Label("costText", amount, "", 38, Color::White());

  parts.costDiscountHolder = UiKit::Centred("costDiscountHolder", parts.box, 0, -kHintButtonSize / 2 - 8, 164, 56);
  UiKit::Fill(parts.costDiscountHolder, kSale, 28);
  SmallCoin(parts.costDiscountHolder, -56);
  GameObject* oldAmount = UiKit::Centred("oldCost", parts.costDiscountHolder, -4, 0, 52, 56);
  parts.oldCostText = UiKit::Label("oldCostText", oldAmount, "", 28, Color(1, 1, 1, 0.75f), false);
  UiKit::Fill(UiKit::Centred("strike", oldAmount, 0, 0, 44, 4), Color(1, 1, 1, 0.85f));
  GameObject* newAmount = UiKit::Centred("newCost", parts.costDiscountHolder, 46, 0, 60, 56);
  parts.newCostText = UiKit::Label("newCostText", newAmount, "", 38, Color::White());
  parts.costDiscountHolder->SetActive(false);
  return parts;
}

// Says what the targeted hint waits for, in the strip's place (the strip is empty while no
// finger is on the wheel, which is when a cell can be tapped).
GameObject* HintSelectOverlay(GameObject* screen, float top) {
  GameObject* overlay = UiKit::TopCentred("hintSelectOverlay", screen, 0, top + 14, 720, 92);
  // Children draw over their parent: the shadow first, then the face.
  UiKit::Fill(UiKit::Stretched("shadow", overlay, -2, -8, -2, 4), UiKit::Shadow(), 48);
  GameObject* face = UiKit::Stretched("face", overlay);
  UiKit::Fill(face, UiKit::Amber(), 46);
  UiKit::Label("hintSelectText", face, "Tap a cell to reveal its letter", 42, Color::White());
  overlay->SetActive(false);
  return overlay;
}

}  // namespace

GameScreenParts BuildGameScreenContent(GameObject* screen, float topBarHeight) {
  GameScreenParts parts;
  // The level's title above the boards is the top bar's, which fades in with this screen.
  GameObject* boardArea =
      UiKit::TopCentred("boardArea", screen, 0, topBarHeight + kTitleHeight + 10, 1040, kBoardHeight);
  WordBoards boards = BuildWordBoards(boardArea);
  parts.wordBoardGrid = boards.wordBoardGrid;
  parts.wordBoardList = boards.wordBoardList;

  const float stripTop = topBarHeight + kTitleHeight + kBoardHeight + 20;
  GameObject* stripSlot = UiKit::TopCentred("stripArea", screen, 0, stripTop, 1000, kStripHeight);
  parts.selectedLetters = BuildSelectedLetters(stripSlot)->GetComponent<Vellum::SelectedLetters>();
  parts.hintSelectOverlay = HintSelectOverlay(screen, stripTop);

  GameObject* wheelSlot = UiKit::BottomCentred("wheelSlot", screen, 0, kWheelCentreFromBottom, 0, 0);
  UiKit::Rt(wheelSlot)->SetLocalScale({kWheelScale, kWheelScale});
  GameObject* wheelArea = BuildLetterWheel(wheelSlot);
  parts.letterWheel = wheelArea->GetComponentInChildren<Vellum::LetterWheel>(true);

  // Bonus words and the targeted hint on the left, the two letter hints on the right.
  GameObject* badgeSlot = UiKit::BottomCentred("extraWordsSlot", screen, -kSideButtonX, kBannerRoom + 372, 0, 0);
  parts.extraWords = BuildExtraWordsCounter(badgeSlot)->GetComponent<Vellum::ExtraWords>();
  const HintButtonParts hints[3] = {HintButton(screen, "ShowHint", kSideButtonX, kBannerRoom + 317, "A"),
                                    HintButton(screen, "ShowMultiHint", kSideButtonX, kBannerRoom + 82, "ABC"),
                                    HintButton(screen, "TogglePlayerSelectingHint", -kSideButtonX, kBannerRoom + 82, "\u25ce")};
  parts.showHintButton = hints[0].box;
  parts.showMultiHintButton = hints[1].box;
  parts.togglePlayerSelectingHintButton = hints[2].box;
  parts.hintSelectIcon = hints[2].face;
  for (int i = 0; i < 3; ++i) {
    parts.costHolders[i] = hints[i].costHolder;
    parts.hintCostTexts[i] = hints[i].costText;
    parts.costDiscountHolders[i] = hints[i].costDiscountHolder;
    parts.oldCostTexts[i] = hints[i].oldCostText;
    parts.newCostTexts[i] = hints[i].newCostText;
  }
  return parts;
}

}  // namespace app
