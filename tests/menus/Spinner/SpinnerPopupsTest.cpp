// The prize-wheel popups in a small scene on the simulated ad network: the spin popup's states, a
// prize collected plain or doubled for a video (coins and discount), and the paths where there is
// no video, no reward earned or no prize.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsShower.h"
#include "analytics/AnalyticsCapture.h"
#include "engine/core/DiContainer.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "engine/io/Preferences.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/graphics/Image.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Save/SaveManager.h"
#include "game/Controller/GameController.h"
#include "game/Counters/CoinController.h"
#include "game/Counters/CountersLayout.h"
#include "menus/Spinner/PlayerPrefsConst.h"
#include "menus/Spinner/SpinPopup.h"
#include "menus/Spinner/SpinRewardPopup.h"
#include "menus/Spinner/SpinnerController.h"
#include "menus/Spinner/SpinnerRewardX2Popup.h"
#include "sdk/ad_mediation/AdNetworkFixture.h"
#include "sdk/localization/LocalizationSettings.h"
#include "services/LocalizedManager.h"
#include "support/ZoneScope.h"

namespace {

using engine::GameObject;
using engine::Preferences;
using ::testing::ElementsAre;
using Vellum::PlayerPrefsConst;
using Vellum::SpinnerReward;
using Vellum::SpinnerRewardType;

// 2024-05-14 12:00:00 UTC.
constexpr int64_t kNoon = 1715688000;
// Midnight UTC at the start of the test day, 43200 s before noon. With the fixture's zone set to
// UTC it is also local midnight, so a test stores it as SPINNER_DATE to say that spins were
// already used today.
constexpr int64_t kToday = kNoon - 12 * 3600;

// The interface and the concrete type are both bound, so either one can be asked for from the
// scene's container. Build puts this component beside the SceneContext.
class SpinnerInstaller : public engine::Installer {
  ENGINE_COMPONENT(SpinnerInstaller)
 public:
  void InstallBindings(engine::DiContainer& container) override {
    container.Bind<Vellum::ISpinnerController, Vellum::SpinnerController>();
    container.Bind<Vellum::SpinnerController>();
  }
};

// Makes a child object that holds nothing but a text. The name matters just for lookups, and the
// popup's field must still be pointed at the result.
engine::TextGraphic* Text(GameObject* parent, const std::string& name) {
  return engine::CreateUIObject(name, parent)->AddComponent<engine::TextGraphic>();
}

// Each button in a place of its own, so a press reaches the one it is aimed at.
engine::Button* ButtonIn(GameObject* parent, const std::string& name) {
  // The count lives as long as the process and is not reset between scenes. Build makes six
  // buttons and the places repeat after eight, so the six of one scene never share a place,
  // wherever the count stands: starting at 6 they take 6, 7, 0, 1, 2 and 3.
  static int placed = 0;
  GameObject* o = engine::CreateUIObject(name, parent);
  auto* rect = engine::AsRectTransform(o->transform());
  rect->SetSizeDelta({100, 60});
  // The places are 110 apart for buttons 100 wide, which leaves a gap of 10. Place 0 is at x -400
  // and place 7 at x 370.
  rect->SetAnchoredPosition({-400.0f + 110.0f * static_cast<float>(placed++ % 8), 0});
  o->AddComponent<engine::Image>();
  return o->AddComponent<engine::Button>();
}

// The order of calls matters here. The constructor sets the clock and registers the scene without
// building it; a test then stores the preferences or moves the clock as its case needs; Load runs
// Build and fills the pointers below, which are null until then. StartAds comes after Load, and a
// test that leaves it out runs with no video available.
class SpinnerPopupsTest : public adtest::AdNetworkTest {
 protected:
  SpinnerPopupsTest() {
    // The clock takes microseconds while the constants are in seconds, hence the factor of a
    // million. The cast to a reference throws if the engine runs on some other clock, so a wrong
    // setup fails here and not in a later time check.
    dynamic_cast<engine::SimulatedClock&>(engine.GetClock()).SetWallTime(kNoon * 1000000);
    engine::Preferences::Reload();
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    sdk::localization::LocalizationSettings::ResetForTests();
    engine::UiSystem::Install(engine);
    // Videos load at once, earn their reward after a second, and wait for the player to close them.
    SetNetworkSettings(R"({"rewarded": {"loadSeconds": 0.1, "countdownSeconds": 1}})");
    engine::Engine::RegisterScene("SpinnerPopupsTest", [this](engine::Scene&) { Build(); });
  }
  // Preferences, the asset root and the localization settings are reached through static calls and
  // outlive the fixture, so they are put back here for the next test in the same process.
  ~SpinnerPopupsTest() override {
    engine::Preferences::Reload();
    engine::TextAssets::SetRoot("");
    sdk::localization::LocalizationSettings::ResetForTests();
  }

