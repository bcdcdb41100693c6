// The letter wheel driven through the event system: tile placement on the circle, the hit radius,
// the word a drag makes, the line through the selection, and scrambling with its gates.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/Wheel/WheelFixture.h"

namespace wheel_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kPi = 3.14159265f;

TEST_F(WheelTest, EightLettersStandEvery45DegreesFromTheTopCounterClockwise) {
  SetupLevel("ABCDEFGH");
  // The scale row for eight letters sizes the wheel and its tiles.
  EXPECT_EQ(wheel->RectT()->rect().width, 404);
  EXPECT_FLOAT_EQ(Tile(0)->RectT()->localScale().x, 0.77f);
  std::vector<Vector2> places = wheel->GetLetterPositions(8);
  ASSERT_EQ(places.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    float a = k * 45 * kPi / 180;
    EXPECT_NEAR(places[k].x, -202 * std::sin(a), 1e-3) << k;
    EXPECT_NEAR(places[k].y, 202 * std::cos(a), 1e-3) << k;
  }
  // Tiles keep the order of the level's letters and each stands on a place of its own.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Tile(i)->letterText->text, std::string(1, static_cast<char>('A' + i)));
  EXPECT_TRUE(OnCircle());
}

TEST_F(WheelTest, ScaleRowsFallBackToTheLastAndAnEmptyTableKeepsTheWheel) {
  wheel->scaleInfos.pop_back();  // no row for eight letters any more
  SetupLevel("ABCDEFGH");
  EXPECT_EQ(wheel->RectT()->rect().width, 400);
  EXPECT_FLOAT_EQ(Tile(0)->RectT()->localScale().x, 0.85f);

  SetupLevel("ABC");
  EXPECT_EQ(wheel->RectT()->rect().width, 320);
  EXPECT_EQ(wheel->LetterUIs().size(), 3u);

  wheel->scaleInfos.clear();
  SetupLevel("ABCD");
  EXPECT_EQ(wheel->RectT()->rect().width, 320);
  EXPECT_FLOAT_EQ(Tile(0)->RectT()->localScale().x, 1.0f);
  EXPECT_TRUE(OnCircle());
}

TEST_F(WheelTest, TheFingerSelectsATileUpToTheThresholdAndNoFarther) {
  struct Case {
    float offset;
    const char* word;
  };
  // Four letters on a circle of radius 175; the hit radius is 62.
  for (Case c : {Case{0, "A"}, Case{61.5f, "A"}, Case{62, "A"}, Case{62.5f, ""}, Case{90, ""}}) {
    SCOPED_TRACE(c.offset);
    SetupLevel("ABCD");
    words.clear();
    LetterUI* top = nullptr;
    for (const auto& ref : wheel->LetterUIs()) {
      if (Pos(ref.Get()) == Vector2(0, 175)) top = ref.Get();
    }
    ASSERT_NE(top, nullptr);
    top->letterText->text = "A";
    Down({c.offset, 175});
    Up({c.offset, 175});
    if (*c.word) EXPECT_THAT(words, ElementsAre(c.word));
    else EXPECT_THAT(words, IsEmpty());
  }
}

TEST_F(WheelTest, ADragSpellsTheTilesInTheOrderReached) {
  SetupLevel("LOOP");
  LetterUI* l = TileWithText("L");
  LetterUI* o1 = TileWithText("O", 0);
  LetterUI* o2 = TileWithText("O", 1);
  LetterUI* p = TileWithText("P");

  Down(Pos(p));
  EXPECT_EQ(wheel->state(), LetterWheel::State::Selecting);
  Move(Pos(o2));
  Move(Pos(p));  // back over a selected tile: nothing changes
  Move(Pos(o1));
  // While the finger is down the selected tiles show the pack's colour with a white letter.
  EXPECT_TRUE(o1->selectedIndicator->gameObject()->activeSelf());
  EXPECT_EQ(o1->letterText->color(), engine::Color::White());
  EXPECT_FALSE(l->selectedIndicator->gameObject()->activeSelf());
  EXPECT_EQ(o1->selectedIndicator->color(), pack.color);
  Move(Pos(l));
  Up(Pos(l));

  EXPECT_THAT(updates, ElementsAre("P", "PO", "POO", "POOL"));
  EXPECT_THAT(words, ElementsAre("POOL"));
  EXPECT_EQ(LetterSounds(), 4);
  // The lift clears the selection and the line.
  EXPECT_EQ(wheel->state(), LetterWheel::State::Idle);
  EXPECT_THAT(wheel->SelectedLetterUIs(), IsEmpty());
  EXPECT_THAT(LinePoints(), IsEmpty());
  for (LetterUI* t : {l, o1, o2, p}) {
    EXPECT_FALSE(t->selectedIndicator->gameObject()->activeSelf());
    EXPECT_EQ(t->letterText->color(), wheel->normalTextColor);
  }
}

