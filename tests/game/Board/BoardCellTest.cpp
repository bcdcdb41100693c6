// Board cells: the look of each state, the reveal animations per transition, the stagger of a
// found word on the simulated clock, found being final, the shake, and taps reaching the board.
#include <gtest/gtest.h>

#include <tuple>

#include "game/Board/BoardFixture.h"

namespace board_test {
namespace {

using Vellum::UIAnimation;
using Type = UIAnimation::Type;

// A 1 x 5 grid with one word across, and a 3 x 3 grid with CAT across crossing TEA down at the T.
const char* kHello = R"({"id":"hello","type":0,"letters":"HELO","rowCount":1,"colCount":5,
  "words":[{"word":"HELLO","vertical":false,"rowIndex":0,"colIndex":0}]})";
const char* kCatTea = R"({"id":"cat_tea","type":0,"letters":"CATE","rowCount":3,"colCount":3,
  "words":[{"word":"CAT","vertical":false,"rowIndex":0,"colIndex":0},
           {"word":"TEA","vertical":true,"rowIndex":0,"colIndex":2}]})";

UIAnimation* Tween(engine::Component* part, Type type) {
  UIAnimation* tween = UIAnimation::GetAnimation(part->gameObject(), type);
  return tween && !tween->IsDestroyed() ? tween : nullptr;
}

class BoardCellTest : public BoardTest {};

TEST_F(BoardCellTest, EachStateHasItsLook) {
  WordBoardGrid* grid = MakeGrid();
  ActiveLevel level = Level(kCatTea);
  grid->Setup(level);
  WordBoardCell* cell = grid->CellAt(0, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->letterText->text, "C");
  EXPECT_EQ(cell->letterBackground->color(), pack.color);

  // state, coin carried, background shown, letter rgb, letter alpha, coin still shown
  const std::tuple<State, bool, bool, engine::Color, float, bool> cases[] = {
      {State::Blank, true, false, cell->normalTextColor, 0, true},
      {State::Hint, true, false, cell->normalTextColor, 1, false},
      {State::Found, true, true, cell->foundTextColor, 1, false},
      {State::Hint, false, false, cell->normalTextColor, 1, true},  // no coin: the coin object is left alone
      {State::Found, false, true, cell->foundTextColor, 1, true},
  };
  for (const auto& [state, hasCoin, background, rgb, alpha, coinShown] : cases) {
    SCOPED_TRACE(static_cast<int>(state));
    cell->coinObject->SetActive(true);
    cell->HasCoin = hasCoin;
    cell->SetState(state);
    EXPECT_EQ(cell->CurrentState, state);
    EXPECT_EQ(cell->letterBackground->enabled(), background);
    EXPECT_EQ(cell->letterText->color(), rgb.WithAlpha(alpha));
    EXPECT_EQ(cell->coinObject->activeSelf(), coinShown);
  }
}

TEST_F(BoardCellTest, EachTransitionPlaysItsAnimationsFromTheStartValue) {
  WordBoardGrid* grid = MakeGrid();
  ActiveLevel level = Level(kCatTea);
  grid->Setup(level);
  const WordData& cat = Word(level, "CAT");
  WordBoardCell* c = grid->CellAt(0, 0);

  // Blank -> Hint: the letter fades and grows in; the background stays off.
  grid->ShowLetterForHint(cat, 0);
  EXPECT_EQ(c->CurrentState, State::Hint);
  ASSERT_NE(Tween(c->letterText.Get(), Type::Color), nullptr);
  EXPECT_NE(Tween(c->letterText.Get(), Type::ScaleX), nullptr);
  EXPECT_NE(Tween(c->letterText.Get(), Type::ScaleY), nullptr);
  EXPECT_EQ(Tween(c->letterBackground.Get(), Type::Color), nullptr);
  EXPECT_FLOAT_EQ(c->letterText->color().a, 0);  // start values are written at once
  EXPECT_EQ(c->letterText->rectTransform()->localScale(), engine::Vector2(0, 0));
  Frames(60);
  EXPECT_EQ(Tween(c->letterText.Get(), Type::Color), nullptr);  // finished tweens remove themselves
  EXPECT_EQ(c->letterText->color(), c->normalTextColor.WithAlpha(1));
  EXPECT_EQ(c->letterText->rectTransform()->localScale(), engine::Vector2(1, 1));

  // Hint -> Found: the background fades in and the letter turns to the found colour, no scaling.
  grid->ShowWord(cat);
  UIAnimation* recolour = Tween(c->letterText.Get(), Type::Color);
  ASSERT_NE(recolour, nullptr);
  EXPECT_EQ(recolour->fromColor, c->normalTextColor);
  EXPECT_EQ(recolour->toColor, c->foundTextColor);
  EXPECT_EQ(Tween(c->letterText.Get(), Type::ScaleX), nullptr);
  ASSERT_NE(Tween(c->letterBackground.Get(), Type::Color), nullptr);
  EXPECT_FLOAT_EQ(c->letterBackground->color().a, 0);

  // Blank -> Found: letter fade, background fade and letter scale together.
  WordBoardCell* a = grid->CellAt(0, 1);
  EXPECT_NE(Tween(a->letterText.Get(), Type::Color), nullptr);
  EXPECT_NE(Tween(a->letterText.Get(), Type::ScaleX), nullptr);
  EXPECT_NE(Tween(a->letterBackground.Get(), Type::Color), nullptr);
  Frames(80);
  for (WordBoardCell* cell : {c, a}) {
    EXPECT_EQ(cell->CurrentState, State::Found);
    EXPECT_EQ(cell->letterText->color(), cell->foundTextColor);
    EXPECT_EQ(cell->letterBackground->color(), pack.color);
  }

  // Found is final: a hint or a second showing changes nothing and animates nothing.
  grid->ShowLetterForHint(cat, 1);
  grid->ShowWord(cat);
  EXPECT_EQ(a->CurrentState, State::Found);
  EXPECT_EQ(Tween(a->letterText.Get(), Type::Color), nullptr);
  EXPECT_EQ(Tween(a->letterBackground.Get(), Type::Color), nullptr);
}

