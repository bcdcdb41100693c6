// Coin cells: each pays exactly once, times the multiplier, whichever word or hint reveals it;
// the coins fly to the counter; replays of completed grid levels show none; a restored level
// pays nothing.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Board/BoardFixture.h"

namespace board_test {
namespace {

// CAT across row 0 and TEA down column 2 share the T. Coins: C and T of CAT, T and A of TEA, so
// three coin cells: (0,0), (0,2) and (2,2).
const char* kCatTea = R"({"id":"cat_tea","type":0,"letters":"CATE","rowCount":3,"colCount":3,
  "words":[{"word":"CAT","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[0,2]},
           {"word":"TEA","vertical":true,"rowIndex":0,"colIndex":2,"coinIndices":[0,2]}]})";
// A list level whose word SUM carries coins.
const char* kSums = R"({"id":"sums","type":1,"letters":"SUMA","words":[
  {"word":"SUM","awardCoins":true},{"word":"MAS","awardCoins":false}]})";

class BoardCoinTest : public BoardTest {
 protected:
  bool CoinShown(WordBoardGrid* grid, int r, int c) { return grid->CellAt(r, c)->coinObject->activeSelf(); }
};

TEST_F(BoardCoinTest, GridCoinsSitWhereTheLevelPutsThem) {
  WordBoardGrid* grid = MakeGrid();
  ActiveLevel level = Level(kCatTea);
  grid->Setup(level);
  EXPECT_TRUE(CoinShown(grid, 0, 0));
  EXPECT_FALSE(CoinShown(grid, 0, 1));
  EXPECT_TRUE(CoinShown(grid, 0, 2));
  EXPECT_FALSE(CoinShown(grid, 1, 2));
  EXPECT_TRUE(CoinShown(grid, 2, 2));
  EXPECT_EQ(grid->CellAt(2, 0), nullptr);  // no word passes there
}

TEST_F(BoardCoinTest, AGridCoinCellPaysOnceWhicheverWordRevealsIt) {
  Vellum::CoinController* counter = MakeCoinCounter();
  Frames(1);
  WordBoardGrid* grid = MakeGrid();
  ActiveLevel level = Level(kCatTea);
  grid->Setup(level);

  grid->ShowWord(Word(level, "CAT"));  // C and the shared T
  EXPECT_EQ(controller.coins, 102);
  EXPECT_EQ(controller.given, std::vector<int>{2});
  EXPECT_FALSE(CoinShown(grid, 0, 0));
  EXPECT_FALSE(CoinShown(grid, 0, 2));
  EXPECT_EQ(counter->CoinsInFlight(), 2);
  Frames(70);  // two coins, 0.1 s apart, 0.5 s each
  EXPECT_EQ(counter->coinsText->text, "102");
  EXPECT_EQ(counter->CoinsInFlight(), 0);

  grid->ShowWord(Word(level, "TEA"));  // only the A is still blank
  EXPECT_EQ(controller.coins, 103);
  EXPECT_EQ(controller.given, (std::vector<int>{2, 1}));
  grid->ShowWord(Word(level, "TEA"));  // all found: nothing more
  grid->ShowLetterForHint(Word(level, "CAT"), 0);
  EXPECT_EQ(controller.coins, 103);
  Frames(60);
  EXPECT_EQ(counter->coinsText->text, "103");
}

