// The coin counter: its five texts, the reward flight on the simulated clock (landing times, the
// counter's steps, where coins start and land, the pool), and overlapping rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "framework/Save/SaveManager.h"
#include "framework/Sound/SoundManager.h"
#include "game/Counters/CoinController.h"
#include "game/UI/UIAnimation.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::TextGraphic;
using engine::Vector2;
using Vellum::CoinController;

// Builds a canvas with board cells, a target icon and a coin counter, then drives rewards through
// the counter frame by frame on a simulated 60 fps clock. The fixture's constructor wires the
// controller's references and runs one frame before a test body starts. A test then calls
// AnimateCoins, steps the clock with Frames or RunUntil, and reads back the text, the pool and the
// played clips. Recorded times count from the moment saved by Begin, so tests that compare times
// call it just before the reward.
RectTransform* Rt(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

// Both anchors sit at the parent's centre, so sizeDelta is the box's full size whatever the parent
// measures.
GameObject* Box(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
  GameObject* o = engine::CreateUIObject(name, parent);
  Rt(o)->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  Rt(o)->SetAnchoredPosition(position);
  Rt(o)->SetSizeDelta(size);
  return o;
}

class CoinControllerTest : public testing_support::EngineTest {
 protected:
  CoinControllerTest() : backend(engine::AudioSystem::UseNullBackend()) {
    engine::DataFolder::SetPath(dir.Path());
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    GameObject::Create("SaveManager")->AddComponent<Tamsk::SaveManager>();
    auto* sounds = GameObject::Create("SoundManager")->AddComponent<Tamsk::SoundManager>();
    sounds->soundInfos = {{"coins-awarded", engine::AudioClips::Get("sounds/coins-awarded.wav"),
                           Tamsk::SoundManager::SoundType::SoundEffect, false, 1}};

    canvas = engine::CreateCanvas("Canvas");
    GameObject* topBar = Box("topBar", canvas, {300, 860}, {400, 120});
    // The icon hangs under topBar, the cells under board and the flying coins under a container on
    // another canvas, so their places can only be compared in world space, not as anchored
    // positions.
    icon = Rt(Box("animateTo", topBar, {-100, 0}, {90, 90}));
    board = Box("board", canvas, {0, 0}, {900, 800});

    GameObject* root = engine::CreateCanvas("CoinController", 100);
    coins = root->AddComponent<CoinController>();
    coins->animationDuration = 0.5f;
    coins->delayBetweenCoins = 0.1f;
    GameObject* container = engine::CreateUIObject("animationContainer", root);
    Rt(container)->Stretch();
    coins->animationContainer.Reset(Rt(container));
    GameObject* prefab = Box("coinPrefab", root, {0, 0}, {90, 90});
    prefab->SetActive(false);
    coins->coinPrefab.Reset(Rt(prefab));
    coins->animateTo.Reset(icon);
    // The names and the fields below are paired by index, so both lists must keep the same order.
    // Index 0 is coinsText, the text that Shown() reads.
    const char* names[] = {"coinsText", "mainMenuCoinsText", "packCoinsText", "levelCoinsText",
                           "levelCompleteCoinsText"};
    engine::Ref<TextGraphic>* fields[] = {&coins->coinsText, &coins->mainMenuCoinsText, &coins->packCoinsText,
                                          &coins->levelCoinsText, &coins->levelCompleteCoinsText};
    for (int i = 0; i < 5; ++i) {
      texts[i] = Box(names[i], canvas, {0, 0}, {200, 80})->AddComponent<TextGraphic>();
      fields[i]->Reset(texts[i]);
    }
    // The cells stand at x = -300, -150, 0 and 150. Their order in the list is the order in which
    // their coins land.
    for (int i = 0; i < 4; ++i) cells.push_back(Rt(Box("coinObject", board, {-300.0f + 150 * i, -100}, {60, 60})));
    Frames(1);  // the counter's first frame makes the pool
  }
  // A destructor body runs before the members are destroyed, so the data path is replaced while
  // the temporary folder still exists.
  ~CoinControllerTest() override {
    engine::DataFolder::SetPath("");
    engine::TextAssets::SetRoot("");
  }

  int CoinSounds() {
    int n = 0;
    for (const std::string& clip : backend.PlayedClips()) n += clip == "coins-awarded";
    return n;
  }
  std::string Shown() const { return texts[0]->text; }
  // Counts the coins' own active flags, not their visibility. Coins live under the controller's
  // object, so with that object switched off they would be hidden anyway; a zero here shows that
  // they really went back to the pool.
  int ActiveCoins() const {
    int n = 0;
    for (GameObject* c : coins->CoinPool()->Objects()) n += c->activeSelf();
    return n;
  }
  // Steps frame by frame until the given time (the first frame at or after it), recording every
  // change of the counter as (frame time, text).
  std::vector<std::pair<double, std::string>> RunUntil(double time) {
    std::vector<std::pair<double, std::string>> changes;
    // The text before the first step is the baseline, so a change made before the call is not
    // recorded.
    std::string last = Shown();
    // The small tolerance absorbs rounding in the summed frame times; without it a target that
    // falls exactly on a frame could cost one extra frame.
    while (engine::Time::Elapsed() < time - 1e-9) {
      Frames(1);
      if (Shown() != last) {
        last = Shown();
        changes.emplace_back(engine::Time::Elapsed() - start, last);
      }
    }
    return changes;
  }
  void Begin() { start = engine::Time::Elapsed(); }

  engine::iotest::TempFolder dir;
  engine::NullAudioBackend& backend;
  engine::LogCapture log;
  GameObject* canvas;
  GameObject* board;
  RectTransform* icon;
  CoinController* coins;
  TextGraphic* texts[5];
  std::vector<RectTransform*> cells;
  double start = 0;
};

using Changes = std::vector<std::pair<double, std::string>>;

// Times as frames at 60 fps, so the comparison is exact.
std::pair<double, std::string> At(int frame, std::string text) { return {frame / 60.0, std::move(text)}; }

void ExpectChanges(const Changes& got, const Changes& want) {
  // ASSERT leaves only this helper, not the calling test. It must come first because the loop
  // indexes both lists by the size of one.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    // The tolerance is far below one frame (about 0.0167 s), so a landing that is one frame early
    // or late still fails.
    EXPECT_NEAR(got[i].first, want[i].first, 1e-6) << "change " << i;
    EXPECT_EQ(got[i].second, want[i].second) << "change " << i;
  }
}

