// The analytics vocabulary: every event name the game reports and one sender per kind of report.
// Each sender builds one event and hands it to AnalyticsManager::fireEvent on the caller's thread;
// every event made here goes to both back ends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/MonitoringScreen.h"
#include "analytics/SpinnerReward.h"

namespace CoreModule::Analytics {

class MonitoringActions {
 public:
  MonitoringActions() = delete;

  static inline const std::string SrcSplash = "scr_splash";
  // The prize wheel appends the spin's number in the day (1 for the first).
  static inline const std::string ActionStartSpinner = "action_start_spinner_";
  static inline const std::string ActionIsInterShow = "action_is_inter_show";
  static inline const std::string ActionIsRewardShow = "action_is_rewarded_show";
  static inline const std::string ActionLevelStart = "action_level_start";
  static inline const std::string ActionLevelComplete = "action_level_complete";
  static inline const std::string ActionSpinRewardClaimed = "action_spin_reward_claimed";
  static inline const std::string ScreenPrefix = "scr_";

  // Which screen is on top once the given one goes away; nothing when none can be named. Set by
  // the screen-view reporting; empty until then, and the latest one set answers.
  using ScreenNameResolver = std::function<std::optional<std::string>(MonitoringScreen leaving)>;
  static inline ScreenNameResolver GetActualScreenName;

  // A SCREEN event: the name unchanged when it holds "scr_" anywhere, else "scr_" + name.
  static void ScreenOpened(const std::string& screenName);
  // A SCREEN event for the screen the resolver names as now on top; nothing without an answer.
  static void PreviousScreenOpened(MonitoringScreen leaving);
  // "action_level_<L>_start" for a milestone level, then "action_level_start" with "level".
  static void LevelStart(int level);
  // "action_level_<L>_complete" for a milestone level, then "action_level_complete" with "level".
  static void LevelComplete(int level);
  // An EVENT of that name, without parameters.
  static void EventAchieved(const std::string& eventName);
  // "action_spin_reward_claimed" with "reward_type", "count" (the sector's count, not doubled)
  // and "x2" ("True"/"False").
  static void ClaimSpinReward(const Vellum::SpinnerReward& reward, bool x2);
  // An interstitial, or a rewarded video, has closed.
  static void IsInterShow();
  static void IsRewardShow();

  // The rules the senders use.
  static std::string ScreenEventName(std::string_view screenName);
  // 1, 2, 3, then every fifth level up to 100, then every fiftieth. Levels below 1 are none.
  static bool IsMilestoneLevel(int level);
};

}  // namespace CoreModule::Analytics