TEST_F(BoardCellTest, AFoundWordRevealsItsCellsOneStaggerApart) {
  WordBoardGrid* grid = MakeGrid();
  ActiveLevel level = Level(kHello);
  grid->Setup(level);
  grid->ShowWord(Word(level, "HELLO"));
  auto playing = [&] {
    std::vector<bool> out;
    for (int c = 0; c < 5; ++c) {
      UIAnimation* scale = Tween(grid->CellAt(0, c)->letterText.Get(), Type::ScaleX);
      out.push_back(scale && scale->IsPlaying());
    }
    return out;
  };
  // The cells start at 0, 0.01, 0.02, 0.03 and 0.04 s; one frame is 0.01 s. A cell waiting for
  // its turn already shows nothing.
  for (int frame = 0; frame < 5; ++frame) {
    SCOPED_TRACE(frame);
    std::vector<bool> expected(5, false);
    for (int c = 0; c <= frame; ++c) expected[static_cast<size_t>(c)] = true;
    EXPECT_EQ(playing(), expected);
    EXPECT_EQ(grid->CellAt(0, 4)->letterText->rectTransform()->localScale(), engine::Vector2(0, 0));
    Frames(1);
  }
  // The last cell's 0.5 s animation, started at 0.04 s, has ended by 0.55 s.
  Frames(50);
  EXPECT_EQ(playing(), std::vector<bool>(5, false));
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(grid->CellAt(0, c)->letterText->rectTransform()->localScale(), engine::Vector2(1, 1));
    EXPECT_FLOAT_EQ(grid->CellAt(0, c)->letterBackground->color().a, 1);
  }
}

TEST_F(BoardCellTest, WithoutCellAnimationsStatesChangeAtOnce) {
  WordBoardGrid* grid = MakeGrid();
  grid->animateInCells = false;
  ActiveLevel level = Level(kCatTea);
  grid->Setup(level);
  grid->ShowLetterForHint(Word(level, "TEA"), 1);
  grid->ShowWord(Word(level, "CAT"));
  EXPECT_EQ(grid->CellAt(1, 2)->CurrentState, State::Hint);
  for (int c = 0; c < 3; ++c) {
    WordBoardCell* cell = grid->CellAt(0, c);
    EXPECT_EQ(cell->CurrentState, State::Found);
    EXPECT_EQ(cell->letterText->color(), cell->foundTextColor);
    EXPECT_EQ(Tween(cell->letterText.Get(), Type::Color), nullptr);
    EXPECT_EQ(Tween(cell->letterBackground.Get(), Type::Color), nullptr);
  }
}

TEST_F(BoardCellTest, AShakeJigglesAcrossTheWordAndEndsAtRest) {
  WordBoardGrid* grid = MakeGrid();
  ActiveLevel level = Level(kCatTea);
  grid->Setup(level);
  Frames(1);
  auto offset = [&](int r, int c) { return grid->CellAt(r, c)->RectT()->anchoredPosition(); };

  // A word across moves up and down, neighbours in opposite directions.
  grid->ShakeWord(Word(level, "CAT"));
  Frames(5);  // the first 0.05 s step
  EXPECT_NEAR(offset(0, 0).y, 10, 0.01);
  EXPECT_NEAR(offset(0, 1).y, -10, 0.01);
  EXPECT_NEAR(offset(0, 2).y, 10, 0.01);
  EXPECT_FLOAT_EQ(offset(0, 0).x, 0);
  Frames(5);
  EXPECT_NEAR(offset(0, 0).y, -10, 0.01);
  EXPECT_NEAR(offset(0, 1).y, 10, 0.01);

  // A word down moves left and right; a second shake while one runs still ends at rest.
  grid->ShakeWord(Word(level, "TEA"));
  Frames(5);
  EXPECT_NEAR(offset(1, 2).x, -10, 0.01);
  EXPECT_FLOAT_EQ(offset(1, 2).y, 0);
  grid->ShakeWord(Word(level, "TEA"));
  Frames(40);
  for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}) {
    EXPECT_EQ(offset(r, c), engine::Vector2(0, 0)) << r << "," << c;
  }
}

TEST_F(BoardCellTest, TapsReachTheBoardWithTheCellsPosition) {
  WordBoardGrid* grid = MakeGrid();
  std::vector<std::pair<int, int>> taps;
  engine::Subscription listening = grid->OnWordBoardCellClicked.Subscribe([&](int r, int c) { taps.emplace_back(r, c); });
  ActiveLevel level = Level(kCatTea);
  grid->Setup(level);
  grid->CellAt(0, 1)->OnClick();
  grid->CellAt(2, 2)->OnClick();
  // Set up again: the reused copies report once each, through the same board event.
  grid->Setup(level);
  grid->CellAt(1, 2)->OnClick();
  EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{0, 1}, {2, 2}, {1, 2}}));
}

}  // namespace
}  // namespace board_test