  // The scene, with the shipped string table loaded.
  void Load() {
    // This runs Build through the registered scene, so it must come before the next line: strings
    // is null until the scene exists.
    engine.LoadSceneNow("SpinnerPopupsTest");
    strings->Init();
    Frames(3);
    // A failed ASSERT leaves just this helper, not the test that called it. The check is here
    // because the popups' texts, such as "Spins left: 2", are compared word for word and need the
    // table.
    ASSERT_NE(sdk::localization::LocalizationSettings::GetTable("Localization"), nullptr);
  }
  // The ad front started, with a video loaded.
  void StartAds() {
    // Half a second is well over the 0.1 s that the network settings give a video to load, so one
    // is ready when this returns.
    ads->Init();
    Seconds(0.5);
  }
  // Plays the shown video to its reward (earned) or closes it before (not earned).
  void FinishVideo(bool earned) {
    // The reward is earned after 1 s, so 1.2 s is past it with some room. With false no time
    // passes before the close, which means "not earned" only if the video has not already played
    // for that second.
    if (earned) Seconds(1.2);
    ASSERT_NE(adtest::SimulatedAdNetwork::Current(), nullptr);
    // The simulated video stays up until it is closed here, so the popups get their outcome at a
    // moment the test chooses. The frames after it let the follow-up run before anything is
    // checked.
    adtest::SimulatedAdNetwork::Current()->CloseShowing();
    Frames(2);
  }
  int Balance() const { return game->Coins(); }
  // The prize claims reported (the ad front reports its videos too).
  std::vector<std::string> Claims() const {
    // Keeps the lines in the order they were reported, so a test can compare the whole list and
    // also catch a claim that was reported twice.
    std::vector<std::string> lines;
    for (const std::string& line : analytics.Lines()) {
      if (line.starts_with("action_spin_reward_claimed")) lines.push_back(line);
    }
    return lines;
  }
  // The text on screen, which can lag behind Balance: after a doubled prize the balance is right
  // at once and the counter catches up while the coins fly.
  std::string CounterText() const { return counterText->text; }

