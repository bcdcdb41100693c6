// The level-complete popup in a small scene on the simulated clock: what it shows for a first
// completion, a replay and the last level; a payload it cannot use; the count-up and the bar at
// several frame rates; the between-levels cadence; and that every way out stops the rewards and
// shows the balance.
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "config/Constants.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/audio/AudioSystem.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Save/SaveManager.h"
#include "framework/Screen/Screen.h"
#include "framework/Screen/ScreenManager.h"
#include "game/Controller/GameController.h"
#include "game/Counters/CoinController.h"
#include "game/Counters/CountersLayout.h"
#include "game/Rules/RulesTestLevels.h"
#include "menus/Game/LevelCompletePopup.h"
#include "support/NewProcessTest.h"

namespace menus_test {
namespace {

using engine::GameObject;
using engine::LogLevel;
using Vellum::GameController;
using Vellum::LevelCompletePopup;
using namespace Vellum::test_levels;

// Goes into the popup's animDuration in Build. The timings below count from it: 0.3 s of zoom plus
// a 0.25 s pause make the 0.55 s that pass before the points start to count.
constexpr float kShowDuration = 0.3f;

// Builds the popup by hand in a small scene and drives it frame by frame. A test calls Boot first,
// because controller, screens and popup are null until the scene is built, then Open with a
// Payload, then Seconds to let the rewards play. The result of each close collects in closes.
class LevelCompletePopupTest : public testing_support::NewProcessTest {
 protected:
  LevelCompletePopupTest() {
    // These three settings belong to the process, not to an engine, so they are made before Boot
    // creates one. Saves and preferences then go to the temporary folder.
    engine::AudioSystem::UseNullBackend();
    engine::DataFolder::SetPath(dir.Path());
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
  }
  ~LevelCompletePopupTest() override {
    // A test that never booted has no engine to shut down. Members are destroyed only after this
    // body has run, so dir still stands while the engine and the process state are taken down.
    if (engine_) engine_->Shutdown();
    engine_.reset();
    engine::ProcessState::Reset();  // while the data folder still exists
  }

  // The engine at fps frames a second and the scene, through its first frame.
  void Boot(int fps = 60) {
    engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::SimulatedClock>(fps));
    // The clock takes microseconds, so the seconds are multiplied by a million. The LL suffix
    // keeps the product in 64 bits. The time is set before the scene loads, so everything built
    // there already sees the same fixed wall time.
    dynamic_cast<engine::SimulatedClock&>(engine_->GetClock()).SetWallTime(1715688000LL * 1000000);
    engine::Canvas::SetScreenPixels(1080, 1920);
    engine::UiSystem::Install(*engine_);
    // Build runs as the scene's loader and fills the raw pointers of the fixture, so they can be
    // used once LoadSceneNow has returned.
    engine::Engine::RegisterScene("PopupTest", [this](engine::Scene&) { Build(); });
    engine_->LoadSceneNow("PopupTest");
    engine_->Step();
  }
  void Seconds(double s) { engine_->StepFor(s); }

