// The coin button in play on the simulated ad network, and the popup "reward_ad_granted": a
// watched video pays 100 coins, a video closed early or missing pays nothing, the test mode grants
// its own amount through the popup, and the popup's flight brings the counter to the balance.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Save/SaveManager.h"
#include "game/Controller/GameController.h"
#include "game/Counters/CoinController.h"
#include "game/Counters/CountersLayout.h"
#include "menus/UI/RewardAdButton.h"
#include "menus/UI/RewardAdGrantedPopup.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using Vellum::GameController;
using Vellum::RewardAdButton;
using Vellum::RewardAdGrantedPopup;
using Showing = AdMediation::SimulatedAdNetwork::Showing;

engine::RectTransform* Rt(GameObject* o) { return engine::AsRectTransform(o->transform()); }

GameObject* Box(const std::string& name, GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
  GameObject* o = engine::CreateUIObject(name, parent);
  Rt(o)->SetAnchoredPosition(at);
  Rt(o)->SetSizeDelta(size);
  return o;
}

// The ad front of the network fixture, a game controller with 200 coins, the coin counter, the
// granted popup and the button, built inactive and woken together as a scene wakes.
class RewardAdButtonTest : public adtest::AdsTest {
 protected:
  RewardAdButtonTest() {
    engine::AudioSystem::UseNullBackend();
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
  }
  ~RewardAdButtonTest() override { engine::TextAssets::SetRoot(""); }

  void Build(bool testMode) {
    GameObject* root = GameObject::Create("scene");
    root->SetActive(false);
    GameObject::Create("SaveManager", root)->AddComponent<Tamsk::SaveManager>();
    auto* game = GameObject::Create("GameController", root)->AddComponent<GameController>();
    game->coinsToStart = 200;
    GameObject* canvas = engine::CreateCanvas("Canvas");
    canvas->transform()->SetParent(root->transform(), false);
    Vellum::BuildCoinCounter(canvas);
    popups = GameObject::Create("PopupManager", root)->AddComponent<Tamsk::PopupManager>();

    GameObject* popupObject = Box("reward_ad_granted", canvas, {0, 0}, {1080, 1920});
    popupObject->AddComponent<engine::CanvasGroup>();
    popup = popupObject->AddComponent<RewardAdGrantedPopup>();
    popup->canAndroidBackClosePopup = true;
    popup->coinMarker = Rt(Box("coinMarker", popupObject, {0, 200}, {200, 200}));
    popup->coinsRewardedText = Box("coinsRewardedText", popupObject, {0, 0}, {400, 100})->AddComponent<engine::TextGraphic>();
    popupObject->SetActive(false);
    popups->popupInfos.push_back({"reward_ad_granted", popup});

    GameObject* buttonObject = Box("showRewardAdButton", canvas, {0, -600}, {300, 120});
    buttonObject->AddComponent<engine::Image>();
    auto* ownButton = buttonObject->AddComponent<engine::Button>();
    button = buttonObject->AddComponent<RewardAdButton>();
    button->coinsToReward = 50;
    button->testMode = testMode;
    button->showRewardAdButton = ownButton;
    root->SetActive(true);
    counterText = Vellum::CoinController::Instance()->coinsText.Get();
    Frames(1);
  }
  GameController* Game() const { return GameController::Instance(); }
  int SavedCoins() const {
    const std::string text = engine::Files::ReadAll(data / "save.json").ValueOr("");
    return engine::JsonNode::Parse(text, "save.json").ValueOr({})["save"]["coins"].AsInt();
  }
  Showing NetworkShowing() const { return AdMediation::SimulatedAdNetwork::Current()->CurrentShow(); }

  engine::TextGraphic* counterText = nullptr;
  Tamsk::PopupManager* popups = nullptr;
  RewardAdGrantedPopup* popup = nullptr;
  RewardAdButton* button = nullptr;
  engine::LogCapture log;
};

TEST_F(RewardAdButtonTest, AVideoWatchedToTheEndPaysExactly100CoinsAndOpensNoPopup) {
  Build(false);
  InitAndLoad();
  ASSERT_TRUE(Click("showRewardAdButton"));
  EXPECT_EQ(NetworkShowing(), Showing::Rewarded);
  EXPECT_EQ(log.Count(LogLevel::Info, "ShowAdReward 2"), 1);
  Seconds(15.1);
  EXPECT_EQ(Game()->Coins(), 200);  // paid on closing, not before
  ASSERT_TRUE(Click("adCloseButton"));
  EXPECT_EQ(Game()->Coins(), 300);  // not coinsToReward's 50
  EXPECT_EQ(counterText->text, "300");
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_TRUE(popups->ActivePopups().empty());
}

TEST_F(RewardAdButtonTest, AVideoClosedEarlyOrNoVideoAtAllPaysNothing) {
  Build(false);
  ASSERT_TRUE(Click("showRewardAdButton"));  // the front is not set up yet: no video
  EXPECT_EQ(log.Count(LogLevel::Info, "ShowAdReward 1"), 1);
  InitAndLoad();
  ASSERT_TRUE(Click("showRewardAdButton"));
  Seconds(3);
  ASSERT_TRUE(Click("adCloseButton"));
  Seconds(1);
  EXPECT_EQ(Game()->Coins(), 200);
  EXPECT_EQ(counterText->text, "200");
  EXPECT_EQ(NetworkShowing(), Showing::None);
}

