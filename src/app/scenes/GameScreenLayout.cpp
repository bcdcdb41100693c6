// Places the game's own elements on the game screen, top to bottom: title, boards, strip, wheel
// with the badge and hint buttons on either side.
#include "app/scenes/GameScreenLayout.h"

#include "app/scenes/BoardLayout.h"
#include "app/scenes/CountersLayout.h"
#include "app/scenes/UiKit.h"
#include "app/scenes/WheelLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/Game/ExtraWords.h"
#include "game/Game/LetterWheel.h"
#include "game/Game/SelectedLetters.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;

constexpr float kTitleHeight = 110;
constexpr float kBoardHeight = 800;
constexpr float kWheelCentreFromBottom = 380;
constexpr float kSideButtonX = 400;
constexpr float kHintButtonSize = 150;

// A round raised button with a glyph, and a price pill with a coin under it.
GameObject* HintButton(GameObject* parent, const std::string& name, float x, float yFromBottom, const std::string& glyph,
                       engine::TextGraphic** costText) {
  GameObject* box = UiKit::BottomCentred(name, parent, x, yFromBottom, kHintButtonSize, kHintButtonSize);
  UiKit::RaiseButton(box, UiKit::Cream(), Color::FromBytes(216, 205, 180), kHintButtonSize / 2);
  UiKit::Label(box, "icon", glyph, 62, UiKit::LeafDark());
  GameObject* price = UiKit::Centred("costHolder", box, 0, -kHintButtonSize / 2 - 8, 132, 56);
  UiKit::Fill(price, UiKit::Amber(), 28);
  GameObject* coin = UiKit::Centred("coin", price, -40, 0, 36, 36);
  UiKit::Circle(coin, Color::FromBytes(255, 213, 79));
  GameObject* amount = UiKit::Stretched("costText", price, 44, 0, 10, 0);
  *costText = UiKit::Label(amount, "costText", "", 38, Color::White());
  return box;
}

}  // namespace

GameScreenParts BuildGameScreenContent(GameObject* screen, float topBarHeight) {
  GameScreenParts parts;
  GameObject* title = UiKit::TopCentred("gameLevel", screen, 0, topBarHeight + 4, 1000, kTitleHeight);
  parts.levelText = UiKit::Title(title, "", 76, Color::White());

  GameObject* boardArea =
      UiKit::TopCentred("boardArea", screen, 0, topBarHeight + kTitleHeight + 10, 1040, kBoardHeight);
  WordBoards boards = BuildWordBoards(boardArea);
  parts.wordBoardGrid = boards.wordBoardGrid;
  parts.wordBoardList = boards.wordBoardList;

  GameObject* stripSlot =
      UiKit::TopCentred("stripArea", screen, 0, topBarHeight + kTitleHeight + kBoardHeight + 20, 1000, 120);
  parts.selectedLetters = BuildSelectedLetters(stripSlot)->GetComponent<Vellum::SelectedLetters>();

  GameObject* wheelSlot = UiKit::BottomCentred("wheelSlot", screen, 0, kWheelCentreFromBottom, 0, 0);
  GameObject* wheelArea = BuildLetterWheel(wheelSlot);
  parts.letterWheel = wheelArea->GetComponentInChildren<Vellum::LetterWheel>(true);

  // Bonus words and the targeted hint on the left, the two letter hints on the right.
  GameObject* badgeSlot = UiKit::BottomCentred("extraWordsSlot", screen, -kSideButtonX, 520, 0, 0);
  parts.extraWords = BuildExtraWordsCounter(badgeSlot)->GetComponent<Vellum::ExtraWords>();
  parts.togglePlayerSelectingHintButton =
      HintButton(screen, "TogglePlayerSelectingHint", -kSideButtonX, 110, "\u25ce", &parts.hintCostTexts[2]);
  parts.showHintButton = HintButton(screen, "ShowHint", kSideButtonX, 440, "A", &parts.hintCostTexts[0]);
  parts.showMultiHintButton = HintButton(screen, "ShowMultiHint", kSideButtonX, 110, "ABC", &parts.hintCostTexts[1]);
  return parts;
}

}  // namespace app