  // Builds by hand the objects the popups and the wheel need and connects their fields. It runs
  // inside the scene load, so the raw pointers it stores belong to that scene and are good only
  // while it is loaded.
  void Build() {
    GameObject* canvas = engine::CreateCanvas("Canvas");
    GameObject* context = GameObject::Create("SceneContext");
    context->AddComponent<engine::SceneContext>();
    context->AddComponent<SpinnerInstaller>();
    GameObject* initializer = GameObject::Create("AppInitializer");
    ads = initializer->AddComponent<AdsShower>();
    strings = initializer->AddComponent<Utility::LocalizedManager>();
    GameObject::Create("SaveManager")->AddComponent<Tamsk::SaveManager>();
    game = GameObject::Create("GameController")->AddComponent<Vellum::GameController>();
    // The balances expected in the tests start from these 100 coins: a plain prize of 50 makes 150
    // and a doubled one 200.
    game->coinsToStart = 100;
    game->wordFile = "";
    GameObject* counter = Vellum::BuildCoinCounter(canvas);
    counterText = counter->FindDescendant("coinsText")->GetComponent<engine::TextGraphic>();
    popups = GameObject::Create("PopupManager")->AddComponent<Tamsk::PopupManager>();
    spinner = GameObject::Create("SpinnerController")->AddComponent<Vellum::SpinnerController>();
    // Five of the six prizes are 50 coins and one is a 15 minute discount. A test that turns this
    // wheel must therefore accept either kind, or replace the list first.
    spinner->spinnerRewards = {{SpinnerRewardType::coins, 50}, {SpinnerRewardType::discountType, 15},
                               {SpinnerRewardType::coins, 50}, {SpinnerRewardType::coins, 50},
                               {SpinnerRewardType::coins, 50}, {SpinnerRewardType::coins, 50}};
    GameObject* wheel = engine::CreateUIObject("rouletteWheel", canvas);
    spinner->rouletteWheel = engine::AsRectTransform(wheel->transform());

    GameObject* spinObject = engine::CreateUIObject("spin", canvas);
    spin = spinObject->AddComponent<Vellum::SpinPopup>();
    spin->spinsLeftText = Text(spinObject, "spinsLeftText");
    spin->spinSkipTimerText = Text(spinObject, "spinSkipTimerText");
    spin->nextDayTimer = Text(spinObject, "nextDayTimer");
    spin->nextSpinHolder = engine::CreateUIObject("nextSpinHolder", spinObject);
    spin->skipTimerHolder = engine::CreateUIObject("skipTimerHolder", spinObject);
    spin->spinButton = ButtonIn(spinObject, "spinButton");
    spin->spinSkipTimerButton = ButtonIn(spinObject, "spinSkipTimerButton");
    spin->closeButton = ButtonIn(spinObject, "spinCloseButton");
    // The controller and the spin popup share the same two button objects, so a change made by one
    // is seen by the other and by the checks on the popup.
    spinner->spinButton = spin->spinButton;
    spinner->skipTimerButton = spin->spinSkipTimerButton;

    GameObject* rewardObject = engine::CreateUIObject("spin_reward", canvas);
    reward = rewardObject->AddComponent<Vellum::SpinRewardPopup>();
    reward->coinsText = Text(rewardObject, "coinsText");
    reward->coinsInfoText = Text(rewardObject, "coinsInfoText");
    reward->coinsImage = engine::CreateUIObject("coinsImage", rewardObject)->AddComponent<engine::Image>();
    reward->discountText = Text(rewardObject, "discountText");
    reward->discountTimeText = Text(rewardObject, "discountTimeText");
    reward->discountInfoText = Text(rewardObject, "discountInfoText");
    reward->discountImage = engine::CreateUIObject("discountImage", rewardObject)->AddComponent<engine::Image>();
    reward->discountTimeHolder = engine::CreateUIObject("discountTimeHolder", rewardObject);
    reward->collectButton = ButtonIn(rewardObject, "collectButton");
    reward->claimX2Button = ButtonIn(rewardObject, "claimX2Button");

    GameObject* x2Object = engine::CreateUIObject("spin_reward_x2", canvas);
    x2 = x2Object->AddComponent<Vellum::SpinnerRewardX2Popup>();
    x2->coinsHolder = engine::CreateUIObject("coinsHolder", x2Object);
    x2->discountHolder = engine::CreateUIObject("discountHolder", x2Object);
    x2->coinsText = Text(x2Object, "x2CoinsText");
    x2->discountText = Text(x2Object, "x2DiscountText");
    x2->coinMarker = engine::AsRectTransform(engine::CreateUIObject("coinMarker", x2Object)->transform());
    x2->closeButton = ButtonIn(x2Object, "x2CloseButton");

    // The popups are registered under their object names, which is why tests open them as "spin",
    // "spin_reward" and "spin_reward_x2". They start inactive, so one that is active later has
    // been shown.
    for (Tamsk::Popup* p : std::vector<Tamsk::Popup*>{spin, reward, x2}) {
      p->canAndroidBackClosePopup = true;
      popups->popupInfos.push_back({p->name(), p});
      p->gameObject()->SetActive(false);
    }
    // This has to follow the loop, which has just set the flag to true for all three. The prize
    // popup is the one that the back key must not close.
    reward->canAndroidBackClosePopup = false;
  }

