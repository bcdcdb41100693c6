// Names the whole game shares: the scenes, and the remote-configuration keys the game reads.
#pragma once

namespace DataModel {

class GameConstants {
 public:
  GameConstants() = delete;

  static constexpr const char* SplashSceneName = "Splash";
  static constexpr const char* MenuSceneName = "Main_Grid";

  static constexpr const char* IsSpinnerEnabled = "is_spinner_enabled";
  static constexpr const char* WhenShowFirstStartInterstitial = "when_show_first_start_interstitial";
  static constexpr const char* WhenShowFirstNextLevelInterstitial = "when_show_first_next_level_interstitial";
  static constexpr const char* ShowAdsOnNextLevelFreq = "show_ads_on_next_level_freq";
  static constexpr const char* ShowSpinnerOnSessionNum = "session_num_show_spinner";
  static constexpr const char* PackOrder = "pack_order";
};

}  // namespace DataModel
