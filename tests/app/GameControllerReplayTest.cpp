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

class GameControllerReplayTest : public GameControllerTest {
 protected:
  GameControllerReplayTest() { engine::EventSystem::Install(engine); }

  void Play(const std::string& text) {
    app::ReplayScript script;
    std::string error;
    ASSERT_TRUE(app::ReplayScript::Parse(text, "replay.txt", script, error)) << error;
    script.PlayDue(1e9);
    Frames(1);
  }
};

TEST_F(GameControllerReplayTest, WordTracesTheWheelTilesAndTheControllerJudgesIt) {
  Load();
  controller->StartLevel(1);  // letters TEA; answers TEA and EAT
  Frames(1);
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

  Play("0 click NoSuchButton\n");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"NoSuchButton\""), 1);
}

TEST(ReplayVerbsTest, WordAndClickTakeOneArgument) {
  for (const char* text : {"0 word\n", "0 word TEA EAT\n", "0 click\n", "0 click a b\n"}) {
    app::ReplayScript script;
    std::string error;
    EXPECT_FALSE(app::ReplayScript::Parse(text, "r.txt", script, error)) << text;
    EXPECT_THAT(error, testing::StartsWith("r.txt:1: '")) << text;
  }
}

}  // namespace
}  // namespace game_controller_test