TEST_F(BoardCoinTest, AHintPaysItsCoinCellAndTheWordPaysOnlyTheRest) {
  MakeCoinCounter();
  controller.multiplier = 2;
  WordBoardGrid* grid = MakeGrid();
  ActiveLevel level = Level(kCatTea);
  grid->Setup(level);

  grid->ShowLetterForHint(Word(level, "TEA"), 2);  // the A: one coin, doubled, at once
  EXPECT_EQ(controller.coins, 102);
  EXPECT_FALSE(CoinShown(grid, 2, 2));
  grid->ShowLetterForHint(Word(level, "TEA"), 2);  // hinted again: nothing
  grid->ShowLetterForHint(Word(level, "TEA"), 1);  // no coin there
  EXPECT_EQ(controller.coins, 102);

  grid->ShowWord(Word(level, "TEA"));  // pays the T only
  grid->ShowWord(Word(level, "CAT"));  // pays the C only
  EXPECT_EQ(controller.given, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(controller.coins, 106);  // three coin cells, each once, times two
}

TEST_F(BoardCoinTest, AReplayedGridLevelShowsAndPaysNoCoins) {
  controller.completed.insert("cat_tea");
  WordBoardGrid* grid = MakeGrid();
  ActiveLevel level = Level(kCatTea);
  grid->Setup(level);
  for (auto [r, c] : {std::pair{0, 0}, {0, 2}, {2, 2}}) {
    EXPECT_FALSE(grid->CellAt(r, c)->HasCoin);
    EXPECT_FALSE(CoinShown(grid, r, c));
  }
  grid->ShowWord(Word(level, "CAT"));
  grid->ShowWord(Word(level, "TEA"));
  EXPECT_TRUE(controller.given.empty());
}

TEST_F(BoardCoinTest, RestoredProgressShowsAtOnceAndPaysNothing) {
  WordBoardGrid* grid = MakeGrid();
  ActiveLevel level = Level(kCatTea);
  level.levelSaveData->foundWords = {"CAT"};
  *level.levelSaveData->FindHintIndices("TEA") = {false, false, true};
  grid->Setup(level);
  EXPECT_TRUE(controller.given.empty());
  for (int c = 0; c < 3; ++c) EXPECT_EQ(grid->CellAt(0, c)->CurrentState, State::Found);
  EXPECT_EQ(grid->CellAt(1, 2)->CurrentState, State::Blank);
  EXPECT_EQ(grid->CellAt(2, 2)->CurrentState, State::Hint);
  // Shown as they were, with no tween and no coin left on the revealed cells.
  EXPECT_EQ(Vellum::UIAnimation::GetAnimation(grid->CellAt(0, 0)->letterText->gameObject(),
                                              Vellum::UIAnimation::Type::Color),
            nullptr);
  EXPECT_FALSE(CoinShown(grid, 0, 0));
  EXPECT_FALSE(CoinShown(grid, 2, 2));
  // Finding TEA now pays nothing: its coin cells were revealed before the restart.
  grid->ShowWord(Word(level, "TEA"));
  EXPECT_TRUE(controller.given.empty());
}

TEST_F(BoardCoinTest, EveryLetterOfAListCoinWordPaysOnceAlsoOnAReplay) {
  controller.completed.insert("sums");
  WordBoardList* list = MakeList();
  ActiveLevel level = Level(kSums);
  list->Setup(level);
  std::vector<WordBoardCell*> sum = list->GetWordGridCells(Word(level, "SUM"));
  ASSERT_EQ(sum.size(), 3u);
  for (WordBoardCell* cell : sum) EXPECT_TRUE(cell->coinObject->activeSelf());
  for (WordBoardCell* cell : list->GetWordGridCells(Word(level, "MAS"))) EXPECT_FALSE(cell->coinObject->activeSelf());

  // Hinting letters one by one pays each once; finding the word pays the last blank one.
  list->ShowLetterForHint(Word(level, "SUM"), 0);
  list->ShowLetterForHint(Word(level, "SUM"), 2);
  list->ShowLetterForHint(Word(level, "SUM"), 0);
  list->ShowWord(Word(level, "SUM"));
  list->ShowWord(Word(level, "SUM"));
  EXPECT_EQ(controller.given, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(controller.coins, 103);
}

TEST_F(BoardCoinTest, WithoutAGameControllerNothingIsPaidAndTheRevealStillHappens) {
  controllerSlot.Reset();
  WordBoardGrid* grid = MakeGrid();
  ActiveLevel level = Level(kCatTea);
  grid->Setup(level);
  engine::LogCapture log;
  grid->ShowWord(Word(level, "CAT"));
  EXPECT_EQ(grid->CellAt(0, 0)->CurrentState, State::Found);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No game controller"), 1);
}

}  // namespace
}  // namespace board_test
