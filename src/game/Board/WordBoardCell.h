// One letter cell of a board: blank until its word is found (letter on the pack colour) or a hint
// reveals its letter (letter only), optionally carrying a coin that is paid when it is revealed.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/Utilities/UIMonoBehaviour.h"

namespace Vellum {

class WordBoardCell : public UIMonoBehaviour {
  ENGINE_COMPONENT(WordBoardCell)
 public:
  enum class State { Blank = 0, Hint = 1, Found = 2 };

  WordBoardCell() = default;

  engine::Ref<engine::TextGraphic> letterText;
  // Shown only for found cells; coloured with the pack colour by the board.
  engine::Ref<engine::Image> letterBackground;
  // Shown while the cell carries an unpaid coin; a paid coin starts its flight from its rect.
  engine::Ref<engine::GameObject> coinObject;
  engine::Color normalTextColor = engine::Color::White();  // blank and hinted letters
  engine::Color foundTextColor = engine::Color::White();

  // What the cell reports when tapped: grid row and column, or word and letter on a list board.
  int Row = 0;
  int Col = 0;
  bool HasCoin = false;
  State CurrentState = State::Blank;

  // Raised with (Row, Col) by a tap. A copy starts without listeners.
  engine::Event<int, int> OnCellClicked;

  // Bound to the cell's button in the template.
  void OnClick();

  // Applies the look of a state at once: background only when found, letter invisible while
  // blank, coin hidden once the letter shows.
  void SetState(State state);
};

}  // namespace Vellum
