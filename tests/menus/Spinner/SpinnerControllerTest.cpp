// The prize wheel's rules and its day on the simulated clock: the start from what is stored, two
// spins with the wait between them, the turning and coming to rest, the discount, midnight and
// daylight-saving days, and time spent in the background.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menus/Spinner/SpinnerFixture.h"

namespace spinner_test {
namespace {

using engine::Preferences;
using testing_support::ZoneScope;

constexpr int64_t kToday = kMay14Noon - 12 * kHour;  // 2024-05-14 00:00 UTC

// 2024-03-31 00:00 UTC: Berlin goes from +1 to +2 at 01:00 UTC; 2024-10-27 00:00 UTC: back at
// 01:00 UTC.
constexpr int64_t kSpringDay = 1711843200;
constexpr int64_t kAutumnDay = 1729987200;

TEST(SpinnerRulesTest, SectorUnderThePointer) {
  struct Case {
    double angle;
    int sector;
  };
  const Case cases[] = {
      {0, 0},     {29.9, 0},  {30, 1},  {89.9, 1}, {90, 2},     {150, 3},   {210, 4}, {269.9, 4},
      {270, 5},   {329.9, 5}, {330, 0}, {359.9, 0}, {360, 0},   {390, 1},   {-31, 5}, {-0.001, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SpinnerController::SectorAt(c.angle), c.sector) << c.angle;
}

TEST(SpinnerRulesTest, SlowDownStep) {
  struct Case {
    float speed, frame, expected;
  };
  const Case cases[] = {
      {1000, 1.0f / 60, 883.333f},  // above 120: 7 × the frame's share of the way to 0
      {1000, 0.05f, 650},           // 20 fps
      {1000, 0.2f, 0},              // 5 fps: all the way in one frame
      {121, 0.02f, 104.06f},
      {120, 1.0f / 60, 117},  // then fixed steps a frame: 3 above 100
      {100.1f, 1.0f / 60, 97.1f},
      {100, 1.0f / 60, 99.5f},  // exactly 100 takes the slowest step
      {99.9f, 1.0f / 60, 97.9f},
      {75.1f, 1.0f / 60, 73.1f},
      {75, 1.0f / 60, 74.5f},
      {0.3f, 1.0f / 60, 0},  // never below rest
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SpinnerController::SlowDownStep(c.speed, c.frame, 1000), c.expected, 0.01) << c.speed << " in " << c.frame;
  }
}

TEST(SpinnerRulesTest, CountdownTextsNeverGoBelowZero) {
  EXPECT_EQ(SpinnerController::MinutesSeconds(600), "10:00");
  EXPECT_EQ(SpinnerController::MinutesSeconds(599.99), "09:59");
  EXPECT_EQ(SpinnerController::MinutesSeconds(75 * 60 - 0.5), "74:59");  // minutes count the hours in
  EXPECT_EQ(SpinnerController::MinutesSeconds(0.4), "00:00");
  EXPECT_EQ(SpinnerController::MinutesSeconds(-12.5), "00:00");
  EXPECT_EQ(SpinnerController::HoursMinutesSeconds(3661.9), "01:01:01");
  EXPECT_EQ(SpinnerController::HoursMinutesSeconds(25 * 3600 - 1), "24:59:59");
  EXPECT_EQ(SpinnerController::HoursMinutesSeconds(-3), "00:00:00");
}

TEST_F(SpinnerTest, StartRestoresTheDayFromWhatIsStored) {
  const int64_t now = kMay14Noon;
  const std::string today = std::to_string(kToday);
  struct Case {
    const char* what;
    std::function<void()> store;
    int count;              // "spinner_count" after the start
    bool waits;             // the wait runs
    std::string skipTime;   // "spinner_skip_time" after the start
    std::string spinsLeft;  // GetSpinCountText
    bool error;             // an error line names the preferences file
  };
  const Case cases[] = {
      {"first start", [] {}, 0, false, "(none)", "2", false},
      {"both spins used yesterday",
       [] {
         Store(PlayerPrefsConst::SPINNER_DATE, kToday - kDay);
         Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 2);
       },
       0, false, "(none)", "2", false},
      {"one spin today, the wait runs on",
       [now] {
         Store(PlayerPrefsConst::SPINNER_DATE, kToday);
         Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 1);
         Store(PlayerPrefsConst::SPINNER_SKIP_TIME, now + 4 * kMinute);
       },
       1, true, std::to_string(now + 4 * kMinute), "1", false},
      {"a wait of today that has passed does not run and stays stored",
       [now] {
         Store(PlayerPrefsConst::SPINNER_DATE, kToday);
         Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 1);
         Store(PlayerPrefsConst::SPINNER_SKIP_TIME, now - kMinute);
       },
       1, false, std::to_string(now - kMinute), "1", false},
      {"a wait stored yesterday is deleted",
       [] {
         Store(PlayerPrefsConst::SPINNER_DATE, kToday - kDay);
         Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 1);
         Store(PlayerPrefsConst::SPINNER_SKIP_TIME, kToday - 10 * kMinute);
       },
       0, false, "(none)", "2", false},
      {"an unreadable date starts a new day",
       [] {
         Preferences::SetString(PlayerPrefsConst::SPINNER_DATE, "soon");
         Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 2);
       },
       0, false, "(none)", "2", true},
      {"a count above the maximum leaves no spin",
       [] {
         Store(PlayerPrefsConst::SPINNER_DATE, kToday);
         Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 5);
       },
       5, false, "(none)", "0", false},
      {"a count below zero counts as none used",
       [] {
         Store(PlayerPrefsConst::SPINNER_DATE, kToday);
         Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, -3);
       },
       0, false, "(none)", "2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Preferences::DeleteAll();
    log.Clear();
    c.store();
    Boot(now);
    Load();
    EXPECT_EQ(Count(), c.count);
    EXPECT_EQ(countAtInit, c.count);  // read before the start is announced
    EXPECT_EQ(Stored(PlayerPrefsConst::SPINNER_DATE), today);
    EXPECT_EQ(spinner->StartSkipTimer(), c.waits);
    EXPECT_EQ(waitRestored, c.waits ? 1 : 0);
    EXPECT_EQ(Stored(PlayerPrefsConst::SPINNER_SKIP_TIME), c.skipTime);
    EXPECT_EQ(spinner->GetSpinCountText(), c.spinsLeft);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, Preferences::FilePath()), c.error ? 1 : 0);
    waitRestored = 0;
  }
}