  // The prize popup opened over the spin popup, as the wheel does when it comes to rest.
  void OpenPrize(const SpinnerReward& prize) {
    popups->Show("spin");
    // The prize travels as a boxed value in the payload array. The popup reads it from there, so a
    // missing or wrong value is a case of its own.
    popups->Show("spin_reward", {engine::Boxed(prize)});
    Frames(1);
  }
  // Both parts are needed for a popup to count as open: it must be showing to the manager's side
  // and its object must be active.
  bool Open(Tamsk::Popup* popup) const { return popup->IsShowing() && popup->gameObject()->activeSelf(); }
  static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeSelf(); }
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o->activeSelf(); }

  // Members are built before the constructor's body runs, so the zone is already UTC when the
  // clock is set. Day changes and countdowns to midnight then do not depend on the zone of the
  // machine.
  testing_support::ZoneScope utc{"UTC"};
  engine::LogCapture log;
  CoreModule::Analytics::AnalyticsCapture analytics;
  AdsShower* ads = nullptr;
  Utility::LocalizedManager* strings = nullptr;
  Vellum::GameController* game = nullptr;
  engine::TextGraphic* counterText = nullptr;
  Tamsk::PopupManager* popups = nullptr;
  Vellum::SpinnerController* spinner = nullptr;
  Vellum::SpinPopup* spin = nullptr;
  Vellum::SpinRewardPopup* reward = nullptr;
  Vellum::SpinnerRewardX2Popup* x2 = nullptr;
};

// Follows one spin from the full day's allowance through the wheel's turn and the wait to the
// video that ends the wait.
TEST_F(SpinnerPopupsTest, TheSpinPopupFollowsTheDay) {
  Load();
  popups->Show("spin");
  Frames(2);
  EXPECT_EQ(spin->spinsLeftText->text, "Spins left: 2");
  EXPECT_TRUE(Shown(spin->spinButton));
  EXPECT_TRUE(spin->spinButton->interactable);
  EXPECT_TRUE(Shown(spin->nextSpinHolder));
  EXPECT_FALSE(Shown(spin->spinSkipTimerButton));
  EXPECT_FALSE(spin->nextDayTimer->gameObject()->activeSelf());

  ASSERT_TRUE(Click("spinButton"));  // the button is bound while the popup is open
  // The spin is counted when the wheel starts, not when it stops: the text is already down to 1
  // while the wheel turns.
  EXPECT_EQ(spin->spinsLeftText->text, "Spins left: 1");
  EXPECT_TRUE(spinner->IsSpinning());
  while (spinner->IsSpinning()) Frames(1);
  // At rest: the wait runs, and the prize popup is up.
  EXPECT_TRUE(Shown(spin->spinSkipTimerButton));
  EXPECT_TRUE(Shown(spin->skipTimerHolder));
  EXPECT_FALSE(Shown(spin->spinButton));
  EXPECT_FALSE(Shown(spin->nextSpinHolder));
  EXPECT_TRUE(Open(reward));
  Seconds(0.5);
  // Only the minutes are compared. The wait is ten minutes, so shortly after it starts the text
  // begins with "09:", and the exact second is left open.
  EXPECT_EQ(spin->spinSkipTimerText->text.substr(0, 3), "09:");

  // The video ends the wait; without one available the button does nothing.
  spin->SkipSpinTimerHandler();
  // Despite its name the call is used here as a question: it gives true while a wait is running
  // and false once the video has ended it.
  EXPECT_TRUE(spinner->StartSkipTimer());
  StartAds();
  spin->SkipSpinTimerHandler();
  FinishVideo(true);
  EXPECT_FALSE(spinner->StartSkipTimer());
  // The default comes back when the key is absent, so this shows that the stored end was removed
  // and a restart would not bring the wait back.
  EXPECT_EQ(Preferences::GetString(PlayerPrefsConst::SPINNER_SKIP_TIME, "(none)"), "(none)");
  EXPECT_TRUE(Shown(spin->spinButton));
  EXPECT_TRUE(spin->spinButton->interactable);
  EXPECT_FALSE(Shown(spin->spinSkipTimerButton));
}

TEST_F(SpinnerPopupsTest, OpenedDuringTheWaitItShowsTheSkipButtonAndTheCountdown) {
  Preferences::SetString(PlayerPrefsConst::SPINNER_DATE, std::to_string(kToday));
  Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 1);
  // The preferences must be written before Load, so that the scene starts from them as after a
  // restart. The end is 300 s after noon, and a little over 0.6 s later 299 whole seconds are
  // left, shown as 04:59.
  Preferences::SetString(PlayerPrefsConst::SPINNER_SKIP_TIME, std::to_string(kNoon + 300));
  Load();
  popups->Show("spin");
  EXPECT_TRUE(Shown(spin->spinSkipTimerButton));
  EXPECT_TRUE(Shown(spin->skipTimerHolder));
  EXPECT_FALSE(Shown(spin->spinButton));
  Seconds(0.6);
  EXPECT_EQ(spin->spinSkipTimerText->text, "04:59");  // from the stored end, not from 10:00
}

