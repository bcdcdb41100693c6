// The rating prompt: the day window over the stored launch time, the launch gate (Android from
// API level 21, review information in hand), and what a failed request or launch leaves.
#include "services/ReviewController.h"

#include <gtest/gtest.h>

#include <string>

#include "config/StatisticsManager.h"
#include "services/ServicesFixture.h"

namespace services_test {
namespace {

using sdk::Outcome;
using sdk::store_review::ReviewManager;
using Utility::ReviewController;
using Utility::StatisticsManager;

// The file-time count of 2024-03-31 00:00:00 UTC, and a day and a second in its units.
constexpr int64_t kNowFileTime = 133563168000000000;
constexpr int64_t kDay = 864000000000;
constexpr int64_t kSecond = 10000000;

class ReviewControllerTest : public ServicesTest {
 protected:
  ReviewControllerTest() {
    review = Add<ReviewController>("ReviewController");
    Frames(1);
  }
  ReviewController* review = nullptr;
};

TEST_F(ReviewControllerTest, TheDayWindowHoldsThePromptBackFromOneToSixDaysAfterALaunch) {
  struct Case {
    const char* name;
    std::string stored;
    bool runs;
  };
  const Case cases[] = {
      {"never launched", "", true},
      {"12 hours ago", std::to_string(kNowFileTime - kDay / 2), true},
      {"1 day ago", std::to_string(kNowFileTime - kDay), true},
      {"1 day 1 s ago", std::to_string(kNowFileTime - kDay - kSecond), false},
      {"6 days ago", std::to_string(kNowFileTime - 6 * kDay), false},
      {"6 days 1 s ago", std::to_string(kNowFileTime - 6 * kDay - kSecond), true},
      {"clock set back", std::to_string(kNowFileTime + kDay), true},
      {"unreadable", "yesterday", true},
  };
  for (const Case& c : cases) {
    ReviewManager::ResetForTests();
    // An answer that never comes keeps the stored time as the case set it.
    ReviewManager::TestScript().request = Outcome::Hang();
    StatisticsManager::SetLastRateUsShowed(c.stored);
    review->ShowRateUs();
    EXPECT_EQ(ReviewManager::Requests(), c.runs ? 1 : 0) << c.name;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "The rating-prompt time \"yesterday\" is not a file-time count"), 1);
  StatisticsManager::SetLastRateUsShowed(std::to_string(kNowFileTime - kDay / 2));
  EXPECT_DOUBLE_EQ(review->GetDaysLastCheck(), 0.5);
}

TEST_F(ReviewControllerTest, OnlyAnAndroidFromLevel21LaunchesTheFlowAndStoresTheTime) {
  for (int level : {20, 21}) {
    ReviewManager::ResetForTests();
    engine::Preferences::DeleteAll();
    Settings("{\"android_api_level\": " + std::to_string(level) + "}");
    review->ShowRateUs();
    Frames(5);
    EXPECT_EQ(ReviewManager::Requests(), 1) << level;
    EXPECT_EQ(ReviewManager::Launches(), level == 21 ? 1 : 0) << level;
    EXPECT_EQ(StatisticsManager::LastRateUsShowed(), level == 21 ? "133563168000000000" : "") << level;
  }
  EXPECT_TRUE(log.Contains("Android OS Version: 20"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ReviewControllerTest, AFailedRequestLaunchesNothingAndAFailedLaunchHasStoredItsTime) {
  ReviewManager::TestScript().request = Outcome::Fail("store");
  review->ShowRateUs();
  Frames(5);
  EXPECT_EQ(ReviewManager::Launches(), 0);
  EXPECT_EQ(StatisticsManager::LastRateUsShowed(), "");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "RequestReviewInfo errorInternalError"), 1);

  ReviewManager::TestScript().request = Outcome::Succeed();
  ReviewManager::TestScript().launch = Outcome::Fail("store");
  ReviewManager::TestScript().errorCode = sdk::store_review::ReviewErrorCode::PlayStoreNotFound;
  review->ShowRateUs();  // the failed request stored nothing, so the window lets it through
  Frames(5);
  EXPECT_EQ(ReviewManager::Launches(), 1);
  EXPECT_EQ(StatisticsManager::LastRateUsShowed(), "133563168000000000");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "LaunchReviewFlow errorPlayStoreNotFound"), 1);
}

}  // namespace
}  // namespace services_test
