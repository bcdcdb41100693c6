// The screen, button and toggle monitors and the previous-screen resolver, on small scenes stepped
// frame by frame: when a view is reported, which switches silence it, and what the resolver names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticButton.h"
#include "analytics/AnalyticScreen.h"
#include "analytics/AnalyticUIController.h"
#include "analytics/AnalyticsCapture.h"
#include "analytics/MonitoringActions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Screen/Screen.h"
#include "support/EngineFixture.h"

namespace CoreModule::Analytics {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScreenViewReportingTest : public testing_support::EngineTest {
 protected:
  ScreenViewReportingTest() { canvas = engine::CreateCanvas("Canvas"); }
  ~ScreenViewReportingTest() override { MonitoringActions::GetActualScreenName = nullptr; }

  // An inactive object with a canvas group and a monitor, so a test sets its fields before it wakes.
  AnalyticScreen* Monitor(const std::string& name, MonitoringScreen kind) {
    GameObject* o = engine::CreateUIObject(name, canvas);
    o->SetActive(false);
    o->AddComponent<engine::CanvasGroup>();
    auto* monitor = o->AddComponent<AnalyticScreen>();
    monitor->screenType = kind;
    return monitor;
  }
  static void SetShown(AnalyticScreen* screen, bool shown) {
    screen->GetComponent<engine::CanvasGroup>()->alpha = shown ? 1.0f : 0.0f;
  }

  GameObject* canvas = nullptr;
  AnalyticsCapture analytics;
  engine::LogCapture log;
};

TEST_F(ScreenViewReportingTest, APopupsViewIsReportedOneFrameAfterItOpensEvenWhenItClosesAtOnce) {
  AnalyticScreen* settings = Monitor("settings", MonitoringScreen::settings);
  settings->gameObject()->SetActive(true);
  EXPECT_THAT(analytics.Lines(), IsEmpty()) << "not in the frame it opens";
  Frames(1);
  EXPECT_THAT(analytics.Lines(), ElementsAre("scr_settings"));
  EXPECT_EQ(analytics.Events()[0].EventType(), AnalyticsEvent::Type::SCREEN);

  // Opened and closed within one frame: the report of the opening still goes out.
  analytics.Clear();
  settings->gameObject()->SetActive(false);
  settings->gameObject()->SetActive(true);
  settings->gameObject()->SetActive(false);
  Frames(2);
  EXPECT_THAT(analytics.Lines(), ElementsAre("scr_settings"));
}

TEST_F(ScreenViewReportingTest, TheSwitchesDecideWhichEnablingsAndShowingsReport) {
  struct Case {
    const char* name;
    MonitoringScreen kind;
    bool skipFirst, onEnable, external;
    std::vector<std::string> expected;  // after: enable, disable, enable, shown externally
  };
  const Case cases[] = {
      {"defaults", MonitoringScreen::spinner, false, true, false, {"scr_spinner", "scr_spinner"}},
      {"skip the first enabling", MonitoringScreen::spinner, true, true, false, {"scr_spinner"}},
      {"external only", MonitoringScreen::game, false, false, true, {"scr_game"}},
      {"enablings and showings", MonitoringScreen::game, true, true, true, {"scr_game", "scr_game"}},
      {"no kind", MonitoringScreen::none, false, true, true, {}},
  };
  for (const Case& c : cases) {
    analytics.Clear();
    AnalyticScreen* monitor = Monitor(c.name, c.kind);
    monitor->isSkipSendAnalyticsFirstTime = c.skipFirst;
    monitor->isCallScreenOpenedOnEnable = c.onEnable;
    monitor->isSendAnalyticsExternal = c.external;
    monitor->gameObject()->SetActive(true);
    Frames(1);
    monitor->gameObject()->SetActive(false);
    monitor->gameObject()->SetActive(true);
    Frames(1);
    monitor->SendAnalyticsExternal();
    Frames(1);
    EXPECT_EQ(analytics.Names(), c.expected) << c.name;
  }
}

TEST_F(ScreenViewReportingTest, TheResolverNamesTheFirstOpenPopupElseTheTopmostVisibleScreen) {
  auto* controller = GameObject::Create("AnalyticUIController")->AddComponent<AnalyticUIController>();
  AnalyticScreen* main = Monitor("main", MonitoringScreen::main_menu);
  AnalyticScreen* game = Monitor("game", MonitoringScreen::game);
  AnalyticScreen* blank = Monitor("blank", MonitoringScreen::none);
  AnalyticScreen* settings = Monitor("settings", MonitoringScreen::settings);
  AnalyticScreen* coins = Monitor("not_enough_coins", MonitoringScreen::not_enough_coins);
  controller->analyticScreens = {main, game, blank};
  controller->popupScreens = {settings, coins};
  for (AnalyticScreen* screen : {main, game, blank}) screen->gameObject()->SetActive(true);

  struct Case {
    const char* name;
    bool mainShown, gameShown, blankShown, settingsOpen, coinsOpen;
    MonitoringScreen leaving;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"both popups open: array order, not the top", true, false, false, true, true, MonitoringScreen::none, "settings"},
      {"the later popup alone", true, false, false, false, true, MonitoringScreen::none, "not_enough_coins"},
      {"no popup: the later visible screen", true, true, false, false, false, MonitoringScreen::none, "game"},
      {"the leaving screen is passed by", true, true, false, false, false, MonitoringScreen::game, "main_menu"},
      {"a visible screen of no kind is passed by", true, false, true, false, false, MonitoringScreen::none, "main_menu"},
      {"hidden screens are passed by", false, true, false, false, false, MonitoringScreen::none, "game"},
      {"nothing on top", false, false, false, false, false, MonitoringScreen::none, std::nullopt},
      {"only the leaving one", false, true, false, false, false, MonitoringScreen::game, std::nullopt},
  };
  for (const Case& c : cases) {
    SetShown(main, c.mainShown);
    SetShown(game, c.gameShown);
    SetShown(blank, c.blankShown);
    settings->gameObject()->SetActive(c.settingsOpen);
    coins->gameObject()->SetActive(c.coinsOpen);
    EXPECT_EQ(MonitoringActions::GetActualScreenName(c.leaving), c.expected) << c.name;
  }

