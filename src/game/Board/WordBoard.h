// The board of the level being played, shared by the crossword grid and the word list: reveals
// found words and hinted letters with staggered animations, pays coin cells once, rebuilds a
// started level's progress without animation and shakes a word found a second time.
#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/Board/WordBoardCell.h"
#include "game/Data/ActiveLevel.h"
#include "game/Data/WordData.h"
#include "game/UI/UIAnimation.h"
#include "game/Utilities/UIMonoBehaviour.h"

namespace engine {
class RectTransform;
}

namespace Vellum {

class WordBoard : public UIMonoBehaviour {
 public:
  bool animateInCells = true;
  float animationDuration = 0.5f;
  float delayBetweenCells = 0.01f;  // stagger between the cells of a word shown as found
  // Used by every cell animation; the scene sets its own.
  engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  // A tapped cell's (Row, Col): grid row and column, or word index and letter index on a list
  // board. The game controller listens once; cells made later report through it.
  engine::Event<int, int> OnWordBoardCellClicked;

  // Once, when the game controller wakes: makes the templates, pools and containers. A second
  // call does nothing, and Setup makes them first if nobody has.
  virtual void Initialize() = 0;
  // Builds the board for a level being started and shows its saved progress.
  virtual void Setup(const ActiveLevel& level) = 0;
  // Returns every cell to its pool.
  virtual void Clear() = 0;
  // The word's cells, first letter first; empty (and logged) when the board does not hold it.
  virtual std::vector<WordBoardCell*> GetWordGridCells(const WordData& word) = 0;

  // The word was found: its cells turn found one after another and its blank coin cells pay.
  virtual void ShowWord(const WordData& word) { ShowWord(word, true, true); }
  // A hint revealed letter index of the word; a blank coin cell pays at once.
  virtual void ShowLetterForHint(const WordData& word, int index) { ShowLetterForHint(word, index, true, true); }
  // The player selected a word already found: its cells jiggle and settle back in their slots.
  virtual void ShakeWord(const WordData& word);

  void ShowWord(const WordData& word, bool animate, bool awardCoins);
  // An index outside the word is logged and ignored.
  void ShowLetterForHint(const WordData& word, int index, bool animate, bool awardCoins);
  // Found words and hinted letters of the level's record, at once: no animation, no coins.
  void ShowFoundWords(const ActiveLevel& level);

 protected:
  WordBoard() = default;

  // Changes a cell's state unless it is found already, animating from the old state when asked.
  void SetWordBoardState(WordBoardCell* cell, WordBoardCell::State state, bool animate, float startDelay);
  void AnimateCell(WordBoardCell* cell, WordBoardCell::State from, WordBoardCell::State to, float startDelay);
  // Books one coin per rect (times the multiplier) and flies them to the coin counter.
  void AwardCoins(const std::vector<engine::RectTransform*>& coinRects);
  // Readies a cell copy taken from a pool: taps routed to this board, blank look, and nothing left
  // over from its earlier use (tweens, a shake offset, a half-grown letter).
  void PrepareCell(WordBoardCell* cell);
  // Ends running shakes so they never move the cells of the next level.
  void StopShakes();

 private:
  engine::Routine ShakeWordOnBoard(std::vector<engine::Ref<WordBoardCell>> cells, bool vertical, float amount,
                                   float stepTime, int steps, float direction);
  void SetupAndPlay(UIAnimation* tween, float startDelay);
};

}  // namespace Vellum
