// The vocabulary: names, kinds and parameters of each report, the milestone and screen-name rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "analytics/AnalyticsCapture.h"
#include "analytics/MonitoringActions.h"

namespace CoreModule::Analytics {
namespace {

using ::testing::ElementsAre;
using Type = AnalyticsEvent::Type;

TEST(MonitoringActionsTest, MilestoneLevels) {
  struct Case {
    int level;
    bool milestone;
  };
  const Case cases[] = {{-5, false}, {-1, false}, {0, false}, {1, true},    {2, true},    {3, true},
                        {4, false},  {5, true},   {6, false}, {10, true},   {95, true},   {99, false},
                        {100, true}, {101, false}, {105, false}, {110, false}, {150, true}, {200, true},
                        {250, true}, {275, false}, {1000, true}};
  for (const Case& c : cases) EXPECT_EQ(MonitoringActions::IsMilestoneLevel(c.level), c.milestone) << c.level;
}

TEST(MonitoringActionsTest, ScreenNames) {
  struct Case {
    const char* name;
    const char* event;
  };
  const Case cases[] = {{"main_menu", "scr_main_menu"},
                        {"scr_splash", "scr_splash"},
                        {"popup_scr_settings", "popup_scr_settings"},
                        {"level_scr_", "level_scr_"},
                        {"scr", "scr_scr"},
                        {"SCR_game", "scr_SCR_game"},
                        {"", "scr_"}};
  for (const Case& c : cases) EXPECT_EQ(MonitoringActions::ScreenEventName(c.name), c.event) << c.name;
  EXPECT_EQ(ToString(MonitoringScreen::main_menu), "main_menu");
  EXPECT_EQ(ToString(MonitoringScreen::spinner_reward_x2), "spinner_reward_x2");
  EXPECT_EQ(ToString(static_cast<MonitoringScreen>(2)), "2");
}

TEST(MonitoringActionsTest, LevelStartAndCompleteSendTheMilestoneEventFirstThenTheLevelEvent) {
  AnalyticsCapture analytics;
  MonitoringActions::LevelStart(4);
  MonitoringActions::LevelStart(5);
  MonitoringActions::LevelComplete(150);
  MonitoringActions::LevelComplete(0);
  EXPECT_THAT(analytics.Lines(), ElementsAre("action_level_start {level=4}", "action_level_5_start",
                                             "action_level_start {level=5}", "action_level_150_complete",
                                             "action_level_complete {level=150}", "action_level_complete {level=0}"));
  for (const AnalyticsEvent& event : analytics.Events()) {
    EXPECT_EQ(event.EventType(), Type::ACTION);
    EXPECT_TRUE(event.isForAmplitupe());
  }
}

TEST(MonitoringActionsTest, ScreenSpinAndAdReportsCarryTheirKinds) {
  AnalyticsCapture analytics;
  MonitoringActions::ScreenOpened(MonitoringActions::SrcSplash);
  MonitoringActions::ScreenOpened(ToString(MonitoringScreen::main_menu));
  MonitoringActions::EventAchieved(MonitoringActions::ActionStartSpinner + "2");
  MonitoringActions::ClaimSpinReward(Vellum::SpinnerReward(Vellum::SpinnerRewardType::coins, 25), true);
  MonitoringActions::ClaimSpinReward(Vellum::SpinnerReward(Vellum::SpinnerRewardType::discountType, 15), false);
  MonitoringActions::IsInterShow();
  MonitoringActions::IsRewardShow();
  EXPECT_THAT(analytics.Lines(),
              ElementsAre("scr_splash", "scr_main_menu", "action_start_spinner_2",
                          "action_spin_reward_claimed {reward_type=coins, count=25, x2=True}",
                          "action_spin_reward_claimed {reward_type=discountType, count=15, x2=False}",
                          "action_is_inter_show", "action_is_rewarded_show"));
  std::vector<Type> kinds;
  for (const AnalyticsEvent& event : analytics.Events()) {
    kinds.push_back(event.EventType());
    EXPECT_TRUE(event.isForAmplitupe());
  }
  EXPECT_THAT(kinds, ElementsAre(Type::SCREEN, Type::SCREEN, Type::EVENT, Type::EVENT, Type::EVENT, Type::ACTION,
                                 Type::ACTION));
}

TEST(MonitoringActionsTest, PreviousScreenOpenedAsksTheLatestResolverAndSendsNothingWithoutAnAnswer) {
  AnalyticsCapture analytics;
  MonitoringActions::GetActualScreenName = nullptr;
  MonitoringActions::PreviousScreenOpened(MonitoringScreen::settings);

  MonitoringActions::GetActualScreenName = [](MonitoringScreen) { return std::optional<std::string>("stale"); };
  std::vector<MonitoringScreen> asked;
  MonitoringActions::GetActualScreenName = [&](MonitoringScreen leaving) -> std::optional<std::string> {
    asked.push_back(leaving);
    if (leaving == MonitoringScreen::spinner) return std::nullopt;
    return leaving == MonitoringScreen::settings ? "main_menu" : "scr_game";
  };
  MonitoringActions::PreviousScreenOpened(MonitoringScreen::settings);
  MonitoringActions::PreviousScreenOpened(MonitoringScreen::spinner);
  MonitoringActions::PreviousScreenOpened(MonitoringScreen::level_complete);
  MonitoringActions::GetActualScreenName = nullptr;

  EXPECT_THAT(asked, ElementsAre(MonitoringScreen::settings, MonitoringScreen::spinner, MonitoringScreen::level_complete));
  EXPECT_THAT(analytics.Lines(), ElementsAre("scr_main_menu", "scr_game"));
  for (const AnalyticsEvent& event : analytics.Events()) EXPECT_EQ(event.EventType(), Type::SCREEN);
}

}  // namespace
}  // namespace CoreModule::Analytics