  void Build() {
    GameObject* canvas = engine::CreateCanvas("Canvas");
    GameObject::Create("SaveManager")->AddComponent<Tamsk::SaveManager>();
    controller = GameObject::Create("GameController")->AddComponent<GameController>();
    // The first category's 20 levels are what the tests count on: Payload takes its index from 0
    // to 19, and the bar moves in twentieths. The second category leaves two more levels in the
    // catalogue after the twentieth.
    Vellum::PackInfo forest = Pack("FOREST", {ListCategory("seedling", 20), ListCategory("sapling", 2)});
    forest.backgroundPath = "backgrounds/forest.png";
    controller->packInfos = {forest};
    // The tests reach this counter through CoinController::Instance(), both for its text and for
    // the number of coins in flight.
    Vellum::BuildCoinCounter(canvas);
    screens = GameObject::Create("ScreenManager")->AddComponent<Tamsk::ScreenManager>();
    // Two screens are enough to see a change of screen: the close test starts on "game" and
    // expects to land on "main".
    for (const char* id : {"main", "game"}) {
      GameObject* o = engine::CreateUIObject(id, canvas);
      auto* screen = o->AddComponent<Tamsk::Screen>();
      screen->id = id;
      screens->screens.push_back(screen);
    }
    auto* popups = GameObject::Create("PopupManager")->AddComponent<Tamsk::PopupManager>();
    GameObject* o = engine::CreateUIObject("level_complete", canvas);
    popup = o->AddComponent<LevelCompletePopup>();
    popup->animDuration = kShowDuration;
    popup->canAndroidBackClosePopup = true;
    // Makes a child of the popup's object with the given name and a text on it. The popup's
    // references are filled in here one by one, so a new reference in the popup needs a line in
    // this list too.
    auto text = [o](const char* name) { return engine::CreateUIObject(name, o)->AddComponent<engine::TextGraphic>(); };
    popup->backgroundImage = engine::CreateUIObject("backgroundImage", o)->AddComponent<engine::Image>();
    popup->packNameText = text("packNameText");
    popup->levelText = text("levelText");
    popup->categoryText = text("categoryText");
    popup->replayedText = text("replayedText");
    popup->extraWordsText = text("extraWordsText");
    popup->nextLevelButtonText = text("nextLevelButtonText");
    popup->gamePointsText = text("gamePointsText");
    popup->extraWordsCoinMarker = engine::AsRectTransform(engine::CreateUIObject("extraWordsCoinMarker", o)->transform());
    popup->categoryCoinPrizeIcon = engine::AsRectTransform(engine::CreateUIObject("categoryCoinPrizeIcon", o)->transform());
    popup->categoryProgressSlider = engine::CreateUIObject("categoryProgressSlider", o)->AddComponent<engine::Slider>();
    popup->closeButton = engine::CreateUIObject("closeButton", o)->AddComponent<engine::Button>();
    popup->nextLevelButton = engine::CreateUIObject("nextLevelButton", o)->AddComponent<engine::Button>();
    // The id must match the one Open passes to Show, since the manager finds the popup by it.
    popups->popupInfos.push_back({"level_complete", popup});
    // Switched off last, once every reference is in place; the popup comes up only through Show.
    o->SetActive(false);
  }

  // The payload of a completion of level `index` (0-based) of the first category.
  engine::BoxedArray Payload(int index, bool replayed, int points, int added, int categoryCoins, int extraWords,
                             bool last = false) {
    // References into the controller's own list, not copies: the level below stores their
    // addresses, so a payload is good only while this controller lives.
    const auto& pack = controller->PackInfos()[0];
    const auto& category = pack.categoryInfos[0];
    Vellum::ActiveLevel level{&pack, &category, category.LevelDatas[static_cast<size_t>(index)], nullptr};
    // Read when the payload is made. A test that gives coins first gets balances that already
    // include them and has to correct the payload itself.
    const int before = controller->Coins();
    // The order is fixed: level, replayed, points before, points added, category coins, balance
    // before and after those coins, bonus words, balance before and after the bonus coins, last
    // level. A bonus word is worth one coin. With a balance of 100, 50 category coins and 3 words,
    // the balances read 100 and 150, then 150 and 153.
    return {engine::Boxed(level), engine::Boxed(replayed), engine::Boxed(points), engine::Boxed(added),
            engine::Boxed(categoryCoins), engine::Boxed(before), engine::Boxed(before + categoryCoins),
            engine::Boxed(extraWords), engine::Boxed(before + categoryCoins),
            engine::Boxed(before + categoryCoins + extraWords), engine::Boxed(last)};
  }
  // Forgets the closes of earlier openings, so a check on closes sees just this one. The callback
  // joins the cancelled flag and the returned strings into one word: "play_next" for a plain
  // result, "cancelled" for a cancel that returns nothing.
  void Open(const engine::BoxedArray& payload) {
    closes.clear();
    Tamsk::PopupManager::Instance()->Show("level_complete", payload,
                                          [this](bool cancelled, const engine::BoxedArray& out) {
                                            std::string what = cancelled ? "cancelled" : "";
                                            for (const auto& v : out) what += v.Get<std::string>("?", "test");
                                            closes.push_back(what);
                                          });
  }
  bool Active(const engine::Ref<engine::TextGraphic>& t) const { return t->gameObject()->activeSelf(); }
  float Bar() const { return popup->categoryProgressSlider->value(); }
  std::string Points() const { return popup->gamePointsText->text; }