TEST_F(SpinnerTest, ARestartDuringTheWaitResumesFromTheStoredEnd) {
  Boot(kMay14Noon);
  Load();
  spinner->UseSpinner();
  ASSERT_TRUE(SpinToRest());
  Seconds(100);
  Load();  // the restart, 100 s and the spin into the wait
  Frames(1);
  ASSERT_TRUE(spinner->StartSkipTimer());
  EXPECT_EQ(waitText.substr(0, 3), "08:");  // not 10:00 again
}

TEST_F(SpinnerTest, AWaitAcrossTheSpringChangeLastsItsMinutes) {
  ZoneScope berlin("Europe/Berlin");
  // 01:58 winter time; the wait ends at 03:03 summer time, five minutes later.
  const int64_t now = kSpringDay + 58 * kMinute;
  Store(PlayerPrefsConst::SPINNER_DATE, kSpringDay - kHour);  // local midnight
  Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 1);
  Store(PlayerPrefsConst::SPINNER_SKIP_TIME, now + 5 * kMinute);
  Boot(now);
  Load();
  Frames(1);
  EXPECT_EQ(Count(), 1);
  ASSERT_TRUE(spinner->StartSkipTimer());
  EXPECT_EQ(waitText, "04:59");
}

TEST_F(SpinnerTest, TwoSpinsADayWithTheWaitBetween) {
  Boot(kMay14Noon);
  Load();
  spinner->UseSpinner();
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(spinner->IsSpinning());
  EXPECT_FALSE(spinButton->interactable);
  EXPECT_FALSE(skipButton->interactable);
  // The wait is stored as ten minutes from the spin.
  EXPECT_EQ(Stored(PlayerPrefsConst::SPINNER_SKIP_TIME), std::to_string(kMay14Noon + 600));
  EXPECT_TRUE(spinner->StartSkipTimer());

  spinner->UseSpinner();  // pressed again while it turns: ignored
  EXPECT_EQ(Count(), 1);

  ASSERT_TRUE(SpinToRest());
  EXPECT_EQ(spinnerUsed, 1);
  EXPECT_EQ(rewardPopup->openings, 1);
  EXPECT_EQ(OpenedReward(), rewards[SpinnerController::SectorAt(wheelRect->localRotation())]);
  EXPECT_TRUE(spinButton->interactable);
  EXPECT_TRUE(skipButton->interactable);
  EXPECT_EQ(waitText.substr(0, 3), "09:");
  rewardPopup->Hide(true);  // collected

  // The wait ends on its own after 600 s; its key stays.
  Seconds(590);
  EXPECT_TRUE(spinner->StartSkipTimer());
  EXPECT_EQ(timerFinished, 0);
  Seconds(10);
  EXPECT_FALSE(spinner->StartSkipTimer());
  EXPECT_EQ(timerFinished, 1);
  EXPECT_EQ(Stored(PlayerPrefsConst::SPINNER_SKIP_TIME), std::to_string(kMay14Noon + 600));

  // The second spin starts no wait and leaves the stored one as it was.
  spinner->UseSpinner();
  EXPECT_EQ(Count(), 2);
  EXPECT_FALSE(spinner->StartSkipTimer());
  ASSERT_TRUE(SpinToRest());
  EXPECT_EQ(rewardPopup->openings, 2);
  EXPECT_FALSE(spinButton->interactable);  // no spin left
  EXPECT_TRUE(skipButton->interactable);
  EXPECT_EQ(Stored(PlayerPrefsConst::SPINNER_SKIP_TIME), std::to_string(kMay14Noon + 600));
  EXPECT_EQ(spinner->GetSpinCountText(), "0");

  // With no spin left a press does nothing at all.
  spinner->UseSpinner();
  EXPECT_FALSE(spinner->IsSpinning());
  EXPECT_EQ(Count(), 2);
  Frames(5);
  EXPECT_EQ(spinnerUsed, 2);
}

