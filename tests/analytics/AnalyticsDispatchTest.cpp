// The entry point and the fan-out: nothing is delivered before a dispatcher is installed, every
// driver gets each event in list order, and a driver that throws costs only itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AnalyticsImpl.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/MonitoringActions.h"
#include "engine/core/Log.h"

namespace CoreModule::Analytics {
namespace {

using ::testing::ElementsAre;

// Notes "<tag>:<event>[ k=v...]" in a shared journal; throws after noting when asked.
class JournalDriver : public MonitoringDriver {
 public:
  JournalDriver(std::vector<std::string>& journal, std::string tag, bool throws = false)
      : journal_(journal), tag_(std::move(tag)), throws_(throws) {}
  void action(const AnalyticsEvent& event) override {
    std::string line = tag_ + ":" + event.EventID();
    if (event.Parameters()) {
      line += " {";
      for (const auto& [key, value] : *event.Parameters()) line += key + "=" + value + ";";
      line += "}";
    }
    journal_.push_back(line);
    if (throws_) throw std::runtime_error("back end down");
  }

 private:
  std::vector<std::string>& journal_;
  std::string tag_;
  bool throws_;
};

class AnalyticsDispatchTest : public ::testing::Test {
 protected:
  ~AnalyticsDispatchTest() override { AnalyticsManager::GetInstance().Init(nullptr); }

  std::shared_ptr<AnalyticsImpl> Install(std::vector<bool> throwing) {
    auto dispatcher = std::make_shared<AnalyticsImpl>();
    for (size_t i = 0; i < throwing.size(); ++i) {
      dispatcher->Drivers().push_back(std::make_unique<JournalDriver>(journal, "d" + std::to_string(i + 1), throwing[i]));
    }
    AnalyticsManager::GetInstance().Init(dispatcher);
    return dispatcher;
  }

  std::vector<std::string> journal;
};

TEST_F(AnalyticsDispatchTest, AnEventSentBeforeTheDispatcherIsInstalledIsLostForGood) {
  engine::LogCapture log;
  MonitoringActions::ScreenOpened("scr_splash");
  Install({false, false});
  EXPECT_TRUE(journal.empty());

  MonitoringActions::IsInterShow();
  EXPECT_THAT(journal, ElementsAre("d1:action_is_inter_show", "d2:action_is_inter_show"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnalyticsDispatchTest, ADriverThatThrowsIsLoggedAndTheNextDriverStillGetsTheEvent) {
  Install({true, false});
  engine::LogCapture log;
  MonitoringActions::LevelComplete(7);  // returns normally: the sender never sees the failure
  EXPECT_THAT(journal, ElementsAre("d1:action_level_complete {level=7;}", "d2:action_level_complete {level=7;}"));
  ASSERT_EQ(log.Count(engine::LogLevel::Exception), 1);
  EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr("\"action_level_complete\": back end down"));
}

TEST_F(AnalyticsDispatchTest, ParametersReachEveryDriverInTheOrderTheSenderAddedThem) {
  Install({false, false});
  AnalyticsManager::fireEvent(AnalyticsEvent(AnalyticsEvent::Type::EVENT, "e",
                                             AnalyticsParameters{{"zeta", "1"}, {"alpha", "2"}, {"mid", "3"}}));
  EXPECT_THAT(journal, ElementsAre("d1:e {zeta=1;alpha=2;mid=3;}", "d2:e {zeta=1;alpha=2;mid=3;}"));
}

TEST_F(AnalyticsDispatchTest, ALaterInstallReplacesTheEarlierDispatcher) {
  Install({false});
  auto second = std::make_shared<AnalyticsImpl>();
  std::vector<std::string> secondJournal;
  second->Drivers().push_back(std::make_unique<JournalDriver>(secondJournal, "x"));
  AnalyticsManager::GetInstance().Init(second);
  MonitoringActions::IsRewardShow();
  EXPECT_TRUE(journal.empty());
  EXPECT_THAT(secondJournal, ElementsAre("x:action_is_rewarded_show"));
}

TEST(AnalyticsEventTest, EveryConstructorButTheFlaggedOnesLeavesTheEventForBothBackEnds) {
  using Type = AnalyticsEvent::Type;
  EXPECT_TRUE(AnalyticsEvent(Type::SCREEN, "a").isForAmplitupe());
  EXPECT_FALSE(AnalyticsEvent(Type::SCREEN, "a").Parameters().has_value());
  EXPECT_TRUE(AnalyticsEvent(Type::EVENT, "a", AnalyticsParameters{}).isForAmplitupe());
  EXPECT_TRUE(AnalyticsEvent(Type::EVENT, "a", AnalyticsParameters{}).Parameters().has_value());
  EXPECT_FALSE(AnalyticsEvent(Type::ACTION, "a", false).isForAmplitupe());
  EXPECT_FALSE(AnalyticsEvent(Type::ACTION, "a", false).Parameters().has_value());
  AnalyticsEvent both(Type::ACTION, "a", AnalyticsParameters{{"k", "v"}}, false);
  EXPECT_FALSE(both.isForAmplitupe());
  both.isForAmplitupe(true);
  EXPECT_TRUE(both.isForAmplitupe());
  EXPECT_EQ(both.EventType(), Type::ACTION);
  EXPECT_EQ(both.EventID(), "a");
}

}  // namespace
}  // namespace CoreModule::Analytics
