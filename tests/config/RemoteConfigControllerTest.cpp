// The configuration chain (defaults, first copy, fetch, activation, readiness, second copy), each
// way it can fail, and the getters' fallbacks.
#include "config/RemoteConfigController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigFixture.h"
#include "config/GameConstants.h"
#include "config/UserDataStorage.h"
#include "sdk/app_services/CrashReports.h"
#include "sdk/app_services/RemoteConfig.h"

namespace config_test {
namespace {

using sdk::Outcome;
using sdk::app_services::CrashReports;
using sdk::app_services::Script;
using Utility::RemoteConfigController;
using Utility::UserDataStorage;

// The five copied preferences in the order the table lists them: freq, first start, first next
// level, the flag (1/0), spinner session; -1 where absent.
std::vector<int> Copied() {
  std::vector<int> values;
  // The two interstitial settings are stored with "_after_session" at the end, while the remote
  // keys they are copied from lack it. Reading with -1 keeps an absent flag apart from a stored
  // false, which is 0.
  for (const char* key : {"show_ads_on_next_level_freq", "when_show_first_start_interstitial_after_session",
                          "when_show_first_next_level_interstitial_after_session", "is_spinner_enabled",
                          "session_num_show_spinner"})
    values.push_back(engine::Preferences::GetInt(key, -1));
  return values;
}

class RemoteConfigControllerTest : public ConfigTest {
 protected:
  RemoteConfigController& Controller() { return RemoteConfigController::Instance(); }
  // The handler keeps a reference to the caller's int, so the tests declare the int before the
  // subscription: locals are destroyed in reverse order, and the counter is still there when the
  // subscription goes.
  engine::Subscription Count(int& events) {
    return RemoteConfigController::OnRemoteConfigInitialized.Subscribe([&events] { ++events; });
  }
};

// Follows the whole chain without a network: the defaults event is raised inside the call, the
// first copy comes a frame later, and a failed fetch delays readiness but does not prevent it.
TEST_F(RemoteConfigControllerTest, OfflineFirstRunCopiesTheDefaultsTwiceAndIsReady) {
  Script().fetch = Outcome::Fail("offline", sdk::app_services::RemoteConfig::MinimumFetchSeconds);
  int events = 0;
  engine::Subscription counting = Count(events);
  std::vector<std::vector<int>> seenAtEvent;
  engine::Subscription atEvent =
      RemoteConfigController::OnRemoteConfigInitialized.Subscribe([&] { seenAtEvent.push_back(Copied()); });
  int defaultEvents = 0;
  engine::Subscription defaults = RemoteConfigController::OnDefaultRemoteConfigInitialized.Subscribe([&] { ++defaultEvents; });

  Controller().InitializeRemoteConfigAsync();
  EXPECT_EQ(defaultEvents, 1) << "raised without waiting for the defaults";
  EXPECT_EQ(Copied(), (std::vector<int>{-1, -1, -1, -1, -1}));
  Frames(1);
  // In table order: freq 2, first start 2, next level 5, the flag true as 1, spinner session 2.
  EXPECT_EQ(Copied(), (std::vector<int>{2, 2, 5, 1, 2})) << "the first copy, once the defaults are set";
  EXPECT_FALSE(Controller().Initialized());
  FramesUntil([&] { return Controller().Initialized(); });
  EXPECT_EQ(events, 1);
  // The failed fetch brought no values, so the second copy writes the same numbers again.
  EXPECT_EQ(Copied(), (std::vector<int>{2, 2, 5, 1, 2}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Perfomance FetchComplete was unsuccessful\nLastFetchStatus: Failure\noffline"), 1);
  ASSERT_EQ(CrashReports::Breadcrumbs().size(), 1u);
  // The same text that went to the error log is left as a breadcrumb for a later crash report.
  EXPECT_EQ(CrashReports::Breadcrumbs()[0], "Perfomance FetchComplete was unsuccessful\nLastFetchStatus: Failure\noffline");
  // Runs on well past readiness to catch an event raised a second time.
  Frames(30);
  EXPECT_EQ(events, 1);
}

TEST_F(RemoteConfigControllerTest, ASuccessfulFetchBringsTheRemoteValuesAfterTheEvent) {
  // Remote values arrive as text, even numbers and flags. Three of the five copied keys are set,
  // so the final copy mixes 4, 0 and 3 from here with the defaults 2 and 5; pack_order is not
  // copied and is read through the controller.
  Script().remoteValues = {{"show_ads_on_next_level_freq", "4"}, {"is_spinner_enabled", "false"},
                           {"session_num_show_spinner", "3"}, {"pack_order", "CITY,FOREST"}};
  std::vector<int> atEvent;
  engine::Subscription seen = RemoteConfigController::OnRemoteConfigInitialized.Subscribe([&] { atEvent = Copied(); });
  Controller().InitializeRemoteConfigAsync();
  FramesUntil([&] { return Controller().Initialized(); });
  // A listener that reads the preferences inside its handler still gets the defaults. The fetched
  // values are stored by the end of the frame in which Initialized turns true.
  EXPECT_EQ(atEvent, (std::vector<int>{2, 2, 5, 1, 2})) << "the event comes before the second copy";
  EXPECT_EQ(Copied(), (std::vector<int>{4, 2, 5, 0, 3}));
  EXPECT_EQ(Controller().GetStringValue("pack_order"), "CITY,FOREST");
  EXPECT_TRUE(log.Contains("Remote data loaded and ready for use. Last fetch time "));
  EXPECT_TRUE(log.Contains("Perfomance   FirebaseRemoteConfig End"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  // Each copy reads in the table's order.
  std::vector<std::string> reads;
  // The prefix up to and including the opening quote is 26 characters long, so the key starts at
  // position 26 and runs to the next quote. For is_spinner_enabled that quote is at 44, and 44 -
  // 26 gives its 18 characters.
  for (const auto& line : log.Lines())
    if (line.text.rfind("Getting remote value for '", 0) == 0) reads.push_back(line.text.substr(26, line.text.find('\'', 26) - 26));
  // Taking begin() + 5 below is only defined when at least five reads were logged.
  ASSERT_GE(reads.size(), 5u);
  // These five belong to the first copy; whatever was read later is not compared.
  EXPECT_EQ(std::vector<std::string>(reads.begin(), reads.begin() + 5),
            (std::vector<std::string>{"show_ads_on_next_level_freq", "when_show_first_start_interstitial",
                                      "when_show_first_next_level_interstitial", "is_spinner_enabled",
                                      "session_num_show_spinner"}));
}

// Each row breaks one step and lets the others succeed. The chain stops when setting the defaults
// throws, or when the defaults or the fetch end without completing; a failed or pending result, a
// throwing fetch or a failed activation still leads to readiness with the built-in values.
TEST_F(RemoteConfigControllerTest, EachFailingStepEndsOrCarriesOnAsItShould) {
  struct Case {
    const char* name;
    Outcome setDefaults, fetch, activate;
    // Separate from the fetch outcome because the fetch call itself succeeds in that row; only the
    // status it reports stays Pending.
    bool pending;
    std::string error;  // the one error line
    bool ready;
    std::vector<int> copied;
  };
  // The copied values show how far the chain got: none means it stopped before the first copy,
  // builtIn that this copy ran. The row "fetch not completed" ends between the two points, with
  // builtIn stored but not ready.
  const std::vector<int> none{-1, -1, -1, -1, -1}, builtIn{2, 2, 5, 1, 2};
  const Case cases[] = {
      {"defaults throw", Outcome::Throw("bad defaults"), Outcome::Succeed(), Outcome::Succeed(), false,
       "Firebase initialize error: bad defaults", false, none},
      {"defaults not completed", Outcome::Incomplete(), Outcome::Succeed(), Outcome::Succeed(), false,
       "Perfomance Retrieval hasn't finished.", false, none},
      {"defaults failed", Outcome::Fail("disk"), Outcome::Succeed(), Outcome::Succeed(), false, "", true, builtIn},
      {"fetch not completed", Outcome::Succeed(), Outcome::Incomplete(), Outcome::Succeed(), false,
       "Perfomance Retrieval hasn't finished.", false, builtIn},
      {"fetch pending", Outcome::Succeed(), Outcome::Succeed(), Outcome::Succeed(), true,
       "Perfomance FetchComplete was unsuccessful\nLastFetchStatus: Pending", true, builtIn},
      {"fetch throws", Outcome::Succeed(), Outcome::Throw("no network stack"), Outcome::Succeed(), false,
       "Perfomance FetchDataAsync was unsuccessful\nno network stack", true, builtIn},
      {"activation fails", Outcome::Succeed(), Outcome::Succeed(), Outcome::Fail("store"), false, "", true, builtIn},
  };
  for (const Case& c : cases) {
    // This also empties the breadcrumbs, which are counted from zero at the end of each round.
    sdk::app_services::ResetForTests();
    RemoteConfigController::ResetForTests();
    // Without this the values stored by "defaults failed" would still be there for "fetch not
    // completed", which would then pass even if its first copy never ran.
    engine::Preferences::DeleteAll();
    Script().setDefaults = c.setDefaults;
    Script().fetch = c.fetch;
    Script().activate = c.activate;
    Script().fetchStaysPending = c.pending;
    log.Clear();
    int events = 0;
    engine::Subscription counting = Count(events);
    Controller().InitializeRemoteConfigAsync();
    // A fixed number of frames instead of waiting for readiness, because three of the rows never
    // become ready.
    Frames(60);
    EXPECT_EQ(Controller().Initialized(), c.ready) << c.name;
    EXPECT_EQ(events, c.ready ? 1 : 0) << c.name;
    EXPECT_EQ(Copied(), c.copied) << c.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.error.empty() ? 0 : 1) << c.name;
    if (!c.error.empty()) {
      EXPECT_TRUE(log.Contains(c.error)) << c.name;
    }
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // error begins with the prefix. "Perfomance Retrieval hasn't finished." is logged without a
    // breadcrumb, "Firebase initialize error: bad defaults" leaves one, and a row without an error
    // leaves none.
    const bool breadcrumb = c.error.rfind("Perfomance Retrieval", 0) != 0 && !c.error.empty();
    EXPECT_EQ(CrashReports::Breadcrumbs().size(), breadcrumb ? 1u : 0u) << c.name;
  }
}

// Asks the getters first before any setup and then with remote values that are too large or are
// not of the wanted type; either way they have to answer with a value.
TEST_F(RemoteConfigControllerTest, GettersFallBackAndNeverThrow) {
  // Nothing set up yet: the built-in defaults answer.
  EXPECT_EQ(Controller().GetStringValue(DataModel::GameConstants::PackOrder),
            "FOREST,RIVERINE,CITY,DESERT,JUNGLE,MOUNTAINS,OCEAN,PLAINS,SPACE,TROPICAL");
  EXPECT_TRUE(Controller().GetBooleanValue("is_spinner_enabled"));
  EXPECT_EQ(Controller().GetInt("when_show_first_next_level_interstitial"), 5);
  // A key without a remote value or a default gives the type's zero value, and as the count below
  // shows, no error line.
  EXPECT_EQ(Controller().GetInt("no_such_key"), 0);
  EXPECT_EQ(Controller().GetStringValue("no_such_key"), "");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  Script().remoteValues = {{"show_ads_on_next_level_freq", "5000000000"}, {"session_num_show_spinner", "-4294967295"},
                           {"when_show_first_start_interstitial", "often"}, {"is_spinner_enabled", "perhaps"},
                           {"when_show_first_next_level_interstitial", "99999999999999999999"}};
  Controller().InitializeRemoteConfigAsync();
  FramesUntil([&] { return Controller().Initialized(); });
  // The second copy has already read these same bad values, so the log is emptied and the
  // breadcrumbs counted here to measure only the calls below.
  log.Clear();
  const size_t crumbs = CrashReports::Breadcrumbs().size();
  // 5000000000 fits 64 bits but not 32; taking away 4294967296 leaves 705032704.
  EXPECT_EQ(Controller().GetInt("show_ads_on_next_level_freq"), 705032704) << "the low 32 bits";
  // -4294967295 + 4294967296 is 1, so the low 32 bits hold 1.
  EXPECT_EQ(Controller().GetBooleanInt("session_num_show_spinner"), 1);
  EXPECT_EQ(Controller().GetInt("when_show_first_start_interstitial"), 2);
  EXPECT_TRUE(Controller().GetBooleanValue("is_spinner_enabled"));
  // The remote text is beyond the largest 64-bit integer, 9223372036854775807, so it counts as
  // unreadable and the default 5 is used.
  EXPECT_EQ(Controller().GetInt("when_show_first_next_level_interstitial"), 5);
  // One line each for "often", "perhaps" and the twenty-digit number. The two values cut to 32
  // bits are valid 64-bit integers and report nothing.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "[RemoteConfigController] Remote value for '"), 3);
  EXPECT_TRUE(log.Contains("[RemoteConfigController] Remote value for 'when_show_first_start_interstitial': the value "
                           "\"often\" is not a 64-bit integer; using 2."));
  EXPECT_EQ(CrashReports::Breadcrumbs().size(), crumbs + 3);
  // The accessor's own fallback for an absent key is 3, so the 2 was written by a copy from the
  // controller.
  EXPECT_EQ(UserDataStorage::WhenShowFirstStartInterstitial(), 2);
}

}  // namespace
}  // namespace config_test