TEST_F(SpinnerTest, SkippingTheWaitEndsItAndForgetsIt) {
  Boot(kMay14Noon);
  Load();
  spinner->UseSpinner();
  ASSERT_TRUE(SpinToRest());
  spinner->SkipSpinTimer();
  EXPECT_FALSE(spinner->StartSkipTimer());
  EXPECT_EQ(timerFinished, 1);
  EXPECT_EQ(Stored(PlayerPrefsConst::SPINNER_SKIP_TIME), "(none)");
  Seconds(1);
  EXPECT_EQ(timerFinished, 1);
  spinner->UseSpinner();
  EXPECT_EQ(Count(), 2);
}

class SpinnerFrameRateTest : public SpinnerTest, public ::testing::WithParamInterface<int> {};

// Below about 40 frames a second the slow-down begins before the speed-up reaches full speed.
TEST_P(SpinnerFrameRateTest, TheWheelComesToRest) {
  Boot(kMay14Noon, GetParam());
  Load();
  spinner->UseSpinner();
  Seconds(0.5);
  EXPECT_GT(spinner->RotationSpeed(), 100);
  ASSERT_TRUE(SpinToRest(20)) << "still turning at " << spinner->RotationSpeed();
  EXPECT_EQ(spinner->RotationSpeed(), 0);
  const float angle = wheelRect->localRotation();
  Frames(10);
  EXPECT_EQ(wheelRect->localRotation(), angle);
  ASSERT_EQ(rewardPopup->openings, 1);
  EXPECT_EQ(OpenedReward(), rewards[SpinnerController::SectorAt(angle)]);
}