TEST_F(CoinControllerTest, AllFiveTextsShowTheBalance) {
  coins->SetCoinsText(1234);
  for (TextGraphic* t : texts) EXPECT_EQ(t->text, "1234");
  coins->SetCoinsText(-5);
  for (TextGraphic* t : texts) EXPECT_EQ(t->text, "-5");
}

// Coin i lands at 0.5 + 0.1 * i seconds, which is frames 30, 36, 42 and 48, and each adds 40 / 4 =
// 10. Running on to 1.2 s would also catch a stray write after the last landing.
TEST_F(CoinControllerTest, FourCoinsLandOneAfterAnotherAndTheCounterStepsUp) {
  coins->SetCoinsText(100);
  Begin();
  coins->AnimateCoins(100, 140, cells);
  // No frame has run yet: the call itself plays the sound and takes all four coins, including
  // those whose flight is still delayed. The count is checked again at the end because landings
  // must add no sound.
  EXPECT_EQ(CoinSounds(), 1);
  EXPECT_EQ(ActiveCoins(), 4);
  ExpectChanges(RunUntil(start + 1.2), {At(30, "110"), At(36, "120"), At(42, "130"), At(48, "140")});
  EXPECT_EQ(CoinSounds(), 1);
  for (TextGraphic* t : texts) EXPECT_EQ(t->text, "140");
}