TEST_F(WheelTest, TapsOffTheTilesAndLevelsWithoutLettersRaiseNothing) {
  SetupLevel("CAT");
  Down({0, 90});  // on the disc inside the circle of tiles
  Up({0, 90});
  Down({240, -120});  // on the disc between tiles
  Up({240, -120});
  EXPECT_THAT(words, IsEmpty());

  SetupLevel("");
  EXPECT_THAT(wheel->LetterUIs(), IsEmpty());
  Down({0, 160});
  Up({0, 160});
  EXPECT_THAT(words, IsEmpty());
  EXPECT_THAT(updates, IsEmpty());
}

TEST_F(WheelTest, TheLineJoinsTheSelectedTilesAndReachesOutToTheFinger) {
  SetupLevel("CATS");
  LetterUI* c = TileWithText("C");
  LetterUI* a = TileWithText("A");
  Vector2 pc = Pos(c), pa = Pos(a);

  Down(pc);
  EXPECT_THAT(LinePoints(), ElementsAre(Near(pc)));
  Vector2 between = (pc + pa) * 0.5f;
  Move(between);
  EXPECT_THAT(LinePoints(), ElementsAre(Near(pc), Near(between)));
  Move(pa);
  EXPECT_THAT(LinePoints(), ElementsAre(Near(pc), Near(pa)));
  // Within the hit radius of the last tile the line ends on the tile; beyond it, at the finger.
  Vector2 near = pa + (pa * -1).Normalized() * 61.5f;
  Move(near);
  EXPECT_THAT(LinePoints(), ElementsAre(Near(pc), Near(pa)));
  Vector2 past = pa + (pa * -1).Normalized() * 63;
  Move(past);
  EXPECT_THAT(LinePoints(), ElementsAre(Near(pc), Near(pa), Near(past)));
  Up(past);
  EXPECT_THAT(words, ElementsAre("CA"));

  wheel->lineFollowsFinger = false;
  Down(pc);
  Move(between);
  EXPECT_THAT(LinePoints(), ElementsAre(Near(pc)));
  Move(pa);
  Move(past);
  EXPECT_THAT(LinePoints(), ElementsAre(Near(pc), Near(pa)));
  Up(past);
  EXPECT_THAT(LinePoints(), IsEmpty());
}

TEST_F(WheelTest, LosingFocusMidDragIsJudgedLikeALift) {
  SetupLevel("CAT");
  Down(Pos(TileWithText("C")));
  Move(Pos(TileWithText("A")));
  events->FocusLost();
  Frames(1);
  EXPECT_THAT(words, ElementsAre("CA"));
  EXPECT_EQ(wheel->state(), LetterWheel::State::Idle);
  EXPECT_THAT(wheel->SelectedLetterUIs(), IsEmpty());
  EXPECT_THAT(LinePoints(), IsEmpty());
  // The next press starts afresh.
  Drag({TileWithText("T"), TileWithText("A")});
  EXPECT_THAT(words, ElementsAre("CA", "TA"));
}

TEST_F(WheelTest, AScrambleAlwaysMovesTheFirstTileAndEndsOnTheCircle) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    SetupLevel(seed % 2 ? "AB" : "WORDS");
    Vector2 before = Pos(Tile(0));
    wheel->Scramble();
    EXPECT_TRUE(wheel->IsAnimatingLetters());
    engine.StepFor(0.2);
    // Half way the tiles are between their places.
    EXPECT_TRUE(wheel->IsAnimatingLetters());
    engine.StepFor(0.2);
    EXPECT_FALSE(wheel->IsAnimatingLetters());
    EXPECT_GE(Vector2::Distance(Pos(Tile(0)), before), 1.0f);
    EXPECT_TRUE(OnCircle());
  }
  SetupLevel("A");
  Vector2 only = Pos(Tile(0));
  wheel->Scramble();
  engine.StepFor(0.4);
  EXPECT_EQ(Pos(Tile(0)), only);
}

TEST_F(WheelTest, TheSameSeedGivesTheSameArrangement) {
  SetupLevel("LETTERS");
  std::vector<Vector2> start = Positions();
  auto scrambled = [&](uint32_t seed) {
    for (size_t i = 0; i < start.size(); ++i) Tile(i)->RectT()->SetAnchoredPosition(start[i]);
    engine::Random::InitState(seed);
    wheel->Scramble();
    engine.StepFor(0.4);
    return Positions();
  };
  std::vector<Vector2> first = scrambled(7);
  EXPECT_EQ(scrambled(7), first);
  EXPECT_NE(scrambled(8), first);
}

TEST_F(WheelTest, ScramblesWaitForTheFingerAndForTheLastScramble) {
  SetupLevel("LETTERS");
  std::vector<Vector2> start = Positions();

  // During a drag: ignored.
  Down(Pos(Tile(0)));
  wheel->Scramble();
  EXPECT_FALSE(wheel->IsAnimatingLetters());
  Frames(30);
  EXPECT_EQ(Positions(), start);
  Up(Pos(Tile(0)));

  // During a scramble: the second request is ignored, so the tiles end where the first sent them.
  engine::Random::InitState(3);
  wheel->Scramble();
  Frames(3);
  wheel->Scramble();
  engine.StepFor(0.4);
  std::vector<Vector2> twice = Positions();
  for (size_t i = 0; i < start.size(); ++i) Tile(i)->RectT()->SetAnchoredPosition(start[i]);
  engine::Random::InitState(3);
  wheel->Scramble();
  engine.StepFor(0.4);
  EXPECT_EQ(Positions(), twice);

  // Drags during the animation select nothing, and the lift raises nothing.
  words.clear();
  wheel->Scramble();
  Frames(2);
  Down(Pos(Tile(0)));
  EXPECT_THAT(wheel->SelectedLetterUIs(), IsEmpty());
  Up(Pos(Tile(0)));
  EXPECT_THAT(words, IsEmpty());
  engine.StepFor(0.4);
  Drag({Tile(0)});
  EXPECT_EQ(words.size(), 1u);
}