INSTANTIATE_TEST_SUITE_P(Fps, SpinnerFrameRateTest, ::testing::Values(20, 30, 60));

TEST_F(SpinnerTest, ThePrizeIsTheSectorTheWheelStopsOn) {
  struct Case {
    float angle;
    SpinnerReward reward;
  };
  const Case cases[] = {{10, {SpinnerRewardType::coins, 10}},
                        {45, {SpinnerRewardType::coins, 20}},
                        {300, {SpinnerRewardType::discountType, 30}}};
  Boot(kMay14Noon);
  Load();
  // A wheel without speed stays where it is put.
  spinner->rotationMaxSpeed = 0;
  for (const Case& c : cases) {
    Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 0);
    wheelRect->SetLocalRotation(c.angle);
    spinner->UseSpinner();
    ASSERT_TRUE(SpinToRest());
    EXPECT_EQ(OpenedReward(), c.reward) << c.angle;
    rewardPopup->Hide(true);
  }
}

TEST_F(SpinnerTest, ASectorWithoutAPrizeOpensNothing) {
  rewards.resize(4);
  Boot(kMay14Noon);
  Load();
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "4 prizes for its 6 sectors"), 1);
  spinner->rotationMaxSpeed = 0;
  wheelRect->SetLocalRotation(300);  // sector 5
  spinner->UseSpinner();
  ASSERT_TRUE(SpinToRest());
  EXPECT_EQ(rewardPopup->openings, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "sector 5, which has no prize"), 1);
  EXPECT_TRUE(spinButton->interactable);
  EXPECT_TRUE(skipButton->interactable);
}

TEST_F(SpinnerTest, ShowSpinnerOpensTheWheelAMomentLaterWhenASpinIsLeft) {
  Boot(kMay14Noon);
  Load();
  spinner->ShowSpinner();
  Seconds(0.28);
  EXPECT_EQ(spinPopup->openings, 0);
  Seconds(0.04);
  EXPECT_EQ(spinPopup->openings, 1);

  Store(PlayerPrefsConst::SPINNER_DATE, kToday);
  Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 2);
  Load();
  spinner->ShowSpinner();
  Seconds(1);
  EXPECT_EQ(spinPopup->openings, 0);
}

TEST_F(SpinnerTest, DiscountCountsDownAndALaterPrizeLengthensIt) {
  Boot(kMay14Noon);
  Load();
  int finished = 0;
  engine::Subscription s = spinner->OnDiscountTimerFinished.Subscribe([&] { ++finished; });
  Frames(3);
  EXPECT_GE(finished, 2);  // every step without a discount, not once
  EXPECT_FALSE(spinner->HasDiscount());

  spinner->AddDiscount(75);
  EXPECT_EQ(Stored(PlayerPrefsConst::DISCOUNT_END_TIME), std::to_string(kMay14Noon + 75 * kMinute));
  Frames(2);
  finished = 0;
  EXPECT_TRUE(spinner->HasDiscount());
  EXPECT_TRUE(discountHolder->activeSelf());
  Seconds(0.55);
  EXPECT_EQ(discountText->text, "74:59");  // in its first second; minutes count the hour in
  Seconds(60);
  EXPECT_EQ(discountText->text, "73:59");

  spinner->AddDiscount(15);  // from the running end, not from now
  EXPECT_EQ(Stored(PlayerPrefsConst::DISCOUNT_END_TIME), std::to_string(kMay14Noon + 90 * kMinute));
  Seconds(0.6);
  EXPECT_EQ(discountText->text.substr(0, 4), "88:5");
  EXPECT_EQ(finished, 0);

  // A restart finds it running.
  Load();
  s = spinner->OnDiscountTimerFinished.Subscribe([&] { ++finished; });
  Frames(2);
  EXPECT_TRUE(spinner->HasDiscount());
  EXPECT_TRUE(discountHolder->activeSelf());

  Background(89 * kMinute);
  Seconds(0.6);
  EXPECT_FALSE(spinner->HasDiscount());
  EXPECT_FALSE(discountHolder->activeSelf());
  EXPECT_EQ(discountText->text, "00:00");
  EXPECT_GE(finished, 2);
  spinner->AddDiscount(5);  // after it ran out: from now
  EXPECT_EQ(Stored(PlayerPrefsConst::DISCOUNT_END_TIME),
            std::to_string(engine::WallClock::NowUtcSeconds() + 5 * kMinute));
}

