// The screen and popup hooks: showing the game screen reports the active level's start before the
// manager's handlers hear of it, opening the level-complete popup its completion; the home screen
// and every tenth level-complete opening ask for a rating; a missing level or prompt is skipped.
#include <gmock/gmock.h>

#include "analytics/AnalyticsCapture.h"
#include "app/ScreenPopupHooks.h"
#include "config/Constants.h"
#include "engine/core/Slot.h"
#include "engine/io/Preferences.h"
#include "game/Controller/GameControllerFixture.h"
#include "sdk/store_review/ReviewManager.h"
#include "services/ReviewController.h"

namespace game_controller_test {
namespace {

using testing::ElementsAre;

using Utility::Constants;
using sdk::store_review::ReviewManager;

class ScreenPopupHooksTest : public GameControllerTest {
 protected:
  // A case's run: the run's values as a new process has them, over the same data folder.
  static void NewRun() {
    engine::Preferences::Reload();
    Constants::CompleteLevel = 1;
    Constants::IsShowedRateUs = false;
    ReviewManager::ResetForTests();
  }
  // The rating prompt lives beside the scene, as on the start-up object.
  void AddReviewController() { engine::GameObject::Create("AppInitializer")->AddComponent<Utility::ReviewController>(); }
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

TEST_F(ScreenPopupHooksTest, TheLevelStartGoesOutBeforeTheScreenManagersShowingHandlers) {
  Load();
  Frames(1);
  controller->StartLevel(1);
  std::vector<std::string> heard;
  engine::Subscription subscription = screens->OnShowingScreen.Subscribe([&](const std::string& id) {
    heard.push_back(id + " after " + std::to_string(analytics.Events().size()) + " events");
  });
  screens->Show("game");
  EXPECT_THAT(heard, ElementsAre("game after 2 events"));
  EXPECT_THAT(analytics.Names(), ElementsAre("action_level_1_start", "action_level_start"));
}

TEST_F(ScreenPopupHooksTest, TheHomeScreenAsksForARatingOnceARunInEvenSessionsFromTheSecond) {
  struct Case {
    int sessions;
    int requests;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 1}, {7, 0}, {10, 1}};
  for (const Case& c : cases) {
    NewRun();
    Constants::SetSessionsCount(c.sessions);
    Load();
    AddReviewController();
    Frames(1);  // the manager's first frame shows the home screen
    screens->Show("game");
    screens->Show("main");
    EXPECT_EQ(ReviewManager::Requests(), c.requests) << "sessions_count " << c.sessions;
    EXPECT_EQ(Constants::IsShowedRateUs, c.requests == 1) << "sessions_count " << c.sessions;
  }
}

TEST_F(ScreenPopupHooksTest, EveryTenthLevelCompleteOpeningAsksForARatingAndEachOneIsReported) {
  Load();
  AddReviewController();
  Constants::IsShowedRateUs = true;  // the home screen's request does not hold this one back
  Frames(1);
  controller->StartLevel(1);
  std::vector<int> requestsAfter;
  for (int opening = 1; opening <= 20; ++opening) {
    Tamsk::PopupManager::Instance()->Show("level_complete");
    requestsAfter.push_back(ReviewManager::Requests());
  }
  EXPECT_EQ(requestsAfter, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(Constants::CompleteLevel, 21);
  int completions = 0;
  for (const std::string& name : analytics.Names()) completions += name == "action_level_complete";
  EXPECT_EQ(completions, 20);

  // Other ids leave the count alone; the hook runs also with no popup under its id.
  Tamsk::PopupManager::Instance()->Show("not_enough_coins");
  Tamsk::PopupManager::Instance()->popupInfos.clear();
  analytics.Clear();
  Tamsk::PopupManager::Instance()->Show("level_complete");
  EXPECT_THAT(analytics.Lines(), ElementsAre("action_level_1_complete", "action_level_complete {level=1}"));
  EXPECT_EQ(Constants::CompleteLevel, 22);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "[PopupController] Popup with id level_complete does not exist"), 1);
}

TEST_F(ScreenPopupHooksTest, WithoutTheRatingPromptOrTheAdFrontTheirHooksAreSkippedWithAWarning) {
  Constants::SetSessionsCount(2);
  Constants::CompleteLevel = 10;
  Load();
  Frames(1);
  controller->StartLevel(1);
  Tamsk::PopupManager::Instance()->Show("level_complete");
  EXPECT_EQ(Constants::CompleteLevel, 11) << "the count goes on";
  EXPECT_FALSE(Constants::IsShowedRateUs) << "a prompt that comes later may still ask";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[ScreenPopupHooks] No rating prompt"), 2);
  // The manager's first frame hides both screens before it shows the home screen.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[ScreenPopupHooks] No ad front for the banner's hide"), 2);
}

}  // namespace
}  // namespace game_controller_test