TEST_F(SpinnerPopupsTest, WithNoSpinLeftItShowsTheNextDayAndMidnightBringsTheSpins) {
  Preferences::SetString(PlayerPrefsConst::SPINNER_DATE, std::to_string(kToday));
  Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 2);
  // The clock is put 3 s before midnight. The few frames of Load and the half second below leave
  // about 2.4 s, hence 00:00:02; the 3 s after that carry it past midnight. The factor is 64 bits
  // wide so that the product cannot overflow.
  dynamic_cast<engine::SimulatedClock&>(engine.GetClock()).SetWallTime((kToday + 86400 - 3) * int64_t{1000000});
  Load();
  popups->Show("spin");
  Seconds(0.5);
  EXPECT_EQ(spin->spinsLeftText->text, "Spins left: 0");
  EXPECT_TRUE(Shown(spin->spinButton));
  // With no spin left the button stays visible but cannot be pressed. During a wait it is hidden
  // instead and the skip button takes its place.
  EXPECT_FALSE(spin->spinButton->interactable);
  EXPECT_FALSE(Shown(spin->nextSpinHolder));
  EXPECT_TRUE(spin->nextDayTimer->gameObject()->activeSelf());
  EXPECT_EQ(spin->nextDayTimer->text, "Next spins in 00:00:02");

  Seconds(3);
  EXPECT_EQ(spin->spinsLeftText->text, "Spins left: 2");
  EXPECT_TRUE(spin->spinButton->interactable);
  EXPECT_TRUE(Shown(spin->nextSpinHolder));
  EXPECT_FALSE(spin->nextDayTimer->gameObject()->activeSelf());
}

TEST_F(SpinnerPopupsTest, CollectingACoinPrizePaysItAtOnceAndClosesBoth) {
  Load();
  OpenPrize({SpinnerRewardType::coins, 50});
  EXPECT_EQ(reward->coinsText->text, "x 50");
  EXPECT_EQ(reward->coinsInfoText->text, "You have won 50 coins!");
  EXPECT_TRUE(reward->coinsImage->gameObject()->activeSelf());
  EXPECT_FALSE(reward->discountImage->gameObject()->activeSelf());
  EXPECT_FALSE(reward->discountTimeHolder->activeSelf());

  ASSERT_TRUE(Click("collectButton"));
  // 100 and the prize of 50. The balance and the counter's text are both right straight after the
  // press, with no frame run in between by the test.
  EXPECT_EQ(Balance(), 150);
  EXPECT_EQ(CounterText(), "150");
  EXPECT_FALSE(reward->IsShowing());
  EXPECT_THAT(Claims(), ElementsAre("action_spin_reward_claimed {reward_type=coins, count=50, x2=False}"));
  // The spin popup is still showing right after the press, because its closing takes time; 0.35 s
  // later it is gone.
  EXPECT_TRUE(spin->IsShowing());
  Seconds(0.35);
  EXPECT_FALSE(Open(spin));
}

TEST_F(SpinnerPopupsTest, DoublingACoinPrizeCreditsItAsTheDoublePopupOpens) {
  Load();
  StartAds();
  OpenPrize({SpinnerRewardType::coins, 50});
  reward->ClaimX2Handler();
  FinishVideo(true);
  ASSERT_TRUE(Open(x2));
  EXPECT_FALSE(reward->IsShowing());
  EXPECT_TRUE(x2->coinsHolder->activeSelf());
  EXPECT_FALSE(x2->discountHolder->activeSelf());
  EXPECT_EQ(x2->coinsText->text, "x 100");
  EXPECT_EQ(Balance(), 200);  // 100 in all, not 150
  Seconds(0.15);
  // The money was credited before this point, so the five flying coins are only for show and must
  // not add to the balance.
  EXPECT_EQ(Vellum::CoinController::Instance()->CoinsInFlight(), 5);
  Seconds(2);
  EXPECT_EQ(CounterText(), "200");
  EXPECT_FALSE(Open(spin));
  // The claim reports the prize as won, 50, and marks the doubling with x2. The 100 paid does not
  // appear in it.
  EXPECT_THAT(Claims(), ElementsAre("action_spin_reward_claimed {reward_type=coins, count=50, x2=True}"));
}

