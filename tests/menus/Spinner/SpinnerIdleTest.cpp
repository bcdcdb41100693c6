// The prize wheel's countdowns on the real clock's loop, which sleeps while nothing is due: each
// wakes the loop when its digits change, on the second, and the wheel's fixed steps cost no wake
// in between.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "menus/Spinner/SpinnerFixture.h"
#include "support/IdleLoop.h"

namespace spinner_test {
namespace {

using engine::Preferences;
using testing_support::IdleLoop;

class SpinnerIdleTest : public SpinnerTest {
 protected:
  ~SpinnerIdleTest() override { loop.reset(); }
  // The scene on the idle loop, its calendar starting at utcMicros; each frame's start and what
  // the countdowns show after it are kept.
  void Start(int64_t utcMicros) {
    loop = std::make_unique<IdleLoop>(utcMicros);
    engine::Canvas::SetScreenPixels(1080, 1920);
    engine::UiSystem::Install(loop->Engine());
    engine::Engine::RegisterScene("SpinnerIdleTest", [this](engine::Scene&) { Build(); });
    loop->Engine().LoadSceneNow("SpinnerIdleTest");
    record = loop->Engine().AddPhaseHook(engine::FramePhase::Render, [this] {
      frames.push_back({loop->Now(), dayText, waitText, discountText->text, discountHolder->activeSelf()});
    });
  }
  struct Frame {
    double at;
    std::string day, wait, discount;
    bool discountShown;
  };
  // The times of the frames after which a value differed from the frame before's.
  template <class T>
  std::vector<double> Changes(T Frame::*value) const {
    std::vector<double> at;
    for (size_t i = 1; i < frames.size(); ++i) {
      if (!(frames[i].*value == frames[i - 1].*value)) at.push_back(frames[i].at);
    }
    return at;
  }
  static testing::Matcher<std::vector<double>> Times(std::vector<double> expected) {
    std::vector<testing::Matcher<double>> each;
    for (double t : expected) each.push_back(testing::DoubleNear(t, 1e-6));
    return testing::ElementsAreArray(each);
  }

  std::unique_ptr<IdleLoop> loop;
  engine::Registration record;
  std::vector<Frame> frames;
};

// 2024-03-31 00:00 UTC; Berlin moves to summer time an hour later, an hour after its midnight.
constexpr int64_t kSpringDay = 1711843200;

TEST_F(SpinnerIdleTest, EachCountdownWakesTheLoopWhenItsDigitsChange) {
  // One spin used, its wait ending in 300 s, and a discount ending 2.3 s after the start at
  // 12:00:00.700, 43199.3 s before midnight.
  Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 1);
  Store(PlayerPrefsConst::SPINNER_DATE, kMay14Noon - 12 * kHour);
  Store(PlayerPrefsConst::SPINNER_SKIP_TIME, kMay14Noon + 300);
  Store(PlayerPrefsConst::DISCOUNT_END_TIME, kMay14Noon + 3);
  Start(kMay14Noon * 1000000 + 700000);
  loop->RunUntil(4.5);

  // The day's digits change at the step past each of its seconds; the wait's with every other
  // text it sends, each 0.5 s of steps; the discount's first change waits for its 0.5 s between
  // texts, the next comes as the wall clock passes the second, and it ends on its end.
  EXPECT_THAT(Changes(&Frame::day), Times({0.02, 0.32, 1.32, 2.32, 3.32, 4.32}));
  EXPECT_THAT(Changes(&Frame::wait), Times({0.02, 0.52, 1.52, 2.52, 3.52}));
  EXPECT_THAT(Changes(&Frame::discount), Times({0.02, 0.54, 1.302}));
  EXPECT_THAT(Changes(&Frame::discountShown), Times({0.02, 2.302}));
  // No other frame runs: between them the loop sleeps, and the fixed steps of the sleep run in the
  // frame that ends it.
  std::vector<double> woke;
  for (const Frame& f : frames) {
    if (f.at >= 1) woke.push_back(f.at);
  }
  EXPECT_THAT(woke, Times({1.02, 1.302, 1.32, 1.52, 2.02, 2.302, 2.32, 2.52, 3.02, 3.32, 3.52, 4.02, 4.32}));
}

TEST_F(SpinnerIdleTest, MidnightComesOnTimeWhileTheLoopSleeps) {
  testing_support::ZoneScope berlin("Europe/Berlin");
  // Both spins used; 1.5 s before local midnight of the day summer time begins, which lasts
  // 23 hours.
  const int64_t midnight = kSpringDay - kHour;
  Store(PlayerPrefsConst::SPINNER_DATE, midnight - kDay);
  Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 2);
  Start(midnight * 1000000 - 1500000);
  loop->RunUntil(1.5);
  EXPECT_EQ(dayFinished, 0);
  loop->RunUntil(1.53);
  EXPECT_EQ(dayFinished, 1);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(dayText, "22:59:59");
}

TEST_F(SpinnerIdleTest, TheTurningWheelHasEveryFrameAndTheLoopSleepsAgainAtRest) {
  Start(kMay14Noon * 1000000);
  loop->RunUntil(1);
  spinner->UseSpinner();
  const size_t before = frames.size();
  while (spinner->IsSpinning()) loop->Engine().Step();
  const double turned = loop->Now() - 1;
  EXPECT_NEAR(static_cast<double>(frames.size() - before) / turned, 60, 1);  // the frame rate
  const size_t atRest = frames.size();
  loop->RunUntil(loop->Now() + 3);
  EXPECT_LE(frames.size() - atRest, 12u);  // the countdowns' texts, a few a second
}

}  // namespace
}  // namespace spinner_test
