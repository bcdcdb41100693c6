// The menu controller in a small main scene: lists filled from pools, the ways into play, the play
// button's label, the top bar's fades and the background's cross-fade.
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "menus/UIControllerFixture.h"
#include "support/ZoneScope.h"

namespace menus_test {
namespace {

using engine::LogLevel;
using testing::ElementsAre;

std::vector<std::string> Names(const std::vector<CategoryItemUI*>& rows) {
  std::vector<std::string> names;
  for (CategoryItemUI* row : rows) names.push_back(row->categoryNameText->text);
  return names;
}

TEST_F(UIControllerTest, ThePackListHoldsEveryPackWithItsCategoriesAndAChoiceFillsTheLevelGrid) {
  SetProgress(3);
  Load();
  std::vector<PackItemUI*> items = Items<PackItemUI>(ui->packListContainer);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->displayNameText->text, "FOREST");
  EXPECT_EQ(items[1]->displayNameText->text, "CITY");
  EXPECT_THAT(Names(Items<CategoryItemUI>(items[0]->categoryListContainer)), ElementsAre("seedling", "sapling"));
  EXPECT_THAT(Names(Items<CategoryItemUI>(items[1]->categoryListContainer)), ElementsAre("street"));
  // Nothing chosen yet and no level played: the grid is empty.
  EXPECT_TRUE(Items<LevelItemUI>(ui->levelListContainer).empty());

  screens->Show("pack");
  Frames(1);
  Items<CategoryItemUI>(items[0]->categoryListContainer)[1]->UIButton()->onClick.Invoke();
  EXPECT_EQ(Current(), "level");
  EXPECT_EQ(ui->SelectedCategoryInfo()->displayName, "sapling");
  std::vector<LevelItemUI*> tiles = Items<LevelItemUI>(ui->levelListContainer);
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0]->displayNameText->text, "LEVEL 4");
  EXPECT_EQ(tiles[1]->displayNameText->text, "LEVEL 5");
  EXPECT_EQ(tiles[1]->Index, 1);
  EXPECT_FALSE(tiles[0]->lockedIndicator->activeSelf());  // level 4 follows the three completed
  EXPECT_TRUE(tiles[1]->lockedIndicator->activeSelf());

  // A rebuild hands the same pooled items out again instead of making more.
  const size_t made = ui->CategoryItemUIPool()->Objects().size();
  ui->UpdateUI();
  EXPECT_EQ(ui->CategoryItemUIPool()->Objects().size(), made);
  EXPECT_EQ(Items<PackItemUI>(ui->packListContainer).size(), 2u);

  Frames(1);
  Items<LevelItemUI>(ui->levelListContainer)[0]->UIButton()->onClick.Invoke();
  EXPECT_EQ(ActiveLevelNumber(), 4);
  EXPECT_EQ(Current(), "game");
  EXPECT_EQ(ui->topBarLevelText->text, "LEVEL 4");
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(UIControllerTest, TheGameScreenShowsOnlyWhenALevelStarted) {
  packs[0].categoryInfos[0] = Vellum::test_levels::Category("seedling", 0, {std::nullopt, std::nullopt});
  Load();
  ui->OnCategorySelected(&controller->PackInfos()[0], 0);
  EXPECT_EQ(Current(), "level");
  Frames(1);
  // A level whose file could not be read starts nothing: the level grid stays.
  Items<LevelItemUI>(ui->levelListContainer)[0]->UIButton()->onClick.Invoke();
  EXPECT_EQ(ActiveLevelNumber(), 0);
  EXPECT_EQ(Current(), "level");
  // An index past the category's levels neither.
  ui->OnLevelSelected(7, {});
  EXPECT_EQ(Current(), "level");
  // A category the pack does not hold is refused.
  ui->OnCategorySelected(&controller->PackInfos()[0], 5);
  ui->OnCategorySelected(nullptr, 0);
  EXPECT_EQ(log.Count(LogLevel::Error, "[UIController] A category was chosen that the pack list does not hold"), 2);
}