TEST_F(SpinnerPopupsTest, ClosingTheDoublePopupAtOnceLosesNothing) {
  Load();
  // The payload is the plain prize of 50 and the popup doubles it itself: 100 + 2 * 50 = 200.
  // Passing an amount already doubled would pay four times the prize.
  popups->Show("spin_reward_x2", {engine::Boxed(SpinnerReward(SpinnerRewardType::coins, 50))});
  x2->CloseHandler();
  Frames(2);
  EXPECT_EQ(Balance(), 200);
  // Closing early cuts the coin flight short, and the counter must still reach the full sum. The
  // later check, a second on, makes sure nothing left from the flight pays again.
  EXPECT_EQ(CounterText(), "200");
  Seconds(1);
  EXPECT_EQ(Balance(), 200);
}

TEST_F(SpinnerPopupsTest, DoublingADiscountGivesTwiceTheMinutes) {
  Load();
  StartAds();
  OpenPrize({SpinnerRewardType::discountType, 15});
  EXPECT_EQ(reward->discountTimeText->text, "15 min");
  EXPECT_EQ(reward->discountInfoText->text, "Hints cost half for 15 minutes!");
  EXPECT_FALSE(reward->coinsImage->gameObject()->activeSelf());
  EXPECT_TRUE(reward->discountTimeHolder->activeSelf());
  reward->ClaimX2Handler();
  FinishVideo(true);
  ASSERT_TRUE(Open(x2));
  EXPECT_EQ(x2->discountText->text, "30 min");
  EXPECT_TRUE(x2->discountHolder->activeSelf());
  const int64_t end = std::stoll(Preferences::GetString(PlayerPrefsConst::DISCOUNT_END_TIME));
  // The end is stored as UTC seconds in a string. Twice 15 minutes is 1800 s from now, with one
  // second allowed for the frames that have run since.
  EXPECT_NEAR(end - engine::WallClock::NowUtcSeconds(), 30 * 60, 1);
  Frames(2);
  EXPECT_TRUE(spinner->HasDiscount());
  EXPECT_EQ(Balance(), 100);
  EXPECT_THAT(Claims(),
              ElementsAre("action_spin_reward_claimed {reward_type=discountType, count=15, x2=True}"));
}

TEST_F(SpinnerPopupsTest, NoVideoOrNoRewardChangesNothing) {
  Load();
  OpenPrize({SpinnerRewardType::coins, 50});
  reward->ClaimX2Handler();  // the network is not started: no video
  Frames(2);
  EXPECT_TRUE(Open(reward));
  StartAds();
  // Now a video does play, but it is closed with no reward. The prize popup must stay open as in
  // the first try, so the player can still collect the plain prize.
  reward->ClaimX2Handler();
  FinishVideo(false);  // closed before the reward
  EXPECT_TRUE(Open(reward));
  EXPECT_FALSE(x2->IsShowing());
  EXPECT_EQ(Balance(), 100);
  EXPECT_TRUE(Claims().empty());
  // The back key cannot take the prize away.
  EXPECT_TRUE(popups->CloseActivePopup());
  EXPECT_TRUE(Open(reward));
}

