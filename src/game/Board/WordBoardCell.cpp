// A board cell's look per state and its tap.
#include "game/Board/WordBoardCell.h"

namespace Vellum {

void WordBoardCell::OnClick() {
  if (!OnCellClicked.Empty()) OnCellClicked.Invoke(Row, Col);
}

void WordBoardCell::SetState(State state) {
  CurrentState = state;
  // The background is switched as a graphic, not as an object, so its colour tween keeps running
  // and a template that puts it on the cell's own object still works.
  if (letterBackground) letterBackground->SetEnabled(state == State::Found);
  if (letterText) {
    const engine::Color& rgb = state == State::Found ? foundTextColor : normalTextColor;
    letterText->SetColor(rgb.WithAlpha(state == State::Blank ? 0.0f : 1.0f));
  }
  if (state != State::Blank && HasCoin && coinObject) coinObject->SetActive(false);
}

}  // namespace Vellum
