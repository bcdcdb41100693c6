// Every preference the tables name reads its fallback while absent and the stored value after a
// write, under its own key.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/ConfigFixture.h"
#include "config/Constants.h"
#include "config/StatisticsManager.h"
#include "config/UserDataStorage.h"

namespace config_test {
namespace {

using Utility::Constants;
using Utility::UserDataStorage;

using PreferenceKeysTest = ConfigTest;

// Ties each accessor pair to its stored key by going round the accessors: a value written by the
// setter is looked up in the preference store under the literal key, then read through the getter.
// The integer settings share one table and loop, while the flag and the time text are checked by
// hand because their types differ. Rows run one after another on the same store, so an accessor
// that used an earlier row's key would read 41 instead of its fallback.
TEST_F(PreferenceKeysTest, EachKeyReadsItsFallbackThenWhatWasWritten) {
  struct Case {
    const char* key;
    int fallback;
    std::function<int()> read;
    std::function<void(int)> write;
  };
  const Case cases[] = {
      {"session_count", 0, UserDataStorage::SessionsCount, UserDataStorage::SetSessionsCount},
      {"sessions_count", 0, Constants::SessionsCount, Constants::SetSessionsCount},
      {"session_num_show_spinner", 2, UserDataStorage::ShowSpinnerOnSessionNum, UserDataStorage::SetShowSpinnerOnSessionNum},
      {"show_ads_on_next_level_freq", 3, UserDataStorage::ShowAdsOnNextLevelFreqTimes,
       UserDataStorage::SetShowAdsOnNextLevelFreqTimes},
      {"when_show_first_start_interstitial_after_session", 3, UserDataStorage::WhenShowFirstStartInterstitial,
       UserDataStorage::SetWhenShowFirstStartInterstitial},
      {"when_show_first_next_level_interstitial_after_session", 3, UserDataStorage::WhenShowFirstNextLevelInterstitial,
       UserDataStorage::SetWhenShowFirstNextLevelInterstitial},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.read(), c.fallback) << c.key;
    c.write(41);
    // No row writes or falls back to -1, so a value stored under a different key shows as -1.
    EXPECT_EQ(engine::Preferences::GetInt(c.key, -1), 41) << c.key;
    EXPECT_EQ(c.read(), 41) << c.key;
  }

  // The flag is on only for exactly 1.
  EXPECT_FALSE(UserDataStorage::IsSpinnerEnabled());
  UserDataStorage::SetIsSpinnerEnabled(true);
  EXPECT_EQ(engine::Preferences::GetInt("is_spinner_enabled", -1), 1);
  EXPECT_TRUE(UserDataStorage::IsSpinnerEnabled());
  // Written straight to the store, since the setter takes a bool and could not produce a 2.
  engine::Preferences::SetInt("is_spinner_enabled", 2);
  EXPECT_FALSE(UserDataStorage::IsSpinnerEnabled());

  EXPECT_EQ(Utility::StatisticsManager::LastRateUsShowed(), "");
  // Eighteen digits do not fit a 32-bit int, so this value is kept as text.
  Utility::StatisticsManager::SetLastRateUsShowed("133500000000000000");
  EXPECT_EQ(engine::Preferences::GetString("last_rate_us_time_showed"), "133500000000000000");
}

}  // namespace
}  // namespace config_test
