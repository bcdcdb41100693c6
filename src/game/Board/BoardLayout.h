// Scene layout of the two word boards (crossword grid and word list) with their cell templates,
// for the board area of the game screen. Sizes are in the 1080x1920 reference units.
#pragma once

namespace engine {
class GameObject;
}

namespace Vellum {
class WordBoardGrid;
class WordBoardList;

struct WordBoards {
  engine::GameObject* area = nullptr;  // "wordBoards", filling the parent
  WordBoardGrid* wordBoardGrid = nullptr;
  WordBoardList* wordBoardList = nullptr;
};

// Fills parent with "wordBoards", holding the grid board "wordBoardGrid" and the list board
// "wordBoardList" over the same area, each with its inactive cell template "wordBoardCellPrefab"
// (a rounded tile that takes taps, "letterBackground" in the pack colour for found cells,
// "letterText", and the gold "coinObject"), their reveal curve and spacing. The caller hands
// the boards to the game controller, which initialises them and sets levels up on them.
WordBoards BuildWordBoards(engine::GameObject* parent);

}  // namespace Vellum
