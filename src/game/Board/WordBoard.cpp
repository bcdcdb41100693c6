// Reveals, hints, coin payment, progress restore and the shake, shared by both board forms.
#include "game/Board/WordBoard.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/io/Text.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Board/IGameController.h"
#include "game/Counters/CoinController.h"

namespace Vellum {
namespace {

engine::RectTransform* RectOf(engine::GameObject* object) {
  return object ? engine::AsRectTransform(object->transform()) : nullptr;
}

std::string LevelName(const ActiveLevel& level) {
  return level.levelData ? engine::Text::Quote(level.levelData->Id()) : std::string("(none)");
}

}  // namespace

void WordBoard::ShowWord(const WordData& word, bool animate, bool awardCoins) {
  std::vector<WordBoardCell*> cells = GetWordGridCells(word);
  std::vector<engine::RectTransform*> coinRects;
  for (size_t i = 0; i < cells.size(); ++i) {
    WordBoardCell* cell = cells[i];
    // A cell a crossing word or a hint revealed earlier has paid already.
    if (awardCoins && cell->HasCoin && cell->CurrentState == WordBoardCell::State::Blank) {
      engine::RectTransform* from = cell->coinObject ? RectOf(cell->coinObject.Get()) : cell->RectT();
      if (from) coinRects.push_back(from);
    }
    // Must follow the coin test above: this call takes the cell out of Blank, and only a Blank
    // cell pays.
    SetWordBoardState(cell, WordBoardCell::State::Found, animate, delayBetweenCells * static_cast<float>(i));
  }
  // One payment for the whole word, so the counter runs once from the old balance to the new one.
  if (!coinRects.empty()) AwardCoins(coinRects);
}

void WordBoard::ShowLetterForHint(const WordData& word, int index, bool animate, bool awardCoins) {
  std::vector<WordBoardCell*> cells = GetWordGridCells(word);
  if (cells.empty()) return;  // the board does not hold the word; already logged
  if (index < 0 || index >= static_cast<int>(cells.size())) {
    engine::Log::Warning("[WordBoard] Hint letter " + std::to_string(index) + " is outside the word " +
                         engine::Text::Quote(word.Word) + " (" + std::to_string(cells.size()) + " letters); ignored");
    return;
  }
  WordBoardCell* cell = cells[static_cast<size_t>(index)];
  // The hint pays the coin here and leaves the cell in Hint, so a later ShowWord over the same
  // cell finds it no longer Blank and does not pay again.
  if (awardCoins && cell->HasCoin && cell->CurrentState == WordBoardCell::State::Blank) {
    engine::RectTransform* from = cell->coinObject ? RectOf(cell->coinObject.Get()) : cell->RectT();
    if (from) AwardCoins({from});
  }
  SetWordBoardState(cell, WordBoardCell::State::Hint, animate, 0);
}

// Replays saved progress without animation or coins. The order of words does not matter where they
// cross: Found replaces Hint, and a later Hint cannot undo Found.
void WordBoard::ShowFoundWords(const ActiveLevel& level) {
  if (!level.levelData) return;
  const LevelSaveData* record = level.levelSaveData.get();
  if (!record) {
    engine::Log::Warning("[WordBoard] Level " + LevelName(level) + " has no progress record; showing none");
    return;
  }
  for (const WordData& word : level.levelData->Words()) {
    if (std::find(record->foundWords.begin(), record->foundWords.end(), word.Word) != record->foundWords.end()) {
      ShowWord(word, false, false);
      continue;
    }
    const LevelSaveData::HintFlags* flags = record->FindHintIndices(word.Word);
    if (!flags) {
      engine::Log::Warning("[WordBoard] The record of level " + LevelName(level) + " has no hint flags for " +
                           engine::Text::Quote(word.Word) + "; showing its letters hidden");
      continue;
    }
    const size_t letters = static_cast<size_t>(word.Length());
    if (flags->size() != letters) {
      engine::Log::Warning("[WordBoard] The record of level " + LevelName(level) + " holds " +
                           std::to_string(flags->size()) + " hint flags for the " + std::to_string(letters) +
                           " letters of " + engine::Text::Quote(word.Word) + "; flags outside the word are ignored");
    }
    // Bounds the loop by both sizes: 6 flags for a 4-letter word show at most 4 letters, and 3
    // flags leave the fourth untouched.
    const size_t shown = std::min(flags->size(), letters);
    for (size_t i = 0; i < shown; ++i) {
      if ((*flags)[i]) ShowLetterForHint(word, static_cast<int>(i), false, false);
    }
  }
}

void WordBoard::SetWordBoardState(WordBoardCell* cell, WordBoardCell::State state, bool animate, float startDelay) {
  // Found is final, so a hint or a second reveal on a crossing cell neither changes nor animates
  // it.
  if (!cell || cell->CurrentState == WordBoardCell::State::Found) return;
  WordBoardCell::State old = cell->CurrentState;
  cell->SetState(state);
  if (animateInCells && animate) AnimateCell(cell, old, state, startDelay);
}

// Picks the tweens by the pair of states. A pair without a branch, such as Hint to Hint, plays
// nothing. SetState has already run, so the graphics are read as they stand in the new state.
void WordBoard::AnimateCell(WordBoardCell* cell, WordBoardCell::State from, WordBoardCell::State to,
                            float startDelay) {
  using State = WordBoardCell::State;
  engine::TextGraphic* letter = cell->letterText.Get();
  engine::Image* background = cell->letterBackground.Get();
  auto fadeIn = [&](engine::Graphic* graphic) {
    if (!graphic) return;
    const engine::Color c = graphic->color();
    // Red, green and blue stay as they are now; only alpha runs, from 0 to 1.
    SetupAndPlay(UIAnimation::Color(graphic, c.WithAlpha(0), c.WithAlpha(1), animationDuration), startDelay);
  };
  auto scaleIn = [&]() {
    engine::RectTransform* rt = letter ? letter->rectTransform() : nullptr;
    if (!rt) return;
    SetupAndPlay(UIAnimation::ScaleX(rt, 0, 1, animationDuration), startDelay);
    SetupAndPlay(UIAnimation::ScaleY(rt, 0, 1, animationDuration), startDelay);
  };
  if (from == State::Blank && to == State::Found) {
    fadeIn(letter);
    fadeIn(background);
    scaleIn();
  } else if (from == State::Blank && to == State::Hint) {
    fadeIn(letter);
    scaleIn();
  } else if (from == State::Hint && to == State::Found) {
    // The hinted letter is already visible at full size, so only its colour changes while the
    // background fades in behind it.
    fadeIn(background);
    if (letter) {
      SetupAndPlay(UIAnimation::Color(letter, cell->normalTextColor, cell->foundTextColor, animationDuration),
                   startDelay);
    }
  }
}

void WordBoard::SetupAndPlay(UIAnimation* tween, float startDelay) {
  if (!tween) return;
  tween->style = UIAnimation::Style::Custom;
  tween->animationCurve = animationCurve;
  tween->startDelay = startDelay;
  // A cell waiting for its turn already shows the start: no letter, no background, zero scale.
  tween->startOnFirstFrame = true;
  tween->Play();
}

// Each rect stands for one coin before the multiplier. The balance is read on both sides of
// GiveCoins, so the counter's run includes the multiplier: 3 cells at a multiplier of 2 take 100
// to 106.
void WordBoard::AwardCoins(const std::vector<engine::RectTransform*>& coinRects) {
  IGameController* controller = engine::Slot<IGameController>::Find();
  if (!controller) {
    engine::Log::Warning("[WordBoard] No game controller to pay " + std::to_string(coinRects.size()) +
                         " coin cells to");
    return;
  }
  const int before = controller->Coins();
  controller->GiveCoins(static_cast<int>(coinRects.size()), true);
  const int after = controller->Coins();
  // The balance has changed already; the counter catches up while the coins fly.
  if (SingletonComponent<CoinController>::Exists()) CoinController::Instance()->AnimateCoins(before, after, coinRects);
}

void WordBoard::ShakeWord(const WordData& word) {
  // Held as Refs because the shake runs over many frames and a cell may be destroyed meanwhile.
  std::vector<engine::Ref<WordBoardCell>> cells;
  for (WordBoardCell* cell : GetWordGridCells(word)) cells.emplace_back(cell);
  if (cells.empty()) return;
  // Five steps of 0.05 s, a quarter of a second in all.
  StartRoutine(ShakeWordOnBoard(std::move(cells), word.IsVerticalOnBoard, 10, 0.05f, 5, 1));
}

// Moves the cells across the word's direction: sideways for a vertical word, up and down
// otherwise. With amount 10 and 5 steps the first cell's targets are 10, -10, 10, -10, 0, and its
// neighbour's are the opposite. The cells are taken by value because the routine outlives the call
// that starts it.
engine::Routine WordBoard::ShakeWordOnBoard(std::vector<engine::Ref<WordBoardCell>> cells, bool vertical,
                                            float amount, float stepTime, int steps, float direction) {
  for (int k = 0; k < steps; ++k) {
    const bool last = k == steps - 1;
    for (size_t c = 0; c < cells.size(); ++c) {
      WordBoardCell* cell = cells[c].Get();
      engine::RectTransform* rt = cell ? cell->RectT() : nullptr;
      if (!rt) continue;
      // Neighbours move apart; the targets are absolute, so the last step puts every cell back
      // at rest in its slot whatever the earlier steps reached.
      const float target = last ? 0.0f : (c % 2 == 0 ? direction * amount : -direction * amount);
      UIAnimation* tween = vertical ? UIAnimation::PositionX(rt, target, stepTime)
                                    : UIAnimation::PositionY(rt, target, stepTime);
      if (tween) tween->Play();
    }
    direction = -direction;
    // Waits as long as one tween lasts, so the next step does not start on top of it.
    co_await engine::WaitForSeconds(stepTime);
  }
}

// Returns a cell to a neutral start before it is used again, whatever a reveal or shake left
// behind.
void WordBoard::PrepareCell(WordBoardCell* cell) {
  if (!cell) return;
  // Cleared before adding, otherwise a reused cell would report one tap several times.
  cell->OnCellClicked.Clear();
  cell->OnCellClicked.Add([board = engine::Ref<WordBoard>(this)](int row, int col) {
    if (board) board->OnWordBoardCellClicked.Invoke(row, col);
  });
  // Animations go before the resets below, since one still running would overwrite the position or
  // scale.
  UIAnimation::DestroyAllAnimations(cell->gameObject());
  // The same rest position that the last shake step aims for.
  if (engine::RectTransform* rt = cell->RectT()) rt->SetAnchoredPosition({0, 0});
  if (engine::TextGraphic* letter = cell->letterText.Get()) {
    UIAnimation::DestroyAllAnimations(letter->gameObject());
    // A reveal cut short can leave the letter at any scale, even zero.
    if (engine::RectTransform* rt = letter->rectTransform()) rt->SetLocalScale({1, 1});
  }
  if (engine::Image* background = cell->letterBackground.Get()) {
    UIAnimation::DestroyAllAnimations(background->gameObject());
  }
}

// Ends the shake between steps without moving cells back; PrepareCell restores their position.
void WordBoard::StopShakes() { StopAllRoutines(); }

}  // namespace Vellum