TEST_F(UIControllerTest, PlayStartsTheLevelAfterTheLastCompletedAndSaysWhichOne) {
  SetProgress(1);
  Load();
  EXPECT_EQ(ui->playButtonText->text, "Play level 2");
  ui->OnMainScreenPlayClicked();
  EXPECT_EQ(ActiveLevelNumber(), 2);
  EXPECT_EQ(Current(), "game");
  EXPECT_EQ(ui->SelectedPackInfo()->packName, "FOREST");
  EXPECT_EQ(ui->SelectedCategoryInfo()->displayName, "seedling");
  // The level grid shows the started level's category.
  EXPECT_EQ(Items<LevelItemUI>(ui->levelListContainer).size(), 3u);
}

TEST_F(UIControllerTest, AfterTheLastLevelThePlayButtonHidesAndKeepsItsLabel) {
  // Seven levels: with all of them completed no label was ever written.
  SetProgress(7);
  Load();
  EXPECT_EQ(ui->playButtonText->text, "");
  EXPECT_FALSE(ui->playButton->activeSelf());
  EXPECT_TRUE(ui->gameCompletedNote->activeSelf());

  engine.LoadSceneNow("Test");  // its save manager writes the old scene's record as it goes
  SetProgress(6);
  Load();
  EXPECT_EQ(ui->playButtonText->text, "Play level 7");
  EXPECT_FALSE(ui->gameCompletedNote->activeSelf());
  ui->OnMainScreenPlayClicked();
  ASSERT_EQ(ActiveLevelNumber(), 7);
  for (const char* word : {"TEA", "EAT"}) controller->OnWordSelected(word);
  ASSERT_TRUE(controller->IsLastLevelInGameCompleted());
  ui->UpdateUI();
  EXPECT_EQ(ui->playButtonText->text, "Play level 7");
  screens->Show("pack");
  EXPECT_FALSE(ui->playButton->activeSelf());
  ui->playButton->SetActive(true);
  screens->Home();
  EXPECT_FALSE(ui->playButton->activeSelf());
  EXPECT_TRUE(ui->gameCompletedNote->activeSelf());
}

TEST_F(UIControllerTest, TheTopBarTextsFadeAsScreensSwitch) {
  Load();
  Frames(1);
  ui->OnCategorySelected(&controller->PackInfos()[0], 1);
  Settle();
  EXPECT_EQ(ui->topBarPackText->text, "FOREST");
  EXPECT_EQ(ui->topBarCategoryText->text, "sapling");
  EXPECT_FLOAT_EQ(Alpha(ui->topBarBackButton), 1);
  EXPECT_FLOAT_EQ(Alpha(ui->topBarPackText), 1);
  EXPECT_FLOAT_EQ(Alpha(ui->topBarCategoryText), 1);
  EXPECT_FLOAT_EQ(Alpha(ui->topBarLevelText), 0);

  // From "level" to "game": the pack and category texts out, the level text in.
  Items<LevelItemUI>(ui->levelListContainer)[0]->UIButton()->onClick.Invoke();
  ASSERT_EQ(Current(), "game");
  Frames(1);
  // Half-way the fades are under way in both directions.
  Frames(9);
  EXPECT_GT(Alpha(ui->topBarPackText), 0);
  EXPECT_LT(Alpha(ui->topBarPackText), 1);
  EXPECT_GT(Alpha(ui->topBarLevelText), 0);
  EXPECT_LT(Alpha(ui->topBarLevelText), 1);
  Settle();
  EXPECT_FLOAT_EQ(Alpha(ui->topBarPackText), 0);
  EXPECT_FLOAT_EQ(Alpha(ui->topBarCategoryText), 0);
  EXPECT_FLOAT_EQ(Alpha(ui->topBarLevelText), 1);
  EXPECT_EQ(ui->topBarLevelText->text, "LEVEL 4");

  // From "game" home: the level text and the back button out.
  screens->Home();
  Settle();
  EXPECT_FLOAT_EQ(Alpha(ui->topBarLevelText), 0);
  EXPECT_FLOAT_EQ(Alpha(ui->topBarBackButton), 0);
  EXPECT_FLOAT_EQ(Alpha(ui->topBarPackText), 0);
}

