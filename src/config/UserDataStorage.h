// The preference values the configuration copies in and the cold-start counter, each with what
// it reads as while absent. Every read goes to the store; every write is at once.
#pragma once

namespace Utility {

class UserDataStorage {
 public:
  UserDataStorage() = delete;

  // True only when the stored integer is exactly 1; absent reads false.
  static bool IsSpinnerEnabled();
  static void SetIsSpinnerEnabled(bool value);
  static int ShowSpinnerOnSessionNum();  // absent: 2
  static void SetShowSpinnerOnSessionNum(int value);
  static int ShowAdsOnNextLevelFreqTimes();  // absent: 3
  static void SetShowAdsOnNextLevelFreqTimes(int value);
  static int WhenShowFirstStartInterstitial();  // absent: 3
  static void SetWhenShowFirstStartInterstitial(int value);
  static int WhenShowFirstNextLevelInterstitial();  // absent: 3
  static void SetWhenShowFirstNextLevelInterstitial(int value);
  // Cold starts, counted before the first scene loads; absent: 0.
  static int SessionsCount();
  static void SetSessionsCount(int value);

 private:
  static constexpr const char* ShowAdsOnNextLevelFreq = "show_ads_on_next_level_freq";
  static constexpr const char* WhenShowFirstStartInterstitialAfterSession = "when_show_first_start_interstitial_after_session";
  static constexpr const char* WhenShowFirstNextLevelInterstitialSession =
      "when_show_first_next_level_interstitial_after_session";
  static constexpr const char* SpinnerEnabled = "is_spinner_enabled";
  static constexpr const char* _ShowSpinnerOnSessionNum = "session_num_show_spinner";
  static constexpr const char* SessionCount = "session_count";
};

}  // namespace Utility