TEST_F(CoinControllerTest, AmountsAreExactShares) {
  struct Case {
    int from, to, count;
    std::vector<int> want;
  };
  // The cut applies to the resulting balance, not to the share. From 100 to 90 in three steps the
  // first value is 100 - 3.33 = 96.67, cut to 96; cutting the share to 3 first would give 97.
  const Case cases[] = {
      {100, 110, 1, {110}},
      {10, 20, 3, {13, 16, 20}},
      {100, 140, 4, {110, 120, 130, 140}},
      {100, 90, 3, {96, 93, 90}},  // a loss truncates toward zero like a gain
      {-10, 10, 4, {-5, 0, 5, 10}},
      // Beyond 2^24 single precision cannot tell these apart.
      {16777217, 16777221, 4, {16777218, 16777219, 16777220, 16777221}},
      {2147483600, 2147483647, 5, {2147483609, 2147483618, 2147483628, 2147483637, 2147483647}},
  };
  for (const Case& c : cases) {
    std::vector<int> got;
    for (int i = 0; i < c.count; ++i) got.push_back(CoinController::CoinAmount(c.from, c.to, i, c.count));
    EXPECT_EQ(got, c.want) << c.from << " -> " << c.to << " in " << c.count;
  }
}

// As floats, 16777217 rounds to 16777216 and 16777219 to 16777220, so a counter stepping in single
// precision would show wrong values here.
TEST_F(CoinControllerTest, TheLastCoinWritesExactlyTheTargetForLargeBalances) {
  coins->SetCoinsText(16777217);
  Begin();
  coins->AnimateCoins(16777217, 16777220, {cells[0], cells[1], cells[2]});
  ExpectChanges(RunUntil(start + 1), {At(30, "16777218"), At(36, "16777219"), At(42, "16777220")});
}

TEST_F(CoinControllerTest, CoinsStartOverTheirSourceLandOnTheIconAndGoBackToThePoolOnce) {
  // A source with stretched anchors and an off-centre pivot still gets a coin laid exactly over it.
  GameObject* marker = engine::CreateUIObject("marker", board);
  // The anchors span 90 x 80 of the 900 x 800 board, and the size delta brings that to 80 x 60
  // before scaling. A coin that merely copied the size delta would get a negative size, hence the
  // comparison of world corners.
  Rt(marker)->SetAnchors({0.1f, 0.1f}, {0.2f, 0.2f});
  Rt(marker)->SetPivot({0, 1});
  Rt(marker)->SetSizeDelta({-10, -20});
  Rt(marker)->SetLocalScale({1.5f, 1.5f});
  const auto sourceCorners = Rt(marker)->GetWorldCorners();

  coins->AnimateCoins(0, 2, {Rt(marker), cells[0]});
  std::vector<GameObject*> out;
  // The test relies on the pool listing coins in the order they were handed out, so out[0] belongs
  // to the marker. The pointers stay usable after landing because the pool keeps its objects.
  for (GameObject* c : coins->CoinPool()->Objects()) {
    if (c->activeSelf()) out.push_back(c);
  }
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]->parent(), coins->animationContainer->gameObject());
  const auto corners = Rt(out[0])->GetWorldCorners();
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(corners[k].x, sourceCorners[k].x, 1e-3) << k;
    EXPECT_NEAR(corners[k].y, sourceCorners[k].y, 1e-3) << k;
  }

  Frames(31);  // the first coin has landed, the second is still flying
  EXPECT_FALSE(out[0]->activeSelf());
  EXPECT_TRUE(out[1]->activeSelf());
  EXPECT_EQ(coins->CoinsInFlight(), 1);
  const Vector2 iconCentre = icon->position();
  EXPECT_NEAR(Rt(out[0])->position().x, iconCentre.x, 1e-3);
  EXPECT_NEAR(Rt(out[0])->position().y, iconCentre.y, 1e-3);
  // The coin started with its source's size and scale, so the flight has to bring these to the
  // icon's values as well as the position.
  EXPECT_EQ(Rt(out[0])->sizeDelta(), icon->sizeDelta());
  EXPECT_EQ(Rt(out[0])->localScale(), (Vector2{1, 1}));

  // 31 + 10 = 41 frames, past the second landing at frame 36.
  Frames(10);
  EXPECT_EQ(ActiveCoins(), 0);
  EXPECT_EQ(coins->CoinsInFlight(), 0);
  for (GameObject* c : coins->CoinPool()->Objects()) {
    EXPECT_EQ(c->parent(), coins->animationContainer->gameObject());
    EXPECT_TRUE(Vellum::UIAnimation::GetAnimationsById(c, "").empty()) << "no tween is left on a pooled coin";
  }

  // A second reward reuses the two copies instead of making more.
  const size_t made = coins->CoinPool()->Objects().size();
  coins->AnimateCoins(2, 4, {cells[1], cells[2]});
  EXPECT_EQ(coins->CoinPool()->Objects().size(), made);
  Frames(40);
  EXPECT_EQ(ActiveCoins(), 0);
  EXPECT_EQ(Shown(), "4");
}