TEST_F(UIControllerTest, TheBackgroundCrossFadesToANewPictureOnly) {
  Load();
  const auto forest = engine::Pictures::Get("backgrounds/forest.png");
  const auto city = engine::Pictures::Get("backgrounds/city.png");
  ASSERT_TRUE(forest && city);
  // The picture already shown: no copy, no fade.
  ui->SetBackground(forest);
  EXPECT_EQ(ui->BackgroundCopy(), nullptr);

  ui->OnCategorySelected(&controller->PackInfos()[1], 0);
  engine::Image* copy = ui->BackgroundCopy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->sprite, city);
  EXPECT_EQ(ui->backgroundImage->sprite, forest);
  EXPECT_FLOAT_EQ(copy->color().a, 0);  // the first frame of the fade is applied at once
  Frames(10);
  EXPECT_GT(copy->color().a, 0.2f);
  EXPECT_LT(copy->color().a, 1);
  Settle();
  EXPECT_FLOAT_EQ(copy->color().a, 1);

  // Back to the menus: the old picture goes under, the new one fades in over it.
  screens->Home();
  EXPECT_EQ(ui->backgroundImage->sprite, city);
  EXPECT_EQ(copy->sprite, forest);
  EXPECT_FLOAT_EQ(copy->color().a, 0);
  Settle();
  ui->SetBackground(forest);
  EXPECT_FLOAT_EQ(copy->color().a, 1);
}

// A background is 2 MB: the pictures in memory are the ones on screen, the fading one and the one
// it fades over; a picture faded out whole is let go, and the menus' own comes back when shown.
TEST_F(UIControllerTest, APictureFadedOutIsLetGoAndOnesOnScreenOrFadingAreKept) {
  Load();
  std::weak_ptr<engine::Texture> forest = ui->backgroundImage->sprite;
  mainPicture.reset();
  ASSERT_FALSE(forest.expired());

  ui->OnCategorySelected(&controller->PackInfos()[1], 0);
  std::weak_ptr<engine::Texture> city = ui->BackgroundCopy()->sprite;
  Frames(5);
  EXPECT_FALSE(forest.expired());  // still under the copy fading in
  EXPECT_FALSE(city.expired());
  Settle();
  EXPECT_TRUE(forest.expired());
  EXPECT_EQ(ui->backgroundImage->sprite, city.lock());

  screens->Home();
  Frames(5);
  ASSERT_NE(ui->BackgroundCopy()->sprite, nullptr);
  EXPECT_EQ(ui->BackgroundCopy()->sprite, engine::Pictures::Get("backgrounds/forest.png"));
  EXPECT_FALSE(city.expired());
  Settle();
  EXPECT_TRUE(city.expired());
  EXPECT_FLOAT_EQ(ui->BackgroundCopy()->color().a, 1);
}

TEST_F(UIControllerTest, TheTargetedHintCueFollowsTheSelection) {
  Load();
  ui->OnMainScreenPlayClicked();
  EXPECT_FALSE(ui->hintSelectOverlay->activeSelf());
  EXPECT_EQ(ui->hintSelectIcon->color(), ui->hintSelectIconNormalColor);
  controller->TogglePlayerSelectingHint();
  EXPECT_TRUE(ui->hintSelectOverlay->activeSelf());
  EXPECT_EQ(ui->hintSelectIcon->color(), ui->hintSelectIconActiveColor);
  controller->TogglePlayerSelectingHint();
  EXPECT_FALSE(ui->hintSelectOverlay->activeSelf());
}

TEST(StartInterstitialRule, FromItsSessionOnEveryPressWhileOneIsAvailable) {
  struct Case {
    int whenShowFirst, sessions;
    bool available, shown;
  } cases[] = {
      {0, 0, true, false}, {0, 9, true, false}, {-1, 9, true, false},  // 0 or below: never
      {3, 2, true, false}, {3, 3, true, true},  {3, 7, true, true},
      {3, 3, false, false}, {1, 1, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UIController::IsStartInterstitialDue(c.whenShowFirst, c.sessions, c.available), c.shown)
        << c.whenShowFirst << " " << c.sessions << " " << c.available;
  }
}

}  // namespace
}  // namespace menus_test