TEST_F(WheelTest, TheScrambleButtonShufflesThroughAClick) {
  SetupLevel("WHEEL");
  GameObject* button = area->FindDescendant("Scramble");
  ASSERT_NE(button, nullptr);
  Vector2 centre = engine::WorldToScreen(static_cast<engine::RectTransform*>(button->transform())->position());
  events->PointerDown(centre);
  events->PointerUp(centre);
  Frames(1);
  EXPECT_TRUE(wheel->IsAnimatingLetters());
  // The press was the button's: the wheel selected nothing.
  EXPECT_THAT(updates, IsEmpty());
  engine.StepFor(0.4);

  // A press that starts on the button and slides onto the tiles is neither a click nor a word.
  events->PointerDown(centre);
  Frames(1);
  Move(Pos(Tile(0)));
  Move(Pos(Tile(1)));
  Up(Pos(Tile(1)));
  EXPECT_FALSE(wheel->IsAnimatingLetters());
  EXPECT_THAT(updates, IsEmpty());
  EXPECT_THAT(words, IsEmpty());
  EXPECT_EQ(wheel->state(), LetterWheel::State::Idle);
}

TEST_F(WheelTest, SetupEndsAScrambleInFlightAndPlacesEveryTile) {
  SetupLevel("SCRAMBLE");
  wheel->Scramble();
  Frames(6);
  ASSERT_TRUE(wheel->IsAnimatingLetters());
  SetupLevel("NEWER");
  EXPECT_FALSE(wheel->IsAnimatingLetters());
  EXPECT_EQ(wheel->LetterUIs().size(), 5u);
  EXPECT_TRUE(OnCircle());
  // No tween from the old scramble keeps moving a recycled tile.
  std::vector<Vector2> placed = Positions();
  engine.StepFor(0.5);
  EXPECT_EQ(Positions(), placed);
  wheel->Scramble();
  EXPECT_TRUE(wheel->IsAnimatingLetters());
}

TEST_F(WheelTest, SetupEndsAPressInProgress) {
  SetupLevel("CAT");
  Down(Pos(TileWithText("C")));
  Move(Pos(TileWithText("A")));
  Vector2 far = Pos(TileWithText("A")) * 0.3f;
  Move(far);
  ASSERT_EQ(LinePoints().size(), 3u);

  SetupLevel("DOG");
  EXPECT_EQ(wheel->state(), LetterWheel::State::Idle);
  EXPECT_THAT(wheel->SelectedLetterUIs(), IsEmpty());
  EXPECT_THAT(LinePoints(), IsEmpty());
  EXPECT_EQ(wheel->uiLine->color(), pack.color);
  for (const auto& t : wheel->LetterUIs()) EXPECT_FALSE(t->selectedIndicator->gameObject()->activeSelf());
  // The rest of that press belongs to the old level: it selects nothing and the lift says nothing.
  Move(Pos(TileWithText("D")));
  Move(Pos(TileWithText("O")));
  Up(Pos(TileWithText("O")));
  EXPECT_THAT(words, IsEmpty());
  EXPECT_THAT(wheel->SelectedLetterUIs(), IsEmpty());
  Drag({TileWithText("D"), TileWithText("O"), TileWithText("G")});
  EXPECT_THAT(words, ElementsAre("DOG"));
}

TEST_F(WheelTest, AWheelSwitchedOffMidScrambleOrMidPressIsNotLeftBlocked) {
  SetupLevel("BLOCKED");
  wheel->Scramble();
  Frames(5);
  wheel->gameObject()->SetActive(false);
  Frames(30);
  wheel->gameObject()->SetActive(true);
  EXPECT_FALSE(wheel->IsAnimatingLetters());
  EXPECT_TRUE(OnCircle());
  std::vector<Vector2> settled = Positions();
  Frames(30);
  EXPECT_EQ(Positions(), settled);
  wheel->Scramble();
  EXPECT_TRUE(wheel->IsAnimatingLetters());
  engine.StepFor(0.4);

  Down(Pos(Tile(0)));
  area->SetActive(false);
  Up(Pos(Tile(0)));  // never reaches the inactive wheel
  area->SetActive(true);
  EXPECT_EQ(wheel->state(), LetterWheel::State::Idle);
  EXPECT_THAT(wheel->SelectedLetterUIs(), IsEmpty());
  EXPECT_THAT(words, IsEmpty());
  wheel->Scramble();
  EXPECT_TRUE(wheel->IsAnimatingLetters());
}

}  // namespace
}  // namespace wheel_test
