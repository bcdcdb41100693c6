// A bare board-cell template for tests: the tile takes taps, a background, a letter and a coin;
// switched off like every template.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/Board/WordBoardCell.h"

namespace testing_support {

// Builds a small object tree around a WordBoardCell and wires its background, letter and coin
// children into the cell's fields. The background and letter stretch with the root, while the coin
// has a fixed size of half the given width and height. The two text colours differ, so a test can
// tell a found letter from a normal one. It returns the root, from which callers fetch the cell
// component.
inline engine::GameObject* MakeTestCellTemplate(engine::GameObject* parent, float width, float height) {
  // The cast is unchecked, so use it only on objects made by CreateUIObject.
  auto rt = [](engine::GameObject* o) { return static_cast<engine::RectTransform*>(o->transform()); };
  engine::GameObject* root = engine::CreateUIObject("cellTemplate", parent);
  rt(root)->SetSizeDelta({width, height});
  root->AddComponent<engine::Image>();
  auto* cell = root->AddComponent<Vellum::WordBoardCell>();
  engine::GameObject* background = engine::CreateUIObject("letterBackground", root);
  rt(background)->Stretch();
  cell->letterBackground = background->AddComponent<engine::Image>();
  engine::GameObject* letter = engine::CreateUIObject("letterText", root);
  rt(letter)->Stretch();
  cell->letterText = letter->AddComponent<engine::TextGraphic>();
  engine::GameObject* coin = engine::CreateUIObject("coinObject", root);
  rt(coin)->SetSizeDelta({width / 2, height / 2});
  coin->AddComponent<engine::Image>();
  cell->coinObject = coin;
  cell->normalTextColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
  cell->foundTextColor = engine::Color::White();
  root->SetActive(false);
  return root;
}

}  // namespace testing_support