TEST_F(SpinnerTest, MidnightGrantsTheNewDaysSpinsAtOnce) {
  Store(PlayerPrefsConst::SPINNER_DATE, kToday);
  Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 2);
  Boot(kToday + kDay - 2);  // 23:59:58
  Load();
  Frames(1);
  EXPECT_EQ(dayText, "00:00:01");
  Seconds(1.5);
  EXPECT_EQ(dayFinished, 0);
  Seconds(1);
  EXPECT_EQ(dayFinished, 1);
  EXPECT_EQ(spinsLeftAtDayFinished, "2");  // granted before the news
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Stored(PlayerPrefsConst::SPINNER_DATE), std::to_string(kToday + kDay));
  EXPECT_EQ(dayText, "23:59:59");
  spinner->UseSpinner();
  EXPECT_EQ(Count(), 1);
}

TEST_F(SpinnerTest, DaysOfDaylightSavingChangesLast23And25Hours) {
  ZoneScope berlin("Europe/Berlin");
  struct Case {
    const char* what;
    int64_t lastSecondLocalMidnightUtc;  // 23:59:58 local the day before
    int64_t midnightUtc;                 // local midnight that begins the day
    const char* dayText;                 // half a second into the day
  };
  const Case cases[] = {
      {"spring", kSpringDay - kHour - 2, kSpringDay - kHour, "22:59:59"},
      {"autumn", kAutumnDay - 2 * kHour - 2, kAutumnDay - 2 * kHour, "24:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Preferences::DeleteAll();
    Store(PlayerPrefsConst::SPINNER_DATE, c.midnightUtc - kDay);
    Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 2);
    dayFinished = 0;
    Boot(c.lastSecondLocalMidnightUtc);
    Load();
    Seconds(2.5);
    EXPECT_EQ(dayFinished, 1);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Stored(PlayerPrefsConst::SPINNER_DATE), std::to_string(c.midnightUtc));
    EXPECT_EQ(dayText, c.dayText);
  }
}

TEST_F(SpinnerTest, BackFromTheBackgroundTheCountdownsShowWhatIsLeft) {
  Boot(kToday + 10 * kHour);
  Load();
  Frames(1);
  EXPECT_EQ(dayText.substr(0, 5), "13:59");
  spinner->UseSpinner();
  ASSERT_TRUE(SpinToRest());
  EXPECT_EQ(waitText.substr(0, 3), "09:");

  // Four minutes away: both countdowns are four minutes on.
  Background(4 * kMinute);
  Frames(2);
  EXPECT_EQ(dayText.substr(0, 5), "13:55");
  EXPECT_TRUE(spinner->StartSkipTimer());
  Seconds(0.6);
  EXPECT_EQ(waitText.substr(0, 3), "05:");

  // The wait ran out while away: it ends at the next step.
  Background(10 * kMinute);
  Frames(2);
  EXPECT_FALSE(spinner->StartSkipTimer());
  EXPECT_EQ(timerFinished, 1);

  // Midnight passed while away: the new day begins at the next step.
  Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 2);
  Background(14 * kHour);
  Frames(2);
  EXPECT_EQ(dayFinished, 1);
  EXPECT_EQ(Count(), 0);
}

}  // namespace
}  // namespace spinner_test
