// The app-services bootstrap: the cold-start counter, the dependency check's outcomes and the
// remote configuration it starts only when the services are available.
#include "config/FirebaseController.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "config/ConfigFixture.h"
#include "config/RemoteConfigController.h"
#include "config/UserDataStorage.h"

namespace config_test {
namespace {

using sdk::Outcome;
using sdk::app_services::DependencyStatus;
using sdk::app_services::Script;
using Utility::FirebaseController;
using Utility::RemoteConfigController;

using FirebaseControllerTest = ConfigTest;

// Starts the app-services bootstrap and steps frames to see the order of its work. The session
// counter goes up inside the call itself, the dependency check is answered in a later frame, and
// only a check that succeeds with the status Available starts the remote configuration. Outcomes
// are scripted before InitializeFirebase is called, and the log, the stored preferences and the
// configuration controller show what followed.
TEST_F(FirebaseControllerTest, AvailableServicesAreMarkedAndStartTheConfiguration) {
  FirebaseController::InitializeFirebase();
  EXPECT_EQ(Utility::UserDataStorage::SessionsCount(), 1) << "counted before any frame";
  EXPECT_FALSE(FirebaseController::IsFirebaseAvailable());
  EXPECT_EQ(FirebaseController::AppController().app(), nullptr);

  // One frame is enough for the answer to arrive, and the flag, the app pointer and the start of
  // the configuration all follow within it.
  Frames(1);
  EXPECT_TRUE(FirebaseController::IsFirebaseAvailable());
  EXPECT_NE(FirebaseController::AppController().app(), nullptr);
  EXPECT_TRUE(log.Contains("Perfomance AppInitializerLog IsFirebaseAvailable=True"));
  EXPECT_TRUE(log.Contains("Perfomance   FirebaseRemoteConfig Start"));
  EXPECT_EQ(RemoteConfigController::Instance().RemoteConfigDefaults().size(), 6u);
  // Counted from after the frame above, so it pins the length of the whole configuration chain in
  // frames; a changed wait anywhere in the chain shows here.
  EXPECT_EQ(FramesUntil([] { return RemoteConfigController::Instance().Initialized(); }), 17);
}

TEST_F(FirebaseControllerTest, UnavailableServicesStayUnavailableAndTheColdStartStillCounts) {
  struct Case {
    Outcome check;
    DependencyStatus status;
    std::string errorLine;  // "" for none
  };
  const Case cases[] = {
      {Outcome::Succeed(), DependencyStatus::UnavailableMissing, "Could not resolve all Firebase dependencies: UnavailableMissing"},
      {Outcome::Succeed(0.5), DependencyStatus::UnavailableOther, "Could not resolve all Firebase dependencies: UnavailableOther"},
      {Outcome::Fail("play services crashed"), DependencyStatus::Available, ""},
      {Outcome::Incomplete(), DependencyStatus::Available, ""},
      {Outcome::Hang(), DependencyStatus::Available, ""},
      {Outcome::Throw("no services on this device"), DependencyStatus::Available,
       "Could not start the Firebase dependency check: no services on this device"},
  };
  int run = 0;
  for (const Case& c : cases) {
    // The stored session count outlives this reset, so it climbs by one for each row, from 1 to 6.
    FirebaseController::ResetForTests();
    Script().dependencyCheck = c.check;
    // The rows whose check does not succeed still carry Available, so a bootstrap that looked at
    // the status without the outcome would be caught.
    Script().dependencyStatus = c.status;
    log.Clear();
    FirebaseController::InitializeFirebase();
    // Leaves time for a configuration started by mistake to show itself: the test above needed 1 +
    // 17 frames to become ready.
    Frames(60);
    EXPECT_EQ(Utility::UserDataStorage::SessionsCount(), ++run);
    EXPECT_FALSE(FirebaseController::IsFirebaseAvailable()) << c.errorLine;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errorLine.empty() ? 0 : 1) << c.errorLine;
    if (!c.errorLine.empty()) {
      EXPECT_TRUE(log.Contains(c.errorLine));
    }
    EXPECT_FALSE(RemoteConfigController::Instance().Initialized());
    EXPECT_FALSE(engine::Preferences::HasKey("show_ads_on_next_level_freq")) << "no configuration, no copy";
  }
}

TEST_F(FirebaseControllerTest, TheColdStartCounterStopsAtTheLargestInt) {
  Script().dependencyCheck = Outcome::Hang();
  engine::Preferences::SetInt("session_count", std::numeric_limits<int>::max());
  FirebaseController::InitializeFirebase();
  // One more would overflow a signed int, so the counter has to stay where it is.
  EXPECT_EQ(Utility::UserDataStorage::SessionsCount(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace config_test
