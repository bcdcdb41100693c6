// One answer word of a level: its text, whether it carries coins and, on a grid, where it sits.
#pragma once

#include <string>
#include <vector>

namespace Vellum {

struct WordData {
  std::string Word;  // exactly as the level file spells it
  bool AwardCoins = false;

  // Grid levels only; list levels leave them false/0 and CoinIndices empty.
  bool IsVerticalOnBoard = false;
  int BoardRowStartIndex = 0;
  int BoardColStartIndex = 0;
  int BoardRowEndIndex = 0;
  int BoardColEndIndex = 0;
  std::vector<int> CoinIndices;  // letter positions whose cells carry a coin

  // Number of letters (code points).
  int Length() const;

  // Cell of letter i: down a column for a vertical word, along a row otherwise.
  int CellRow(int letterIndex) const { return BoardRowStartIndex + (IsVerticalOnBoard ? letterIndex : 0); }
  int CellCol(int letterIndex) const { return BoardColStartIndex + (IsVerticalOnBoard ? 0 : letterIndex); }

  bool CoversCell(int row, int col) const {
    return BoardRowStartIndex <= row && row <= BoardRowEndIndex && BoardColStartIndex <= col &&
           col <= BoardColEndIndex;
  }

  bool operator==(const WordData&) const = default;
};

}  // namespace Vellum
