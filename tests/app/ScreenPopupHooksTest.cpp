// The level events of the screen and popup hooks: showing the game screen reports the active
// level's start, opening the level-complete popup its completion; without a level, nothing.
#include <gmock/gmock.h>

#include "analytics/AnalyticsCapture.h"
#include "app/ScreenPopupHooks.h"
#include "engine/core/Slot.h"
#include "game/Controller/GameControllerFixture.h"

namespace game_controller_test {
namespace {

using testing::ElementsAre;

class ScreenPopupHooksTest : public GameControllerTest {
 protected:
  app::ScreenPopupHooks hooks;
  engine::Registration hooksSlot = engine::Slot<Tamsk::IScreenPopupHooks>::Register(hooks);
  CoreModule::Analytics::AnalyticsCapture analytics;
};

TEST_F(ScreenPopupHooksTest, TheGameScreenStartsAndTheLevelCompletePopupCompletesTheActiveLevel) {
  Load();
  Frames(1);
  screens->Show("main");
  controller->StartLevel(1);  // letters TEA; answers TEA and EAT
  screens->Show("game");
  controller->OnWordSelected("TEA");
  controller->OnWordSelected("EAT");
  Frames(40);  // the popup opens half a second after the last word
  ASSERT_EQ(levelComplete->openings, 1);
  EXPECT_THAT(analytics.Lines(), ElementsAre("action_level_1_start", "action_level_start {level=1}",
                                             "action_level_1_complete", "action_level_complete {level=1}"));
  screens->Show("main");
  analytics.Clear();
  controller->StartLevel(4);
  screens->Show("game");
  EXPECT_THAT(analytics.Lines(), ElementsAre("action_level_start {level=4}"));
}

TEST_F(ScreenPopupHooksTest, WithoutAnActiveLevelTheLevelHooksAreSkippedWithAWarning) {
  Load();
  Frames(1);
  screens->Show("game");
  Tamsk::PopupManager::Instance()->Show("level_complete");
  EXPECT_TRUE(analytics.Events().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[ScreenPopupHooks] No active level"), 2);
}

}  // namespace
}  // namespace game_controller_test
