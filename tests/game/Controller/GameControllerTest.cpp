// The game controller in a small main scene: start-up, level starts, the words the wheel reports,
// completion and the level-complete popup, hints and their prices, and the next level.
#include <gmock/gmock.h>

#include "engine/core/Slot.h"
#include "game/Controller/GameControllerFixture.h"
#include "sdk/app_services/AppServicesScript.h"
#include "sdk/app_services/RemoteConfig.h"
#include "sdk/notifications/GameNotificationsManager.h"
#include "services/PushNotificationsController.h"

namespace game_controller_test {
namespace {

using testing::ElementsAre;
using State = Vellum::WordBoardCell::State;
using namespace Vellum::test_levels;

// No save file is written before the load, so the values checked here are the defaults: 500 coins
// and no completed level, which makes level 1 the next to play.
TEST_F(GameControllerTest, FirstLaunchStartsWithTheStartingCoins) {
  Load();
  EXPECT_EQ(controller->Coins(), 500);
  EXPECT_EQ(controller->LastCompletedLevelNumber(), 0);
  EXPECT_EQ(Vellum::CoinController::Instance()->coinsText->text, "500");
  EXPECT_EQ(engine::Slot<Vellum::IGameController>::Find(), controller);
  EXPECT_EQ(engine.TargetFrameRate(), 60);
  EXPECT_EQ(controller->PackInfos().size(), 2u);
  EXPECT_EQ(controller->NextUnplayedLevelNumber(), 1);
  // The boards never reach a controller that is gone.
  Unload();
  // Unload() must leave the slot empty, not holding a stale pointer. Code that looks the
  // controller up then gets null and can test for it.
  EXPECT_EQ(engine::Slot<Vellum::IGameController>::Find(), nullptr);
}

// The services the controller reaches: the pack order of the configuration (the built-in one
// while the services have set nothing) and the notification channels, 0.3 s after start.
TEST_F(GameControllerTest, TheConfigurationDecidesThePackOrderAndTheChannelsComeLater) {
  using sdk::notifications::GameNotificationsManager;
  // First load with no configuration set, so the built-in order puts FOREST first. The second load
  // below must give the opposite order, which shows that the configured value is what decides.
  Load();
  EXPECT_EQ(controller->PackInfos()[0].packName, "FOREST");

  sdk::app_services::ResetForTests();
  sdk::app_services::RemoteConfig::DefaultInstance().SetDefaultsAsync({{"pack_order", "CITY,FOREST"}});
  // The defaults are set through an asynchronous call, so a frame passes before the load that
  // depends on them.
  Frames(1);
  GameNotificationsManager::ResetForTests();
  engine::GameObject* holder = engine::GameObject::Create("Notifications");
  auto* notifications = holder->AddComponent<Messaging::PushNotificationsController>();
  notifications->manager = holder->AddComponent<GameNotificationsManager>();
  // The holder is created before the Load() below and has to outlive the scene change, so that the
  // controller still finds it when its delay runs out.
  engine.DontDestroyOnLoad(holder);
  Load();
  EXPECT_EQ(controller->PackInfos()[0].packName, "CITY");
  Frames(18);  // the first frame starts the controller; 0.3 s is 18 frames on
  EXPECT_TRUE(GameNotificationsManager::Registered().empty());
  Frames(2);  // asked on the 19th frame; the package registers them a frame later
  EXPECT_EQ(GameNotificationsManager::Registered().size(), 3u);
  // Half a second more at 60 frames per second. The count staying at 3 shows that the channels are
  // asked for once, not again on later frames.
  Frames(30);
  EXPECT_EQ(GameNotificationsManager::Registered().size(), 3u);
  // Both services keep state outside the scene. Without these resets the CITY-first order and the
  // registered channels would carry over into later tests, which count on FOREST holding level 1.
  sdk::app_services::ResetForTests();
  GameNotificationsManager::ResetForTests();
}

TEST_F(GameControllerTest, StartingALevelSetsUpBoardWheelAndCounterAndTellsTheMenu) {
  Load();
  controller->StartLevel(1);
  ASSERT_TRUE(controller->CurrentActiveLevel());
  EXPECT_EQ(Active().levelData->Id(), "f1_1");
  EXPECT_EQ(Active().packInfo->packName, "FOREST");
  EXPECT_EQ(wheel->LetterUIs().size(), 3u);
  EXPECT_EQ(list->GetWordGridCells(*Active().levelData->GetLevelWordData("TEA")).size(), 3u);
  EXPECT_EQ(controller->NumLevelsTillAdShows(), 1);
  EXPECT_EQ(ui->levelsStarted, 1);
  // The save record exists from the moment the level starts, before any word is found. Record() in
  // the other tests relies on this.
  ASSERT_EQ(controller->LevelSaveDatas().size(), 1u);
  EXPECT_EQ(controller->LevelSaveDatas()[0].id, "f1_1");

  // Past the last level nothing starts.
  controller->StartLevel(5);
  // The default packs hold four levels, so number 5 is past the end. The running level stays
  // active and the menu is not told of a second start.
  EXPECT_EQ(Active().levelData->Id(), "f1_1");
  EXPECT_EQ(ui->levelsStarted, 1);
}

TEST_F(GameControllerTest, WordsFromTheWheelAreJudgedWithTheirSounds) {
  Load();
  controller->StartLevel(1);  // TEA and EAT
  // Sounds() returns what was played since its previous call. This bare call drops the sounds of
  // loading and starting, so each check below sees the sound of one word.
  Sounds();
  // Before the dictionary is handed over, a dictionary word is invalid.
  wheel->OnWordSelected.Invoke("ATE");
  EXPECT_THAT(Sounds(), ElementsAre("word-invalid"));
  WaitForDictionary();

  wheel->OnWordSelected.Invoke("ATE");
  EXPECT_THAT(Sounds(), ElementsAre("word-extra"));
  EXPECT_EQ(controller->extraWords->extraWordsText->text, "1");
  // Lower case on purpose: the word must match the stored "ATE" whatever its case. The repeat
  // shakes the counter and does not raise it, as the count of 1 at the end confirms.
  wheel->OnWordSelected.Invoke("ate");
  EXPECT_THAT(Sounds(), ElementsAre("word-already-found"));
  EXPECT_TRUE(controller->extraWords->IsShaking());

  wheel->OnWordSelected.Invoke("TEA");
  EXPECT_THAT(Sounds(), ElementsAre("word-correct"));
  for (auto* cell : list->GetWordGridCells(*Active().levelData->GetLevelWordData("TEA")))
    EXPECT_EQ(cell->CurrentState, State::Found);
  wheel->OnWordSelected.Invoke("tea");
  EXPECT_THAT(Sounds(), ElementsAre("word-already-found"));
  wheel->OnWordSelected.Invoke("XYZ");
  EXPECT_THAT(Sounds(), ElementsAre("word-invalid"));
  // Extra words and answers share one list, in the order they were found. The separate counter
  // covers just the extra word, so it is 1 here, and repeats and invalid words leave no trace in
  // either.
  EXPECT_THAT(Record().foundWords, ElementsAre("ATE", "TEA"));
  EXPECT_EQ(Record().extraWords, 1);
}

TEST_F(GameControllerTest, CompletingALevelPaysAndOpensThePopupHalfASecondLater) {
  Load();
  controller->StartLevel(2);  // the last level of a 50-coin category
  // Brings the balance to 500 - 380 = 120. Completion then adds the category's 50 and one coin for
  // each of the 2 extra words set below: 120 + 50 + 2 = 172.
  controller->GiveCoins(-380, false);
  Record().extraWords = 2;
  wheel->OnWordSelected.Invoke("TEA");
  wheel->OnWordSelected.Invoke("EAT");
  EXPECT_EQ(controller->LastCompletedLevelNumber(), 2);
  EXPECT_EQ(controller->Coins(), 172);
  // Points are the wheel letters times the rounded square root of the level number: 3 letters, and
  // the root of 2 rounds to 1, giving 3.
  EXPECT_EQ(controller->GamePoints(), 3);
  EXPECT_TRUE(controller->LevelSaveDatas().empty());
  EXPECT_TRUE(log.Contains("[GameController] Level 2 complete"));

  // The two steps fall on either side of the half second: closed at 0.45 s, open at 0.55 s. Coins,
  // points and progress were already settled above, without waiting for the popup.
  engine.StepFor(0.45);
  EXPECT_EQ(levelComplete->openings, 0);
  engine.StepFor(0.1);
  ASSERT_EQ(levelComplete->openings, 1);
  // The popup reads its values by position, so their number and order are a contract. Index 4 is
  // the category's coin award and index 9 the balance after payment.
  ASSERT_EQ(levelComplete->payload.size(), 11u);
  EXPECT_EQ(levelComplete->payload[4].Get<int>(0, "test"), 50);
  EXPECT_EQ(levelComplete->payload[9].Get<int>(0, "test"), 172);

  // A later answer is already found: completion happens once per start.
  wheel->OnWordSelected.Invoke("EAT");
  EXPECT_EQ(controller->GamePoints(), 3);

  // "play_next" starts the level after this one, across the category end.
  levelComplete->Hide(false, {engine::Boxed(std::string("play_next"))});
  EXPECT_EQ(Active().levelData->Id(), "cattea");
}

TEST_F(GameControllerTest, PopupCloseResultsAndTheHomeScreenAfterTheLastLevel) {
  Load();
  Frames(1);
  screens->Show("game");
  controller->StartLevel(4);
  // The close handler is called directly, without playing the level. "back" as a result leaves the
  // screen alone, unlike the cancelled flag further down, which goes back one screen.
  controller->OnLevelCompletePopupClosed(false, {engine::Boxed(std::string("back"))});
  EXPECT_EQ(screens->CurrentScreenId(), "game");
  controller->OnLevelCompletePopupClosed(false, {engine::Boxed(std::string("play_next"))});
  EXPECT_EQ(screens->CurrentScreenId(), "main");  // nothing follows the last level
  EXPECT_EQ(ui->updates, 1);

  screens->Show("game");
  controller->OnLevelCompletePopupClosed(true, {});
  EXPECT_EQ(screens->CurrentScreenId(), "main");  // cancelled: back one screen
}

TEST_F(GameControllerTest, FindingCatShowsTeaFirstThenCatWithOneSound) {
  Load();
  controller->StartLevel(3);
  // CAT fills row 0 and TEA runs down column 2, sharing the T at row 0, column 2. With E and A
  // already shown, TEA lacks just that T, so finding CAT completes both words and with them the
  // level.
  Record().characterGrid[1][2] = u'E';
  Record().characterGrid[2][2] = u'A';
  Sounds();
  wheel->OnWordSelected.Invoke("CAT");
  EXPECT_THAT(Record().foundWords, ElementsAre("CAT", "TEA"));
  EXPECT_THAT(Sounds(), ElementsAre("word-correct"));
  EXPECT_EQ(grid->CellAt(2, 2)->CurrentState, State::Found);
  EXPECT_EQ(grid->CellAt(0, 0)->CurrentState, State::Found);
  EXPECT_EQ(controller->LastCompletedLevelNumber(), 3);
}

TEST_F(GameControllerTest, ReplayingACompletedLevelStartsEmptyAndPaysNothing) {
  Load();
  controller->StartLevel(1);
  wheel->OnWordSelected.Invoke("TEA");
  wheel->OnWordSelected.Invoke("EAT");
  // Taken after the first completion, so the replay is measured against totals that already
  // include its reward.
  const int coins = controller->Coins();
  const int points = controller->GamePoints();
  controller->StartLevel(1);
  // Completing the level dropped its record, so the replay gets a new one with no words in it.
  EXPECT_TRUE(Record().foundWords.empty());
  wheel->OnWordSelected.Invoke("TEA");
  wheel->OnWordSelected.Invoke("EAT");
  EXPECT_EQ(controller->Coins(), coins);
  EXPECT_EQ(controller->GamePoints(), points);
  EXPECT_EQ(controller->LastCompletedLevelNumber(), 1);
}

TEST_F(GameControllerTest, SingleHintChargesThePriceInEffect) {
  Load();
  controller->StartLevel(1);
  controller->GiveCoins(-491, false);  // 9 coins
  Sounds();
  // The price is 10 and the balance 9: the hint is refused with the popup, and neither coins nor
  // sound may change.
  controller->ShowHint();
  EXPECT_EQ(notEnoughCoins->openings, 1);
  EXPECT_EQ(controller->Coins(), 9);
  EXPECT_TRUE(Sounds().empty());

  // The price is worked out at the moment of the hint. The same 9 coins now cover 10 / 2 = 5 and
  // leave 4.
  spinner->discount = true;  // 10 costs 5 while the discount runs
  controller->ShowHint();
  EXPECT_EQ(controller->Coins(), 4);
  EXPECT_EQ(Vellum::CoinController::Instance()->coinsText->text, "4");
  EXPECT_THAT(Sounds(), ElementsAre("hint-used"));
  // EAT comes before TEA in word order, so its first letter is the first hidden cell and the one a
  // plain hint reveals.
  EXPECT_EQ((*Record().FindHintIndices("EAT"))[0], true);
  EXPECT_EQ(list->GetWordGridCells(*Active().levelData->GetLevelWordData("EAT"))[0]->CurrentState, State::Hint);
}

TEST_F(GameControllerTest, MultiHintOnAGridWithThreeHiddenCellsRevealsThemAndCompletesTheLevel) {
  Load();
  controller->StartLevel(3);
  // The grid has five cells, CAT and TEA sharing the T. Showing C and A leaves T, E and A, exactly
  // the three that one multi hint reveals for 50 coins.
  Record().characterGrid[0][0] = u'C';
  Record().characterGrid[0][1] = u'A';
  controller->ShowMultiHint();
  EXPECT_EQ(controller->Coins(), 450);
  EXPECT_THAT(Record().foundWords, testing::UnorderedElementsAre("CAT", "TEA"));
  EXPECT_EQ(controller->LastCompletedLevelNumber(), 3);

  // Nothing left: no charge, no sound.
  Sounds();
  controller->ShowMultiHint();
  controller->ShowHint();
  EXPECT_EQ(controller->Coins(), 450 + 0);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(GameControllerTest, ListHintsFindAWordAndPayEachCoinCellOnce) {
  // The category pays 0 coins, so the final balance shows hint charges and coin cells alone. The
  // coin cells belong to TEA and not to EAT.
  packs = {Pack("FOREST", {Category("coins", 0, {std::string(R"({"id":"coins","type":1,"letters":"TEA",
      "words":[{"word":"TEA","awardCoins":true},{"word":"EAT"}]})")})})};
  Load();
  controller->StartLevel(1);
  const Vellum::WordData& tea = *Active().levelData->GetLevelWordData("TEA");
  // A hint that reveals a cell also ends the selection, so it has to be switched on again before
  // each tap.
  controller->TogglePlayerSelectingHint();
  controller->OnWordGridCellClicked(1, 0);  // TEA is second in word order
  controller->TogglePlayerSelectingHint();
  controller->OnWordGridCellClicked(1, 1);
  controller->TogglePlayerSelectingHint();
  controller->OnWordGridCellClicked(1, 2);
  // 3 x 25 paid, 3 coin cells earned, one each.
  EXPECT_EQ(controller->Coins(), 500 - 75 + 3);
  // The third hint shows the last letter, and that alone makes TEA a found word. Finding it must
  // not pay the three coin cells a second time, or the balance above would be 431.
  EXPECT_THAT(Record().foundWords, ElementsAre("TEA"));
  for (auto* cell : list->GetWordGridCells(tea)) EXPECT_EQ(cell->CurrentState, State::Found);
}

TEST_F(GameControllerTest, TargetedHintSelection) {
  Load();
  controller->StartLevel(3);
  controller->TogglePlayerSelectingHint();
  EXPECT_TRUE(controller->PlayerSelectingHint());
  EXPECT_EQ(ui->selectingUpdates, 1);
  // A tap on a cell no word covers is ignored and leaves the selection on.
  controller->OnWordGridCellClicked(2, 0);
  EXPECT_TRUE(controller->PlayerSelectingHint());
  controller->OnWordGridCellClicked(2, 2);
  EXPECT_FALSE(controller->PlayerSelectingHint());
  // One price of 25 is taken from 500. The tap on the uncovered cell before it cost nothing.
  EXPECT_EQ(controller->Coins(), 475);
  EXPECT_EQ(Record().characterGrid[2][2], u'A');
  EXPECT_EQ(grid->CellAt(2, 2)->CurrentState, State::Hint);
  // The same cell again: already shown, nothing happens.
  controller->TogglePlayerSelectingHint();
  controller->OnWordGridCellClicked(2, 2);
  // The selection stays on after a tap that reveals nothing, so the player can pick another cell
  // without paying.
  EXPECT_TRUE(controller->PlayerSelectingHint());
  // A second press ends the selection without a charge.
  controller->TogglePlayerSelectingHint();
  EXPECT_FALSE(controller->PlayerSelectingHint());
  EXPECT_EQ(controller->Coins(), 475);
}

TEST_F(GameControllerTest, TargetedHintWithAShortBalanceAtTheTapChargesNothing) {
  Load();
  controller->StartLevel(3);
  controller->TogglePlayerSelectingHint();
  ASSERT_TRUE(controller->PlayerSelectingHint());
  const int selectingUpdates = ui->selectingUpdates;
  // The balance is checked twice, when the selection starts and again at the tap. Spending in
  // between leaves 10 against a price of 25, so the tap must end the selection, open the popup and
  // leave the cell hidden.
  controller->GiveCoins(-490, false);  // 10 coins left, the price is 25
  controller->OnWordGridCellClicked(0, 0);
  EXPECT_EQ(controller->Coins(), 10);
  EXPECT_FALSE(controller->PlayerSelectingHint());
  EXPECT_EQ(ui->selectingUpdates, selectingUpdates + 1);
  EXPECT_EQ(notEnoughCoins->openings, 1);
  EXPECT_EQ(Record().characterGrid[0][0], Vellum::LevelSaveData::HiddenCell);

  // Too few coins to start a selection at all.
  notEnoughCoins->Hide(true);
  // Gives the hidden popup a frame to finish closing, so that the next refusal counts as a second
  // opening.
  Frames(1);
  controller->TogglePlayerSelectingHint();
  EXPECT_FALSE(controller->PlayerSelectingHint());
  EXPECT_EQ(notEnoughCoins->openings, 2);
}

TEST_F(GameControllerTest, PriceTextsAndTheDiscountDisplay) {
  std::vector<GameObject*> plain, discounted;
  engine::TextGraphic* newText = nullptr;
  engine::TextGraphic* oldText = nullptr;
  // The callback captures the locals by reference and fills them during Load(), so the lists and
  // text pointers hold nothing usable before that call.
  configure = [&](GameController& c) {
    for (int i = 0; i < 3; ++i) {
      plain.push_back(GameObject::Create("plain"));
      discounted.push_back(GameObject::Create("discounted"));
      c.costHolders.push_back(plain.back());
      c.costDiscountHolders.push_back(discounted.back());
      discounted.back()->SetActive(false);
    }
    newText = GameObject::Create("new")->AddComponent<engine::TextGraphic>();
    oldText = GameObject::Create("old")->AddComponent<engine::TextGraphic>();
    c.coinCostPerTargetHintNewText = newText;
    c.coinCostPerTargetHintOldText = oldText;
  };
  Load();
  Frames(1);
  // Half of 25 in whole coins, rounded down: 12.
  EXPECT_EQ(newText->text, "12");
  EXPECT_EQ(oldText->text, "25");

  spinner->discount = true;
  controller->StartLevel(1);  // by number: the display follows the discount
  EXPECT_FALSE(plain[2]->activeSelf());
  EXPECT_TRUE(discounted[2]->activeSelf());
  // The flag is cleared before the event fires because the display follows the discount state.
  // Clearing the flag alone would not show that the event refreshes the holders.
  spinner->discount = false;
  spinner->OnDiscountTimerFinished.Invoke();
  EXPECT_TRUE(plain[0]->activeSelf());
  EXPECT_FALSE(discounted[0]->activeSelf());

  // Starting from the level list leaves the display as it is, yet hints cost half.
  spinner->discount = true;
  controller->StartLevel(controller->PackInfos()[0], controller->PackInfos()[0].categoryInfos[0], 1);
  EXPECT_TRUE(plain[0]->activeSelf());
  controller->ShowHint();
  // The discounted price of 5 was charged, 500 - 5, although the plain price is on display.
  EXPECT_EQ(controller->Coins(), 495);
}

TEST_F(GameControllerTest, PrizeWheelOpensOnlyWhenEnabledFromItsSession) {
  struct Case {
    int enabled, sessions;
    int shown;
  };
  // An enabled value of -1 leaves the preference unset, which counts as off even at 5 sessions.
  // Switched on, the wheel waits for session 2, and an explicit 0 keeps it closed at 9 sessions.
  for (const Case& c : {Case{-1, 5, 0}, Case{1, 1, 0}, Case{1, 2, 1}, Case{0, 9, 0}}) {
    engine::Preferences::DeleteAll();
    if (c.enabled >= 0) engine::Preferences::SetInt("is_spinner_enabled", c.enabled);
    engine::Preferences::SetInt("session_count", c.sessions);
    Load();
    Frames(1);
    EXPECT_EQ(spinner->shown, c.shown) << c.enabled << " " << c.sessions;
  }
  engine::Preferences::DeleteAll();
}

TEST_F(GameControllerTest, UnplayableLevelsAreSkippedWhenStartingAndPlayingOn) {
  // Missing and broken levels still use up numbers: l1 is 1, the two unplayable ones are 2 and 3,
  // the empty category adds none, and d_1 is 4.
  packs = {Pack("FOREST", {Category("c", 0, {ListLevel("l1", "TEA", {"TEA"}), std::nullopt, std::string("{broken")}),
                           Category("empty", 0, {}), ListCategory("d", 1)})};
  Load();
  controller->StartLevel(2);
  EXPECT_EQ(Active().levelData->Id(), "d_1");
  EXPECT_EQ(Active().levelData->GameLevelNumber, 4);

  controller->StartLevel(1);
  // TEA is the sole answer of l1, so this one word completes the level.
  wheel->OnWordSelected.Invoke("TEA");
  EXPECT_EQ(controller->NextUnplayedLevelNumber(), 4);
  EXPECT_FALSE(controller->IsLevelLocked(*Active().categoryInfo->LevelDatas[0]));
  controller->OnLevelCompletePopupClosed(false, {engine::Boxed(std::string("play_next"))});
  EXPECT_EQ(Active().levelData->Id(), "d_1");

  // Chosen from a list, a refused level does not start.
  controller->StartLevel(controller->PackInfos()[0], controller->PackInfos()[0].categoryInfos[0], 2);
  EXPECT_EQ(Active().levelData->Id(), "d_1");
  // A count of 1 also shows that skipping past the same levels by number, earlier in this test,
  // did not log this warning.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot be played"), 1);
}

TEST_F(GameControllerTest, SelectedLettersShowInThePackColour) {
  // The colour is set before Load(), since the controller takes its packs from this list when it
  // is set up.
  packs[0].color = engine::Color(1, 0, 0, 1);
  Load();
  controller->StartLevel(1);
  wheel->OnSelectedLettersUpdated.Invoke("TE");
  EXPECT_EQ(controller->selectedLetters->selectedLettersText->text, "TE");
  EXPECT_EQ(controller->selectedLetters->backgroundImage->color(), engine::Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace game_controller_test
