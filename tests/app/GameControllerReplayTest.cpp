// Replays drive the game as a finger would: "word" traces the wheel's tiles with pointer events
// and the controller judges what the wheel reports; "click" presses a named object's centre.
#include <gmock/gmock.h>

#include "app/ReplayScript.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/Controller/GameControllerFixture.h"

namespace game_controller_test {
namespace {

using testing::ElementsAre;

// Each test builds its scene, runs a frame, and then hands Play a short script whose effects it
// reads from the level record, the coin balance, the button listeners or the captured log. The
// event system is installed in the constructor, before any test creates a canvas. ReplayVerbsTest
// stands apart, because refusing a wrong argument count needs only the parser.
class GameControllerReplayTest : public GameControllerTest {
 protected:
  GameControllerReplayTest() { engine::EventSystem::Install(engine); }

  void Play(const std::string& text) {
    engine::Result<app::ReplayScript> script = app::ReplayScript::Parse(text, "replay.txt");
    ASSERT_TRUE(script.Ok()) << script.Error();
    // Every script here is timed at 0, so a time of 1e9 makes all its lines due in this one call,
    // with no simulated waiting.
    script->PlayDue(1e9);
    Frames(1);
  }
};

TEST_F(GameControllerReplayTest, WordTracesTheWheelTilesAndTheControllerJudgesIt) {
  Load();
  controller->StartLevel(1);  // letters TEA; answers TEA and EAT
  Frames(1);
  // The lower-case word is recorded as TEA, so the script's case does not matter. Both words are
  // traced with no frame between them.
  Play("0 word tea\n0 word EAT\n");
  EXPECT_THAT(Record().foundWords, ElementsAre("TEA", "EAT"));
  EXPECT_EQ(controller->LastCompletedLevelNumber(), 1);

  // Letters the wheel does not have: one error line, no pointer event.
  controller->StartLevel(2);
  Frames(1);
  Play("0 word TEAS\n");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "[Replay] line 1: cannot trace \"TEAS\""), 1);
  EXPECT_TRUE(Record().foundWords.empty());
}

TEST_F(GameControllerReplayTest, ClickPressesTheFirstActiveObjectOfThatNameWithARect) {
  Load();
  controller->StartLevel(1);
  GameObject* canvas = engine::CreateCanvas("ButtonCanvas");
  // The usable button is added last, so a lookup that stopped at the first matching name would
  // find the inactive or the zero-sized one instead.
  auto addButton = [&](bool active, float side) {
    GameObject* o = engine::CreateUIObject("ShowHint", canvas);
    Rt(o)->SetSizeDelta({side, side});
    o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<engine::Button>();
    o->SetActive(active);
    return button;
  };
  int inactiveClicks = 0, emptyClicks = 0;
  addButton(false, 100)->onClick.AddListener([&] { ++inactiveClicks; });
  addButton(true, 0)->onClick.AddListener([&] { ++emptyClicks; });
  addButton(true, 100)->onClick.AddListener([&] { controller->ShowHint(); });
  Frames(1);
  Play("0 click ShowHint\n");
  EXPECT_EQ(controller->Coins(), 490);
  EXPECT_EQ(inactiveClicks + emptyClicks, 0);

  // The name is looked up when the line is played, not when it is parsed, so the script still
  // passes Play's check and the miss appears in the log.
  Play("0 click NoSuchButton\n");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"NoSuchButton\""), 1);
}

TEST_F(GameControllerReplayTest, ClickTakesAPathToTellObjectsOfTheSameNameApart) {
  Load();
  GameObject* canvas = engine::CreateCanvas("ButtonCanvas");
  std::vector<std::string> clicked;
  // The buttons are 100 wide and centred at -300 and 300, so a press on one cannot land on the
  // other. The listener copies parent because it outlives this call's argument.
  auto addButton = [&](const std::string& parent, float x) {
    GameObject* holder = engine::CreateUIObject(parent, canvas);
    GameObject* box = engine::CreateUIObject("inner", holder);
    GameObject* o = engine::CreateUIObject("spinButton", box);
    Rt(o)->SetSizeDelta({100, 100});
    Rt(o)->SetAnchoredPosition({x, 0});
    o->AddComponent<engine::Image>();
    o->AddComponent<engine::Button>()->onClick.AddListener([&clicked, parent] { clicked.push_back(parent); });
  };
  addButton("main", -300);
  addButton("spin", 300);
  Frames(1);
  // The bare name takes the first match, under main. The path spin/spinButton leaves out inner, so
  // a path may skip levels between the parts it names.
  Play("0 click spinButton\n0 click spin/spinButton\n0 click main/inner/spinButton\n");
  EXPECT_THAT(clicked, testing::ElementsAre("main", "spin", "main"));
  // Two objects match the last part, but neither has an ancestor called level, so the click is
  // refused.
  Play("0 click level/spinButton\n");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"level/spinButton\""), 1);
}

TEST(ReplayVerbsTest, WordAndClickTakeOneArgument) {
  for (const char* text : {"0 word\n", "0 word TEA EAT\n", "0 click\n", "0 click a b\n"}) {
    EXPECT_THAT(app::ReplayScript::Parse(text, "r.txt").Error(), testing::StartsWith("r.txt:1: '")) << text;
  }
}

}  // namespace
}  // namespace game_controller_test