  // A gone controller names nothing, and the reports say nothing.
  engine::Destroy(controller->gameObject());
  Frames(1);
  analytics.Clear();
  MonitoringActions::PreviousScreenOpened(MonitoringScreen::settings);
  EXPECT_THAT(analytics.Lines(), IsEmpty());
}

// A screen on its way out still shows while its fade runs; the screen shown in its place is on top.
TEST_F(ScreenViewReportingTest, TheResolverPassesByAScreenThatIsHiding) {
  auto* controller = GameObject::Create("AnalyticUIController")->AddComponent<AnalyticUIController>();
  AnalyticScreen* main = Monitor("main", MonitoringScreen::main_menu);
  AnalyticScreen* game = Monitor("game", MonitoringScreen::game);
  controller->analyticScreens = {main, game};
  auto* gameScreen = game->gameObject()->AddComponent<Tamsk::Screen>();
  gameScreen->hideTransition.animate = true;
  gameScreen->hideTransition.animationDuration = 0.3f;
  for (AnalyticScreen* screen : {main, game}) {
    screen->gameObject()->SetActive(true);
    SetShown(screen, true);
  }
  EXPECT_EQ(MonitoringActions::GetActualScreenName(MonitoringScreen::level_complete), "game");
  gameScreen->Hide(false, false);
  Frames(2);
  ASSERT_GT(game->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);  // still fading out
  EXPECT_EQ(MonitoringActions::GetActualScreenName(MonitoringScreen::level_complete), "main_menu");
  gameScreen->Show(false, true);
  EXPECT_EQ(MonitoringActions::GetActualScreenName(MonitoringScreen::level_complete), "game");
}

TEST_F(ScreenViewReportingTest, ClosingAPopupOverTheHomeScreenReportsTheHomeScreenAtOnce) {
  auto* controller = GameObject::Create("AnalyticUIController")->AddComponent<AnalyticUIController>();
  AnalyticScreen* main = Monitor("main", MonitoringScreen::main_menu);
  AnalyticScreen* settings = Monitor("settings", MonitoringScreen::settings);
  settings->isCallPreviousScreenOnDisable = true;
  controller->analyticScreens = {main};
  controller->popupScreens = {settings};
  main->gameObject()->SetActive(true);
  settings->gameObject()->SetActive(true);
  Frames(1);
  analytics.Clear();
  settings->gameObject()->SetActive(false);
  EXPECT_THAT(analytics.Lines(), ElementsAre("scr_main_menu"));

  // Destroyed while open (the scene goes, the app quits): nothing came into view, and the popup,
  // still active, must not name itself.
  settings->gameObject()->SetActive(true);
  Frames(1);
  analytics.Clear();
  engine::Destroy(settings->gameObject());
  Frames(1);
  EXPECT_THAT(analytics.Lines(), IsEmpty());
}