  // Declared first, so destroyed last: members go in reverse order, and nothing below outlives the
  // folder.
  engine::iotest::TempFolder dir;
  engine::LogCapture log;
  std::unique_ptr<engine::Engine> engine_;
  // The scene owns these three objects. The pointers are set by Build and must not be used after
  // the engine shuts down.
  GameController* controller = nullptr;
  Tamsk::ScreenManager* screens = nullptr;
  LevelCompletePopup* popup = nullptr;
  std::vector<std::string> closes;
};

TEST_F(LevelCompletePopupTest, AFirstCompletionShowsTheLevelItsCategoryAndTheBarsStretch) {
  Boot();
  Open(Payload(6, false, 40, 21, 0, 2));
  EXPECT_EQ(popup->packNameText->text, "FOREST");
  // The payload's index counts from 0 and the texts from 1: index 6 is level 7, and the button
  // offers level 8.
  EXPECT_EQ(popup->levelText->text, "LEVEL 7");
  EXPECT_EQ(popup->categoryText->text, "seedling 7 / 20");
  EXPECT_EQ(popup->extraWordsText->text, "+ 2 Extra Words");
  EXPECT_EQ(popup->nextLevelButtonText->text, "PLAY LEVEL 8");
  // On opening the popup shows the points from before the level; the 21 added are counted up
  // later, to 61.
  EXPECT_EQ(Points(), "40");
  EXPECT_TRUE(Active(popup->categoryText));
  EXPECT_FALSE(Active(popup->replayedText));
  EXPECT_TRUE(Active(popup->extraWordsText));
  EXPECT_NE(popup->backgroundImage->sprite, nullptr);
  // The 7th of 20: from 0.095 + 0.905 x 6/20 to 0.095 + 0.905 x 7/20.
  EXPECT_NEAR(Bar(), 0.3665f, 1e-6);
  // The rewards are pending from the moment of opening, even though no number has moved yet.
  EXPECT_TRUE(popup->IsAnimating());
  // Long enough for the whole sequence: 0.55 s of zoom and pause, 0.5 s of count-up, 0.5 s of bar,
  // and the rest for the bonus words' coins.
  Seconds(2.2);
  EXPECT_EQ(Points(), "61");
  EXPECT_NEAR(Bar(), 0.41175f, 1e-6);
  EXPECT_FALSE(popup->IsAnimating());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Points at the int limit count up to the limit and stay there; a prize of thousands of coins (the
// category cap) flies a few of them while the counter steps to the whole amount.
TEST_F(LevelCompletePopupTest, AtTheLimitsThePointsStayAtTheLargestIntAndABigPrizeFliesFiftyCoins) {
  Boot();
  // Taken before the popup opens. This test gives the controller no coins, so the counter's final
  // text is checked against the payload's figures.
  const int before = controller->Coins();
  // The sum would be 2147483650, three more than an int holds, so a plain int addition would
  // overflow.
  Open(Payload(0, false, 2147483647, 3, 10000, 0));
  Seconds(1.7);  // the count-up and the bar are done, the category's coins are in the air
  EXPECT_EQ(Points(), "2147483647");
  auto* counter = Vellum::CoinController::Instance();
  // Fifty coins stand for the prize of 10000, 200 each on average, so the number of objects in the
  // air does not grow with the prize.
  EXPECT_EQ(counter->CoinsInFlight(), 50);
  Seconds(8);
  EXPECT_EQ(counter->CoinsInFlight(), 0);
  // The text must reach the full amount, not before + 50: what a landing coin adds is not one
  // coin.
  EXPECT_EQ(counter->coinsText->text, std::to_string(before + 10000));
  EXPECT_EQ(Points(), "2147483647");
}

TEST_F(LevelCompletePopupTest, AReplayShowsNoCategoryLineBonusLineOrBarAndCountsNothing) {
  Boot();
  Open(Payload(0, true, 40, 0, 0, 0));
  EXPECT_FALSE(Active(popup->categoryText));
  EXPECT_TRUE(Active(popup->replayedText));
  EXPECT_EQ(popup->replayedText->text, "Solved again!");
  EXPECT_FALSE(Active(popup->extraWordsText));
  EXPECT_FALSE(popup->categoryProgressSlider->gameObject()->activeSelf());
  // With nothing added and no coins there is no sequence to wait for, so this is false right after
  // opening.
  EXPECT_FALSE(popup->IsAnimating());
  // Longer than a first completion needs for its count-up and bar, so a count started by mistake
  // would show in the points.
  Seconds(2);
  EXPECT_EQ(Points(), "40");
  EXPECT_EQ(popup->nextLevelButtonText->text, "PLAY LEVEL 2");
}

TEST_F(LevelCompletePopupTest, TheLastLevelLeadsHome) {
  Boot();
  // The flag at the end makes this the last level, not its place in the catalogue: the two sapling
  // levels still follow it there.
  Open(Payload(19, false, 0, 80, 20, 0, true));
  EXPECT_EQ(popup->nextLevelButtonText->text, "HOME");
  EXPECT_FALSE(Active(popup->extraWordsText));  // no bonus words
  // The last of its category: the bar fills to the end.
  Seconds(2);
  // 0.095 + 0.905 x 20/20 is exactly 1; the bar started at 19/20 of the stretch, 0.95475.
  EXPECT_FLOAT_EQ(Bar(), 1);
  popup->nextLevelButton->onClick.Invoke();
  // The result is the same as for any next level. Only the label differs, so whoever receives
  // "play_next" must know for itself that no level is left.
  EXPECT_THAT(closes, testing::ElementsAre("play_next"));
}

TEST_F(LevelCompletePopupTest, APayloadItCannotUseIsReportedAndClosesThePopup) {
  Boot();
  // Each case below is empty, a cut of this payload or a copy with one value replaced, so the
  // reported error can only come from that one change.
  const engine::BoxedArray good = Payload(1, false, 0, 3, 0, 0);
  struct Case {
    const char* what;
    engine::BoxedArray payload;
    const char* error;
  } cases[] = {
      {"nothing", {}, "expected 11 values but got 0"},
      {"short", engine::BoxedArray(good.begin(), good.begin() + 3), "expected 11 values but got 3"},
      {"a level of another type", [&] {
         auto p = good;
         p[0] = engine::Boxed(std::string("level"));
         return p;
       }(), "value 0 is not a level"},
      {"points as text", [&] {
         auto p = good;
         p[3] = engine::Boxed(std::string("3"));
         return p;
       }(), "value 3 is not a int"},
      {"a flag as a number", [&] {
         auto p = good;
         // An int of 1 is not taken for true: the stored type has to match exactly.
         p[10] = engine::Boxed(1);
         return p;
       }(), "value 10 is not a bool"},
      {"an empty level", [&] {
         auto p = good;
         // The right type with nothing in it. It gets past the type check and must be caught by
         // the check on its contents.
         p[0] = engine::Boxed(Vellum::ActiveLevel{});
         return p;
       }(), "value 0 names no level of the catalogue"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.Clear();
    // A marker: if it is still there after Open, the popup rejected the payload before writing any
    // of its texts.
    popup->levelText->text = "before";
    Open(c.payload);
    EXPECT_EQ(log.Count(LogLevel::Error, std::string("[LevelCompletePopup] ") + c.error), 1);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_THAT(closes, testing::ElementsAre("cancelled"));
    EXPECT_EQ(popup->levelText->text, "before");
    // The rejected popup must also leave the manager's list, or it would still count as open when
    // the next case shows it.
    EXPECT_TRUE(Tamsk::PopupManager::Instance()->ActivePopups().empty());
    // More than the 0.3 s animation, so the next case opens a popup that has come to rest.
    Seconds(0.5);
  }
}

// The count-up and the bar each take 500 ms of the clock, whatever the frame rate: the points
// start one above the points before and end at everything added.
class RewardClockTest : public LevelCompletePopupTest, public ::testing::WithParamInterface<int> {};

TEST_P(RewardClockTest, TheCountUpAndTheBarRunOnTheClock) {
  Boot(GetParam());
  // Only points are added, no coins and no bonus words, so just the count-up and the bar are being
  // timed.
  Open(Payload(6, false, 100, 41, 0, 0));
  // The zoom and a pause (0.55 s) come first.
  Seconds(0.5);
  // At 0.5 s the pause still has 0.05 s to run, so neither value may have moved.
  EXPECT_EQ(Points(), "100");
  EXPECT_FLOAT_EQ(Bar(), 0.3665f);
  // Half-way through the count-up.
  Seconds(0.3);
  // At 0.8 s the count has run 0.25 s of its 0.5 s, so about 121 of 101 to 141. At 24 frames a
  // second one frame is worth over three points, hence the range and not one exact number.
  const int halfway = std::stoi(Points());
  EXPECT_GE(halfway, 115);
  EXPECT_LE(halfway, 130);
  EXPECT_FLOAT_EQ(Bar(), 0.3665f);
  // The count-up is over by 1.05 s and the bar under way.
  Seconds(0.35);
  // At 1.15 s the bar has had about 0.1 s of its 0.5 s, so it must lie strictly between its two
  // ends.
  EXPECT_EQ(Points(), "141");
  EXPECT_GT(Bar(), 0.3665f);
  EXPECT_LT(Bar(), 0.41175f);
  Seconds(0.5);
  // At 1.65 s, 0.1 s after the bar's due end at 1.55 s, which leaves room for late frames.
  EXPECT_NEAR(Bar(), 0.41175f, 1e-6);
}

// Half a second is 12, 30 or 72 frames. At 24 the 41 points must advance by several in a frame, so
// a count of one point a frame would fail there.
INSTANTIATE_TEST_SUITE_P(FrameRates, RewardClockTest, ::testing::Values(24, 60, 144));

TEST_F(LevelCompletePopupTest, EveryWayOutStopsTheRewardsAndShowsTheBalance) {
  Boot();
  struct Case {
    const char* what;
    std::function<void()> leave;
    const char* result;
  } cases[] = {
      {"next", [this] { popup->nextLevelButton->onClick.Invoke(); }, "play_next"},
      {"close", [this] { popup->closeButton->onClick.Invoke(); }, "cancelled"},
      {"back", [this] { popup->OnBackClicked(); }, "back"},
      {"the back key", [] { Tamsk::PopupManager::Instance()->CloseActivePopup(); }, "cancelled"},
  };
  // All cases share one engine, and each adds 53 coins for good, so the checks read the balance
  // afresh from Coins().
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The balance already holds the category's 50 coins and the 3 bonus-word coins; the counter
    // still shows the balance before them while they fly.
    controller->GiveCoins(53, false);
    engine::BoxedArray payload = Payload(0, false, 0, 3, 50, 3);
    // Payload read the balance after the 53 coins were given, so its four balances are 53 too
    // high. From 100 coins they come out as 153, 203, 203 and 206 and are set back to 100, 150,
    // 150 and 153, the last being the true balance. Values 4 and 7 are amounts, not balances, and
    // stay.
    for (int i : {5, 6, 8, 9}) payload[static_cast<size_t>(i)] = engine::Boxed(payload[i].Get<int>(0, "test") - 53);
    Vellum::CoinController::Instance()->SetCoinsText(controller->Coins() - 53);
    Open(payload);
    Seconds(1.7);  // the count-up and the bar are done, the category's coins are in the air
    ASSERT_TRUE(popup->IsAnimating());
    // Without coins in the air the checks after leaving would pass even if nothing had been
    // stopped.
    ASSERT_GT(Vellum::CoinController::Instance()->CoinsInFlight(), 0);
    c.leave();
    EXPECT_THAT(closes, testing::ElementsAre(c.result));
    EXPECT_FALSE(popup->IsAnimating());
    // Checked with no time passed: leaving itself writes the full balance and does not wait for
    // the coins to land.
    EXPECT_EQ(Vellum::CoinController::Instance()->coinsText->text, std::to_string(controller->Coins()));
    Seconds(3);  // the coins still in the air land without writing an older amount
    EXPECT_EQ(Vellum::CoinController::Instance()->coinsText->text, std::to_string(controller->Coins()));
  }
}

TEST_F(LevelCompletePopupTest, CloseReturnsToTheHomeScreen) {
  Boot();
  // Starts away from "main", so the check at the end proves that the close button changed the
  // screen.
  screens->Show("game");
  Open(Payload(1, false, 0, 3, 0, 0));
  popup->closeButton->onClick.Invoke();
  EXPECT_EQ(screens->CurrentScreenId(), "main");
  EXPECT_FALSE(popup->IsShowing());
}

// An opening k is due when it is at least first and k - first divides by freq. With first 3 and
// freq 2 that gives 3, 5, 7 and 9; testing k by freq alone would give 4, 6, 8 and 10.
TEST(NextLevelInterstitialRule, FromTheFirstOpeningOnEveryFreqthOneOffBelowOne) {
  struct Case {
    int first, freq;
    std::vector<int> due;  // openings 1 to 10 that show one
  } cases[] = {
      {3, 3, {3, 6, 9}}, {3, 2, {3, 5, 7, 9}}, {5, 2, {5, 7, 9}},
      {0, 3, {}},        {0, 1, {}},           {-2, 1, {}},
      {3, 0, {}},        {3, -1, {}},          {1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    std::vector<int> due;
    // Openings count from 1, so with first 1 and freq 1 the very first one is due.
    for (int k = 1; k <= 10; ++k) {
      if (LevelCompletePopup::IsNextLevelInterstitialDue(k, c.first, c.freq)) due.push_back(k);
    }
    EXPECT_EQ(due, c.due) << "first " << c.first << ", freq " << c.freq;
  }
}

TEST_F(LevelCompletePopupTest, WithoutAnInterstitialToShowTheNextLevelStartsWhateverTheCadence) {
  Boot();
  engine::Preferences::SetInt("when_show_first_next_level_interstitial_after_session", 1);
  // By the rule above, 0 switches the interstitial off and 1 makes every opening from the first
  // due. Both must end in "play_next", so a player is never held up when there is nothing to show.
  for (int freq : {0, 1}) {
    engine::Preferences::SetInt("show_ads_on_next_level_freq", freq);
    // A static that outlives the popup, set on each pass so both start from the same value.
    Utility::Constants::CompleteLevel = 2;
    Open(Payload(1, false, 0, 3, 0, 0));
    popup->nextLevelButton->onClick.Invoke();
    EXPECT_THAT(closes, testing::ElementsAre("play_next")) << freq;
  }
}

}  // namespace
}  // namespace menus_test