TEST_F(CoinControllerTest, ARewardWithNoRectanglesOnlyPlaysTheSound) {
  coins->SetCoinsText(50);
  coins->AnimateCoins(50, 60, {});
  EXPECT_EQ(CoinSounds(), 1);
  EXPECT_EQ(ActiveCoins(), 0);
  Frames(60);
  EXPECT_EQ(Shown(), "50");
}

// The second reward starts at frame 12 and lands at frame 42, together with the first reward's
// third coin, so that frame must end on 150 and not 130. The fourth coin lands at frame 48 and
// would otherwise put 140 back.
TEST_F(CoinControllerTest, OverlappingRewardsEndOnTheLatestBalance) {
  coins->SetCoinsText(100);
  Begin();
  coins->AnimateCoins(100, 140, cells);  // coins land at 0.5, 0.6, 0.7, 0.8
  RunUntil(start + 0.2);
  coins->AnimateCoins(140, 150, {cells[0]});  // lands at 0.7, before the first reward's last coin
  // From the frame the newer reward's coin lands, the older reward's late coins no longer write.
  ExpectChanges(RunUntil(start + 1.5), {At(30, "110"), At(36, "120"), At(42, "150")});
  EXPECT_EQ(ActiveCoins(), 0);
  EXPECT_EQ(CoinSounds(), 2);
}

TEST_F(CoinControllerTest, ABalanceShownDirectlyWinsOverCoinsStillFlying) {
  coins->SetCoinsText(100);
  Begin();
  coins->AnimateCoins(100, 140, cells);
  // Stops at frame 33, between the first landing at frame 30 and the second at frame 36.
  RunUntil(start + 0.55);
  EXPECT_EQ(Shown(), "110");
  coins->SetCoinsText(90);  // a hint was paid mid-flight
  EXPECT_TRUE(RunUntil(start + 1.5).empty());
  EXPECT_EQ(Shown(), "90");
  EXPECT_EQ(ActiveCoins(), 0);  // the coins still fly and land
}

TEST_F(CoinControllerTest, ACounterSwitchedOffMidFlightTakesItsCoinsBackAndShowsTheTarget) {
  coins->SetCoinsText(100);
  coins->AnimateCoins(100, 140, cells);
  // At frame 20 no coin has landed, so the text still stands at 100. No frame runs between
  // switching off and the checks, so the jump to 140 has to happen within SetActive itself.
  Frames(20);
  coins->gameObject()->SetActive(false);
  EXPECT_EQ(ActiveCoins(), 0);
  EXPECT_EQ(coins->CoinsInFlight(), 0);
  EXPECT_EQ(Shown(), "140");

  coins->gameObject()->SetActive(true);
  coins->AnimateCoins(140, 150, {cells[0]});
  Frames(40);
  EXPECT_EQ(Shown(), "150");
  EXPECT_EQ(ActiveCoins(), 0);
}

TEST_F(CoinControllerTest, AnInactiveCounterShowsARewardAtOnce) {
  coins->gameObject()->SetActive(false);
  coins->AnimateCoins(100, 140, cells);
  EXPECT_EQ(Shown(), "140");
  EXPECT_EQ(ActiveCoins(), 0);
}

}  // namespace
