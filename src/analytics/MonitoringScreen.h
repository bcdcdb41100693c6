// The screens and popups a screen report can name; the event is "scr_" + the value's name.
#pragma once

#include <string>

namespace CoreModule::Analytics {

enum class MonitoringScreen {
  none = 0,  // never reported
  level_complete = 1,
  not_enough_coins = 4,
  settings = 5,
  reward_ad_granted = 6,
  game = 7,
  category = 8,
  level = 9,
  main_menu = 10,
  spinner_reward = 11,
  spinner = 12,
  spinner_reward_x2 = 13,
};

// The value's name ("main_menu"); a number that names no value comes out in decimal.
std::string ToString(MonitoringScreen screen);

}  // namespace CoreModule::Analytics
