// The game screen: the two word boards, the selected-letters strip, the letter wheel,
// the bonus-word badge and the three hint buttons with their prices.
#pragma once

#include <string>

namespace engine {
class GameObject;
class Image;
class TextGraphic;
}  // namespace engine

namespace Vellum {
class WordBoardGrid;
class WordBoardList;
class LetterWheel;
class SelectedLetters;
class ExtraWords;
}  // namespace Vellum

namespace app {

struct GameScreenParts {
  Vellum::WordBoardGrid* wordBoardGrid = nullptr;
  Vellum::WordBoardList* wordBoardList = nullptr;
  Vellum::SelectedLetters* selectedLetters = nullptr;
  Vellum::LetterWheel* letterWheel = nullptr;
  Vellum::ExtraWords* extraWords = nullptr;
  // Buttons named after the operations they run; the controller binds them.
  engine::GameObject* showHintButton = nullptr;                   // "ShowHint"
  engine::GameObject* showMultiHintButton = nullptr;              // "ShowMultiHint"
  engine::GameObject* togglePlayerSelectingHintButton = nullptr;  // "TogglePlayerSelectingHint"
  // Under each hint button, in that order: the plain price pill "costHolder" with its text, and
  // the inactive discount pill "costDiscountHolder" with the struck-out old and the new price.
  engine::GameObject* costHolders[3] = {nullptr, nullptr, nullptr};
  engine::TextGraphic* hintCostTexts[3] = {nullptr, nullptr, nullptr};
  engine::GameObject* costDiscountHolders[3] = {nullptr, nullptr, nullptr};
  engine::TextGraphic* oldCostTexts[3] = {nullptr, nullptr, nullptr};
  engine::TextGraphic* newCostTexts[3] = {nullptr, nullptr, nullptr};
  // The targeted hint's cue while the player picks a cell: the button's face takes the active
  // colour and the inactive "hintSelectOverlay" banner over the strip says what to do.
  engine::Image* hintSelectIcon = nullptr;
  engine::GameObject* hintSelectOverlay = nullptr;
};

GameScreenParts BuildGameScreenContent(engine::GameObject* screen, float topBarHeight);

}  // namespace app