// Three bad payloads go through all three ways out: collect, double and the double popup's close.
// None may pay, report a claim or leave a popup stuck.
TEST_F(SpinnerPopupsTest, APopupWithoutAPrizeShowsNoneAndOnlyCloses) {
  Load();
  struct Case {
    const char* what;
    engine::BoxedArray payload;
    const char* error;
  };
  const Case cases[] = {
      {"no payload", {}, "Reward is null"},
      {"not a prize", {engine::Boxed(std::string("50 coins"))}, "Reward is null"},
      {"an unknown prize", {engine::Boxed(SpinnerReward(static_cast<SpinnerRewardType>(7), 50))}, "Unknown reward type 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log is emptied for each case, since two of them expect the same message and the count
    // must be one per case.
    log.Clear();
    popups->Show("spin");
    popups->Show("spin_reward", c.payload);
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, c.error), 1);
    EXPECT_FALSE(reward->coinsImage->gameObject()->activeSelf());
    EXPECT_FALSE(reward->discountImage->gameObject()->activeSelf());
    EXPECT_FALSE(reward->coinsInfoText->gameObject()->activeSelf());
    EXPECT_FALSE(reward->discountInfoText->gameObject()->activeSelf());
    reward->CollectHandler();
    EXPECT_FALSE(reward->IsShowing());
    Seconds(0.4);
    EXPECT_FALSE(Open(spin));

    popups->Show("spin_reward", c.payload);
    reward->ClaimX2Handler();
    // No video is available in this test, yet the popup closes. With a real prize it would stay
    // open, as the test above shows; with none there is nothing to keep.
    EXPECT_FALSE(reward->IsShowing());
    Frames(2);

    popups->Show("spin_reward_x2", c.payload);
    EXPECT_FALSE(x2->coinsHolder->activeSelf());
    EXPECT_FALSE(x2->discountHolder->activeSelf());
    x2->CloseHandler();
    Frames(2);
  }
  // Checked once after the loop, so the sum covers all the cases together.
  EXPECT_EQ(Balance(), 100);
  EXPECT_FALSE(spinner->HasDiscount());
  EXPECT_TRUE(Claims().empty());
}

// The game paused or quit at each step of a prize: what was won and not yet paid is paid before
// the save is written, and once. After a pause the player goes on to the end of the step (collect,
// or the video's close), which pays only what is still owed.
enum class Step { WheelTurning, PrizeShown, DiscountShown, VideoPlaying, DiscountVideoPlaying, VideoEarned, DoubleShown };

// One row of the table: the step to stop at, whether to pause or quit there, and what must be
// stored then and at the end. The final values are not read for a quit, so those rows leave them
// at 0.
struct EndCase {
  const char* name;
  Step step;
  bool quit;
  int savedCoins;       // in the save file after the pause or the quit (100 to start with)
  int savedMinutes;     // of discount stored then
  int finalCoins;       // after a pause, once the step has gone on to its end
  int finalMinutes;
};

// GoogleTest finds this by the argument's type and prints the row's name in its messages in place
// of the raw bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class PrizeAtPauseOrQuitTest : public SpinnerPopupsTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  // Reads the coins from the file and not from the game object, so it can also be used after the
  // engine has shut down.
  int SavedCoins() const {
    const std::string text = engine::Files::ReadAll(data / "save.json").ValueOr("");
    return engine::JsonNode::Parse(text, "save.json").ValueOr({})["save"]["coins"].AsInt();
  }
  // Whole minutes of discount left, 0 when none is stored.
  static int DiscountMinutes() {
    const std::string end = Preferences::GetString(PlayerPrefsConst::DISCOUNT_END_TIME);
    if (end.empty()) return 0;
    // The 30 s round to the nearest minute, so the time spent in frames does not lose one: 899 s
    // left gives (899 + 30) / 60 = 15, where plain division would give 14.
    return static_cast<int>((std::stoll(end) - engine::WallClock::NowUtcSeconds() + 30) / 60);
  }
};