class AnalyticButtonTest : public ScreenViewReportingTest {
 protected:
  // A button with its monitor on a fresh inactive object under parent.
  AnalyticButton* ButtonMonitor(GameObject* parent) {
    GameObject* o = engine::CreateUIObject("closeButton", parent);
    o->SetActive(false);
    o->AddComponent<engine::Button>();
    return o->AddComponent<AnalyticButton>();
  }
  static void Click(AnalyticButton* monitor) { monitor->GetComponent<engine::Button>()->onClick.Invoke(); }
};

TEST_F(AnalyticButtonTest, AClickReportsTheScreenOnTopAFixedOneOrNothing) {
  auto* controller = GameObject::Create("AnalyticUIController")->AddComponent<AnalyticUIController>();
  AnalyticScreen* main = Monitor("main", MonitoringScreen::main_menu);
  AnalyticScreen* spin = Monitor("spin", MonitoringScreen::spinner);
  controller->analyticScreens = {main};
  controller->popupScreens = {spin};
  main->gameObject()->SetActive(true);

  AnalyticButton* plain = ButtonMonitor(spin->gameObject());
  AnalyticButton* previous = ButtonMonitor(spin->gameObject());
  previous->isCallPreviousScreenEvent = true;
  AnalyticButton* fixed = ButtonMonitor(spin->gameObject());
  fixed->isCallPreviousScreenEvent = true;
  fixed->isUseSpecificScreenEventOnCallPreviousScreen = true;
  fixed->specificScreenEventOnCallPreviousScreen = MonitoringScreen::spinner_reward;
  AnalyticButton* manual = ButtonMonitor(spin->gameObject());
  manual->isCallPreviousScreenEvent = true;
  manual->isCallManual = true;
  for (AnalyticButton* b : {plain, previous, fixed, manual}) b->gameObject()->SetActive(true);
  spin->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(previous->Screen(), MonitoringScreen::spinner) << "the popup's monitor hands down its kind";
  analytics.Clear();

  Click(plain);
  EXPECT_THAT(analytics.Lines(), IsEmpty());
  Click(previous);  // its own popup is still open, so it is what is on top
  Click(fixed);
  Click(manual);
  EXPECT_THAT(analytics.Lines(), ElementsAre("scr_spinner", "scr_spinner_reward")) << "at once, without a frame";
  manual->CallAnalytics();
  spin->gameObject()->SetActive(false);
  previous->CallAnalytics();
  EXPECT_THAT(analytics.Lines(), ElementsAre("scr_spinner", "scr_spinner_reward", "scr_spinner", "scr_main_menu"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AnalyticButtonTest, AButtonWithoutAScreenLogsEachClickAndReportsNothing) {
  AnalyticButton* loose = ButtonMonitor(canvas);
  loose->isCallPreviousScreenEvent = true;
  AnalyticButton* noFixedKind = ButtonMonitor(canvas);
  noFixedKind->SetupParams(MonitoringScreen::game);
  noFixedKind->isCallPreviousScreenEvent = true;
  noFixedKind->isUseSpecificScreenEventOnCallPreviousScreen = true;
  loose->gameObject()->SetActive(true);
  noFixedKind->gameObject()->SetActive(true);
  Click(loose);
  Click(loose);
  Click(noFixedKind);
  EXPECT_THAT(analytics.Lines(), IsEmpty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Analytics screen type is none"), 3);
}

TEST_F(AnalyticButtonTest, AForcedScreenAndTheScreenMonitorsKindFollowTheWakeOrder) {
  // The screen monitor wakes before the buttons beneath it, so a button's forced screen wins there.
  AnalyticScreen* popup = Monitor("spin", MonitoringScreen::spinner);
  AnalyticButton* child = ButtonMonitor(popup->gameObject());
  child->useForceScreen = true;
  child->forceScreen = MonitoringScreen::spinner_reward_x2;
  child->gameObject()->SetActive(true);
  popup->gameObject()->SetActive(true);
  EXPECT_EQ(child->Screen(), MonitoringScreen::spinner_reward_x2);

  // On one object the components wake in the order they were added: a button monitor added first
  // is then overwritten by the screen monitor.
  GameObject* both = engine::CreateUIObject("both", canvas);
  both->SetActive(false);
  both->AddComponent<engine::Button>();
  auto* first = both->AddComponent<AnalyticButton>();
  first->useForceScreen = true;
  first->forceScreen = MonitoringScreen::spinner_reward_x2;
  both->AddComponent<AnalyticScreen>()->screenType = MonitoringScreen::level_complete;
  both->SetActive(true);
  EXPECT_EQ(first->Screen(), MonitoringScreen::level_complete);
}

}  // namespace
}  // namespace CoreModule::Analytics
