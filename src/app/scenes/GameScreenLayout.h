// The game screen: level title, the two word boards, the selected-letters strip, the letter wheel,
// the bonus-word badge and the three hint buttons with their prices.
#pragma once

#include <string>

namespace engine {
class GameObject;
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
  engine::TextGraphic* levelText = nullptr;  // "gameLevel"
  Vellum::WordBoardGrid* wordBoardGrid = nullptr;
  Vellum::WordBoardList* wordBoardList = nullptr;
  Vellum::SelectedLetters* selectedLetters = nullptr;
  Vellum::LetterWheel* letterWheel = nullptr;
  Vellum::ExtraWords* extraWords = nullptr;
  // Buttons named after the operations they run; the controller binds them.
  engine::GameObject* showHintButton = nullptr;                   // "ShowHint"
  engine::GameObject* showMultiHintButton = nullptr;              // "ShowMultiHint"
  engine::GameObject* togglePlayerSelectingHintButton = nullptr;  // "TogglePlayerSelectingHint"
  // The price labels under the hint buttons, in that order.
  engine::TextGraphic* hintCostTexts[3] = {nullptr, nullptr, nullptr};
};

GameScreenParts BuildGameScreenContent(engine::GameObject* screen, float topBarHeight);

}  // namespace app