TEST_P(PrizeAtPauseOrQuitTest, WhatWasWonIsPaidOnceBeforeTheSave) {
  const EndCase& c = GetParam();
  Load();
  StartAds();
  const bool discount = c.step == Step::DiscountShown || c.step == Step::DiscountVideoPlaying;
  if (c.step == Step::WheelTurning) {
    // All six places get the same prize, so the final 150 coins hold wherever the wheel stops.
    spinner->spinnerRewards = std::vector<SpinnerReward>(6, SpinnerReward(SpinnerRewardType::coins, 50));
    popups->Show("spin");
    spinner->UseSpinner();
    Frames(10);
    ASSERT_TRUE(spinner->IsSpinning());
  } else {
    OpenPrize(discount ? SpinnerReward(SpinnerRewardType::discountType, 15) : SpinnerReward(SpinnerRewardType::coins, 50));
  }
  // This relies on the order of Step: all the values from VideoPlaying on are reached through the
  // double button. A new step must be placed on the right side of it.
  if (c.step >= Step::VideoPlaying) {
    reward->ClaimX2Handler();
    Frames(2);
  }
  if (c.step == Step::VideoEarned) Seconds(1.2);  // earned; the video is still on screen
  if (c.step == Step::DoubleShown) FinishVideo(true);

  // From here on a quit has no scene to go on with, so just the stored values are checked and the
  // test returns. A pause goes on below.
  if (c.quit) engine.Shutdown();
  else engine.SendApplicationPause(true);
  EXPECT_EQ(SavedCoins(), c.savedCoins);
  EXPECT_EQ(DiscountMinutes(), c.savedMinutes);
  if (c.quit) return;

  engine.SendApplicationPause(false);
  switch (c.step) {
    case Step::WheelTurning:
      while (spinner->IsSpinning()) Frames(1);
      // Nothing was owed at the pause, so the whole prize is paid here: 100 becomes 150.
      reward->CollectHandler();
      break;
    case Step::PrizeShown:
    case Step::DiscountShown:
      // The pause has already paid the prize, so collecting must only close the popup: coins stay
      // at 150, or the discount at 15 minutes.
      reward->CollectHandler();
      break;
    case Step::VideoPlaying:
    case Step::DiscountVideoPlaying:
      // The pause paid the plain part and the earned video adds the rest: 100, then 150, then 200
      // coins, or 15 and then 30 minutes.
      FinishVideo(true);
      x2->CloseHandler();
      break;
    case Step::VideoEarned:
      // False here only skips the waiting. The video had already earned its reward before the
      // pause, so the full 200 was saved then and the close must add nothing.
      FinishVideo(false);
      x2->CloseHandler();
      break;
    case Step::DoubleShown:
      x2->CloseHandler();
      break;
  }
  Frames(2);
  EXPECT_FALSE(reward->IsShowing());
  EXPECT_EQ(Balance(), c.finalCoins);
  EXPECT_EQ(DiscountMinutes(), c.finalMinutes);
  // A second pause writes the save again. It must hold the same sum as the balance, which shows
  // that the pause does not pay a settled prize once more.
  engine.SendApplicationPause(true);
  EXPECT_EQ(SavedCoins(), c.finalCoins);
}

// Seven steps, each with a pause and a quit. The last argument makes the row's name part of the
// test's name, so names must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Steps, PrizeAtPauseOrQuitTest,
    ::testing::Values(
        // Nothing is won before the wheel stops.
        EndCase{"WheelTurningPause", Step::WheelTurning, false, 100, 0, 150, 0},
        EndCase{"WheelTurningQuit", Step::WheelTurning, true, 100, 0, 0, 0},
        EndCase{"PrizeShownPause", Step::PrizeShown, false, 150, 0, 150, 0},
        EndCase{"PrizeShownQuit", Step::PrizeShown, true, 150, 0, 0, 0},
        EndCase{"DiscountShownPause", Step::DiscountShown, false, 100, 15, 100, 15},
        EndCase{"DiscountShownQuit", Step::DiscountShown, true, 100, 15, 0, 0},
        // The video has not earned the double yet: the plain prize is paid, the video the rest.
        EndCase{"VideoPlayingPause", Step::VideoPlaying, false, 150, 0, 200, 0},
        EndCase{"VideoPlayingQuit", Step::VideoPlaying, true, 150, 0, 0, 0},
        EndCase{"DiscountVideoPlayingPause", Step::DiscountVideoPlaying, false, 100, 15, 100, 30},
        EndCase{"DiscountVideoPlayingQuit", Step::DiscountVideoPlaying, true, 100, 15, 0, 0},
        EndCase{"VideoEarnedPause", Step::VideoEarned, false, 200, 0, 200, 0},
        EndCase{"VideoEarnedQuit", Step::VideoEarned, true, 200, 0, 0, 0},
        EndCase{"DoubleShownPause", Step::DoubleShown, false, 200, 0, 200, 0},
        EndCase{"DoubleShownQuit", Step::DoubleShown, true, 200, 0, 0, 0}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