namespace menus_test {
namespace {

// 2024-05-14 12:00:00 UTC, in seconds since 1970, and that day's midnight.
constexpr int64_t kMay14Noon = 1715688000;
constexpr int64_t kMay14Midnight = 1715644800;

// Which of the corner's holders show: "spin now", the wait countdown, the next-day countdown.
struct Corner {
  bool spin, timer, nextDay;
  bool operator==(const Corner&) const = default;
};
void PrintTo(const Corner& c, std::ostream* os) {
  *os << "spin " << c.spin << ", timer " << c.timer << ", next day " << c.nextDay;
}

class PrizeWheelCornerTest : public UIControllerTest {
 protected:
  PrizeWheelCornerTest() : zone("UTC") {
    withWheel = true;
    dynamic_cast<engine::SimulatedClock&>(engine.GetClock()).SetWallTime(kMay14Noon * 1000000);
    engine::Preferences::SetInt("is_spinner_enabled", 1);
  }

  // Spins used today, and a wait that ends that many seconds from now (none when 0).
  static void StoreWheel(int spinsUsed, int64_t waitSeconds) {
    engine::Preferences::SetInt("spinner_count", spinsUsed);
    engine::Preferences::SetString("spinner_date", std::to_string(kMay14Midnight));
    if (waitSeconds > 0) engine::Preferences::SetString("spinner_skip_time", std::to_string(kMay14Noon + waitSeconds));
  }
  Corner Shown() const {
    return {ui->spinnerSpinHolder->activeSelf(), ui->spinnerTimerHolder->activeSelf(),
            ui->spinnerNextDayTimerHolder->activeSelf()};
  }

  testing_support::ZoneScope zone;
};

TEST_F(PrizeWheelCornerTest, TheCornerFollowsTheWheelsSpinsWaitAndDay) {
  struct Case {
    const char* what;
    int spinsUsed;
    int64_t wait;
    Corner atStart;
  } cases[] = {
      {"a spin left, no wait", 0, 0, {true, false, false}},
      {"a spin left after a wait", 1, 300, {false, true, false}},
      {"both spins used", 2, 0, {false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.LoadSceneNow("Test");
    engine::Preferences::DeleteKey("spinner_skip_time");
    StoreWheel(c.spinsUsed, c.wait);
    Load();
    EXPECT_EQ(Shown(), c.atStart);
    EXPECT_TRUE(ui->spinButton->gameObject()->activeSelf());
  }

  // One spin left and its wait running: the countdown shows, and the wait's end brings the spin.
  engine.LoadSceneNow("Test");
  StoreWheel(1, 300);
  Load();
  Frames(40);
  EXPECT_EQ(ui->spinnerTimer->text, "04:59");
  spinner->SkipSpinTimer();
  EXPECT_EQ(Shown(), (Corner{true, false, false}));

  // No spin left: the day countdown runs, and at midnight the spin comes back.
  engine.LoadSceneNow("Test");
  StoreWheel(2, 0);
  Load();
  Frames(2);
  EXPECT_EQ(ui->nextDayTimer->text, "11:59:59");
  spinner->OnDayFinished.Invoke();
  EXPECT_EQ(Shown(), (Corner{true, false, false}));

  // The button opens the wheel.
  ui->spinButton->onClick.Invoke();
  EXPECT_TRUE(engine.FindObject("spin", true)->GetComponent<Tamsk::Popup>()->IsShowing());
}

TEST_F(PrizeWheelCornerTest, TheWheelsButtonShowsOnlyWhenTheWheelIsOn) {
  engine::Preferences::SetInt("is_spinner_enabled", 2);
  Load();
  EXPECT_FALSE(ui->spinButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace menus_test
