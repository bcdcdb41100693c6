// The vocabulary's senders.
#include "analytics/MonitoringActions.h"

#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsManager.h"
#include "engine/core/ProcessState.h"

namespace CoreModule::Analytics {
namespace {

using Type = AnalyticsEvent::Type;

// Turns what happens in the game into named analytics events and passes them to the dispatcher.
// Reports without parameters go through Send; level reports go through SendLevelEvents, which may
// fire two events for one call. Screen names first pass through ScreenEventName, so callers may
// give them with or without the prefix. The one piece of shared state is the resolver
// GetActualScreenName, registered here with ProcessState and read when a screen goes away.
const engine::Registration resolverReset = engine::ProcessState::RegisterField(MonitoringActions::GetActualScreenName);

void Send(Type type, std::string name) { AnalyticsManager::fireEvent(AnalyticsEvent(type, std::move(name))); }

// The milestone event goes out first, then the general one, which is sent for any level. With
// "_start", level 5 gives "action_level_5_start" and then "action_level_start" with level "5";
// level 7 gives just the second.
void SendLevelEvents(int level, const char* milestoneSuffix, const std::string& eventName) {
  const std::string number = std::to_string(level);
  if (MonitoringActions::IsMilestoneLevel(level)) Send(Type::ACTION, "action_level_" + number + milestoneSuffix);
  AnalyticsManager::fireEvent(AnalyticsEvent(Type::ACTION, eventName, AnalyticsParameters{{"level", number}}));
}

}  // namespace

std::string ToString(MonitoringScreen screen) {
  switch (screen) {
    case MonitoringScreen::none: return "none";
    case MonitoringScreen::level_complete: return "level_complete";
    case MonitoringScreen::not_enough_coins: return "not_enough_coins";
    case MonitoringScreen::settings: return "settings";
    case MonitoringScreen::reward_ad_granted: return "reward_ad_granted";
    case MonitoringScreen::game: return "game";
    case MonitoringScreen::category: return "category";
    case MonitoringScreen::level: return "level";
    case MonitoringScreen::main_menu: return "main_menu";
    case MonitoringScreen::spinner_reward: return "spinner_reward";
    case MonitoringScreen::spinner: return "spinner";
    case MonitoringScreen::spinner_reward_x2: return "spinner_reward_x2";
  }
  // The switch has no default, so a compiler that checks enum switches can point out a value added
  // without a name. The numbering has gaps: 2 names no screen and comes out as "2".
  return std::to_string(static_cast<int>(screen));
}

std::string MonitoringActions::ScreenEventName(std::string_view screenName) {
  // Leaves a name such as SrcSplash as it is, where adding the prefix again would give
  // "scr_scr_splash".
  if (screenName.find(ScreenPrefix) != std::string_view::npos) return std::string(screenName);
  return ScreenPrefix + std::string(screenName);
}

bool MonitoringActions::IsMilestoneLevel(int level) {
  // A level number below 1 names no level, so it is no milestone (0 and -5 are multiples of 5).
  if (level < 1) return false;
  if (level <= 3) return true;
  if (level <= 100) return level % 5 == 0;
  // 100 itself is settled by the line above. Past it the step widens: 105 is no milestone, 150 and
  // 200 are.
  return level % 50 == 0;
}

void MonitoringActions::ScreenOpened(const std::string& screenName) { Send(Type::SCREEN, ScreenEventName(screenName)); }

void MonitoringActions::PreviousScreenOpened(MonitoringScreen leaving) {
  // Calling an empty std::function throws std::bad_function_call, so a report made before a
  // resolver is set ends here.
  if (!GetActualScreenName) return;
  std::optional<std::string> onTop = GetActualScreenName(leaving);
  if (!onTop) return;
  Send(Type::SCREEN, ScreenEventName(*onTop));
}

void MonitoringActions::LevelStart(int level) { SendLevelEvents(level, "_start", ActionLevelStart); }

void MonitoringActions::LevelComplete(int level) { SendLevelEvents(level, "_complete", ActionLevelComplete); }

void MonitoringActions::EventAchieved(const std::string& eventName) { Send(Type::EVENT, eventName); }

void MonitoringActions::ClaimSpinReward(const Vellum::SpinnerReward& reward, bool x2) {
  AnalyticsManager::fireEvent(AnalyticsEvent(Type::EVENT, ActionSpinRewardClaimed,
                                             AnalyticsParameters{{"reward_type", Vellum::ToString(reward.rewardType)},
                                                                 {"count", std::to_string(reward.rewardCount)},
                                                                 {"x2", x2 ? "True" : "False"}}));
}

void MonitoringActions::IsInterShow() { Send(Type::ACTION, ActionIsInterShow); }

void MonitoringActions::IsRewardShow() { Send(Type::ACTION, ActionIsRewardShow); }

}  // namespace CoreModule::Analytics
