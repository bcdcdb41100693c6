// Preference reads and writes with their fallbacks.
#include "config/UserDataStorage.h"

#include "engine/io/Preferences.h"

namespace Utility {

using engine::Preferences;

// Reads and writes integer preferences, handing the fallback to the store on each read, so a
// getter itself writes nothing when its key is absent. The flag travels as an integer: the setter
// writes 1 or 0, and a stored 2 would read as false. Numbers pass through without a range check,
// so callers have to cope with zero or a negative value.
bool UserDataStorage::IsSpinnerEnabled() { return Preferences::GetInt(SpinnerEnabled, 0) == 1; }
void UserDataStorage::SetIsSpinnerEnabled(bool value) { Preferences::SetInt(SpinnerEnabled, value ? 1 : 0); }
int UserDataStorage::ShowSpinnerOnSessionNum() { return Preferences::GetInt(_ShowSpinnerOnSessionNum, 2); }
void UserDataStorage::SetShowSpinnerOnSessionNum(int value) { Preferences::SetInt(_ShowSpinnerOnSessionNum, value); }
int UserDataStorage::ShowAdsOnNextLevelFreqTimes() { return Preferences::GetInt(ShowAdsOnNextLevelFreq, 3); }
void UserDataStorage::SetShowAdsOnNextLevelFreqTimes(int value) { Preferences::SetInt(ShowAdsOnNextLevelFreq, value); }
int UserDataStorage::WhenShowFirstStartInterstitial() {
  return Preferences::GetInt(WhenShowFirstStartInterstitialAfterSession, 3);
}
void UserDataStorage::SetWhenShowFirstStartInterstitial(int value) {
  Preferences::SetInt(WhenShowFirstStartInterstitialAfterSession, value);
}
int UserDataStorage::WhenShowFirstNextLevelInterstitial() {
  return Preferences::GetInt(WhenShowFirstNextLevelInterstitialSession, 3);
}
void UserDataStorage::SetWhenShowFirstNextLevelInterstitial(int value) {
  Preferences::SetInt(WhenShowFirstNextLevelInterstitialSession, value);
}
int UserDataStorage::SessionsCount() { return Preferences::GetInt(SessionCount, 0); }
// Replaces the count instead of adding to it, so counting a start means reading SessionsCount and
// passing one more.
void UserDataStorage::SetSessionsCount(int value) { Preferences::SetInt(SessionCount, value); }

}  // namespace Utility