TEST_F(RewardAdButtonTest, WithoutAFilledVideoThePressOnlyLogs) {
  SetNetworkSettings(R"({"rewarded": {"fill": 0}})");
  Build(false);
  InitAndLoad();
  ASSERT_TRUE(Click("showRewardAdButton"));
  EXPECT_EQ(log.Count(LogLevel::Info, "ShowAdReward 1"), 1);
  EXPECT_EQ(NetworkShowing(), Showing::None);
  EXPECT_EQ(Game()->Coins(), 200);
}

TEST_F(RewardAdButtonTest, TestModeGrantsItsCoinsThroughThePopupWhoseFlightBringsTheCounterUp) {
  Build(true);
  InitAndLoad();
  ASSERT_TRUE(Click("showRewardAdButton"));
  EXPECT_EQ(Game()->Coins(), 250);
  ASSERT_TRUE(popup->IsShowing());
  EXPECT_EQ(popup->CoinsRewarded(), 50);
  EXPECT_EQ(popup->AnimateFromCoins(), 200);
  EXPECT_EQ(popup->AnimateToCoins(), 250);
  EXPECT_EQ(popup->coinsRewardedText->text, "x 50");
  EXPECT_EQ(counterText->text, "200");  // the flight brings it up, not the grant
  // The same button also asks for a video: the test mode does not stop that.
  EXPECT_EQ(NetworkShowing(), Showing::Rewarded);
  ASSERT_TRUE(Click("adCloseButton"));  // closed early: the video pays nothing
  Seconds(1);

  popup->OnClaimButtonClicked();
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(Vellum::CoinController::Instance()->CoinsInFlight(), 5);
  EXPECT_FALSE(popup->coinMarker->gameObject()->activeSelf());
  Seconds(2);
  EXPECT_EQ(counterText->text, "250");
  EXPECT_EQ(Game()->Coins(), 250);
}

// The test grant and a video watched to the end both pay: the counter ends on the balance, not on
// the amount the grant's popup was opened with.
TEST_F(RewardAdButtonTest, AVideoPaidWhileTheGrantedPopupIsOpenLeavesTheCounterOnTheBalance) {
  Build(true);
  InitAndLoad();
  ASSERT_TRUE(Click("showRewardAdButton"));
  ASSERT_TRUE(popup->IsShowing());
  EXPECT_EQ(NetworkShowing(), Showing::Rewarded);
  Seconds(15.1);
  ASSERT_TRUE(Click("adCloseButton"));
  EXPECT_EQ(Game()->Coins(), 350);
  EXPECT_EQ(counterText->text, "350");

  popup->OnClaimButtonClicked();
  EXPECT_EQ(Vellum::CoinController::Instance()->CoinsInFlight(), 5);
  for (int step = 0; step < 20; ++step) {
    Seconds(0.1);
    EXPECT_EQ(counterText->text, "350") << "at step " << step;
  }
  EXPECT_EQ(Game()->Coins(), 350);
}

TEST_F(RewardAdButtonTest, TheGrantedPopupClosesOnABadPayloadAndTheCounterShowsTheBalance) {
  Build(false);
  Game()->GiveCoins(7, false);  // a balance the counter does not show yet
  for (const engine::BoxedArray& payload :
       {engine::BoxedArray{}, engine::BoxedArray{engine::Boxed(50), engine::Boxed(200)},
        engine::BoxedArray{engine::Boxed(50), engine::Boxed(std::string("200")), engine::Boxed(250)}}) {
    log.Clear();
    popups->Show("reward_ad_granted", payload);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_TRUE(popups->ActivePopups().empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "[RewardAdGrantedPopup]"), 1);
    EXPECT_EQ(Vellum::CoinController::Instance()->CoinsInFlight(), 0);
    EXPECT_EQ(counterText->text, "207");
    Seconds(1);
  }
}

// The game paused or quit while the video is on screen: a reward it has earned is paid before the
// save is written, as its close would pay it, and the close then pays nothing more.
struct EndCase {
  const char* name;
  double watched;  // seconds of the 15 s video
  bool quit;
  int saved;       // coins in the save after the pause or the quit
  int afterClose;  // after a pause: once the video is watched to the end and closed
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class RewardAtPauseOrQuitTest : public RewardAdButtonTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RewardAtPauseOrQuitTest, AnEarnedRewardIsPaidOnceBeforeTheSave) {
  const EndCase& c = GetParam();
  Build(false);
  InitAndLoad();
  ASSERT_TRUE(Click("showRewardAdButton"));
  Seconds(c.watched);
  if (c.quit) engine.Shutdown();
  else engine.SendApplicationPause(true);
  EXPECT_EQ(SavedCoins(), c.saved);
  if (c.quit) return;
  engine.SendApplicationPause(false);
  Seconds(15.1);
  ASSERT_TRUE(Click("adCloseButton"));
  EXPECT_EQ(Game()->Coins(), c.afterClose);
  EXPECT_EQ(counterText->text, std::to_string(c.afterClose));
}

INSTANTIATE_TEST_SUITE_P(Steps, RewardAtPauseOrQuitTest,
                         ::testing::Values(EndCase{"PauseBeforeTheReward", 5, false, 200, 300},
                                           EndCase{"PauseAfterTheReward", 15.1, false, 300, 300},
                                           EndCase{"QuitBeforeTheReward", 5, true, 200, 0},
                                           EndCase{"QuitAfterTheReward", 15.1, true, 300, 0}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
