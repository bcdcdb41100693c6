// The game record across restarts: what is written, what is restored, earlier releases' records,
// and damaged files, which are kept aside and never overwritten.
#include <gmock/gmock.h>

#include "game/Controller/GameControllerFixture.h"

namespace game_controller_test {
namespace {

using testing::ElementsAre;
using namespace Vellum::test_levels;

std::string Read(const std::string& path) { return engine::Files::ReadAll(path).ValueOr("<missing>"); }
void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(engine::Files::WriteAtomic(path, text)); }

TEST_F(GameControllerTest, ProgressCoinsAndLevelsSurviveARestart) {
  Load();
  controller->StartLevel(1);
  wheel->OnWordSelected.Invoke("TEA");
  controller->ShowHint();  // EAT's E
  EXPECT_EQ(SaveText(),
            R"({"save":{"version":2,"levels":[{"id":"f1_1","data":{"found_words":["TEA"],"hint_indices":)"
            R"([{"key":"EAT","value":[true,false,false]},{"key":"TEA","value":[false,false,false]}],)"
            R"("character_grid":[],"extra_words":0}}],"coins":490,"game_points":0,"num_levels_till_ad_shown":1,)"
            R"("last_completed_level_number":0},"sound_manager":{"is_music_on":true,"is_sound_effects_on":true}})");

  Load();
  EXPECT_EQ(controller->Coins(), 490);
  controller->StartLevel(1);
  EXPECT_THAT(Record().foundWords, ElementsAre("TEA"));
  EXPECT_EQ(list->GetWordGridCells(*Active().levelData->GetLevelWordData("EAT"))[0]->CurrentState,
            Vellum::WordBoardCell::State::Hint);
  // Finding the second word now keeps both; completing drops the record from the save.
  wheel->OnWordSelected.Invoke("EAT");
  EXPECT_EQ(SaveText().find("f1_1"), std::string::npos);
}

// A completed level is on disk as its popup opens, with no pause or quit: a crash later loses at
// most the level in play.
TEST_F(GameControllerTest, ACompletedLevelIsWrittenAsItsPopupOpens) {
  Load();
  controller->StartLevel(2);
  wheel->OnWordSelected.Invoke("TEA");
  wheel->OnWordSelected.Invoke("EAT");
  engine.StepFor(0.45);
  EXPECT_EQ(Read(dir / "save.json"), "<missing>");
  engine.StepFor(0.1);
  ASSERT_EQ(levelComplete->openings, 1);
  EXPECT_EQ(Read(dir / "save.json"),
            R"({"save":{"version":2,"levels":[],"coins":550,"game_points":3,"num_levels_till_ad_shown":1,)"
            R"("last_completed_level_number":2},"sound_manager":{"is_music_on":true,"is_sound_effects_on":true}})");
}

// A saved record that already holds every answer word (edited by hand, or the level file changed
// by an update) completes when its level starts: points, coins, the next level open and the popup.
TEST_F(GameControllerTest, ALevelWhoseRecordHoldsEveryAnswerCompletesWhenItStarts) {
  struct Case {
    const char* record;
    int level;
    int coins;   // 500, and the category's 50 when the level ends it
    int points;  // the wheel letters times the rounded square root of the level number
  };
  const Case cases[] = {
      {R"({"id":"f1_2","data":{"found_words":["EAT","OLD","TEA"]}})", 2, 550, 3},
      // A grid whose character grid is missing: repaired from the found words, then complete.
      {R"({"id":"cattea","data":{"found_words":["TEA","CAT"],"extra_words":1}})", 3, 501, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Unload();
    Write(dir / "save.json", std::string(R"({"save":{"version":2,"levels":[)") + c.record +
                                 R"(],"coins":500,"game_points":0,"last_completed_level_number":)" +
                                 std::to_string(c.level - 1) + "}}");
    Load();
    levelComplete->openings = 0;
    controller->StartLevel(c.level);
    EXPECT_EQ(controller->LastCompletedLevelNumber(), c.level);
    EXPECT_EQ(controller->Coins(), c.coins);
    EXPECT_EQ(controller->GamePoints(), c.points);
    EXPECT_TRUE(controller->LevelSaveDatas().empty());
    EXPECT_FALSE(controller->IsLevelLocked(*controller->Catalogue().LevelByNumber(c.level + 1).levelData));
    engine.StepFor(0.55);
    EXPECT_EQ(levelComplete->openings, 1);
    ASSERT_TRUE(engine::Files::Delete(dir / "save.json").Ok());
  }
}

TEST_F(GameControllerTest, SavedRecordSetsBalanceLockingAndResumesLevels) {
  packs = {Pack("FOREST", {ListCategory("f", 20)})};
  Write(dir / "save.json",
        R"({"save":{"version":2,"levels":[{"id":"f_13","data":{"found_words":["EAT"],"extra_words":2}},)"
        R"({"id":"f_3","data":{"found_words":["TEA"]}}],"coins":340,"game_points":57,)"
        R"("last_completed_level_number":12}})");
  Load();
  EXPECT_EQ(controller->Coins(), 340);
  EXPECT_EQ(controller->GamePoints(), 57);
  const auto& levels = controller->PackInfos()[0].categoryInfos[0].LevelDatas;
  EXPECT_FALSE(controller->IsLevelLocked(*levels[12]));
  EXPECT_TRUE(controller->IsLevelLocked(*levels[13]));
  controller->StartLevel(13);
  EXPECT_THAT(Record().foundWords, ElementsAre("EAT"));
  EXPECT_EQ(controller->extraWords->extraWordsText->text, "2");
  // The record held no hint flags: they are fitted to the level when it starts.
  EXPECT_EQ(Record().hintIndicesUsed.size(), 2u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "did not fit its level file"), 1);
  controller->StartLevel(3);
  EXPECT_THAT(Record().foundWords, ElementsAre("TEA"));
}

TEST_F(GameControllerTest, AnEarlierReleasesRecordIsConvertedOnLoad) {
  packs = {Pack("FOREST", {ListCategory("f", 12)})};
  std::string levels;
  for (int i = 1; i <= 9; ++i) levels += R"({"id":"f_)" + std::to_string(i) + R"(","data":{"completed":true}},)";
  levels += R"({"id":"f_10","data":{"found_words":["TEA"],"completed":false}})";
  Write(dir / "save.json", R"({"save":{"version":1,"coins":80,"levels":[)" + levels + "]}}");
  Load();
  EXPECT_EQ(controller->LastCompletedLevelNumber(), 9);
  ASSERT_EQ(controller->LevelSaveDatas().size(), 1u);
  EXPECT_EQ(controller->NextUnplayedLevelNumber(), 10);
  const std::string saved = SaveText();
  EXPECT_NE(saved.find(R"("version":2,"levels":[{"id":"f_10")"), std::string::npos);
  EXPECT_NE(saved.find(R"("last_completed_level_number":9)"), std::string::npos);
}

TEST_F(GameControllerTest, StandaloneRecordIsTakenOverAndRemovedOnceTheSaveDocumentHoldsIt) {
  configure = [](GameController& c) { c.saveFileName = "game"; };
  Write(dir / "game.json", R"({"version":2,"coins":77,"last_completed_level_number":1})");
  Load();
  EXPECT_EQ(controller->Coins(), 77);
  EXPECT_EQ(controller->LastCompletedLevelNumber(), 1);
  // Kept until the record has been written where it now lives.
  EXPECT_TRUE(engine::Files::Exists(dir / "game.json"));
  controller->GiveCoins(3, false);
  EXPECT_NE(SaveText().find(R"({"game":{"version":2,"levels":[],"coins":80)"), std::string::npos);

  Load();
  EXPECT_FALSE(engine::Files::Exists(dir / "game.json"));
  EXPECT_EQ(controller->Coins(), 80);  // the save document, not the old file
}

TEST_F(GameControllerTest, StandaloneRecordThatDoesNotParseIsKeptAside) {
  configure = [](GameController& c) { c.saveFileName = "game"; };
  Write(dir / "game.json", "{\"coins\": 77,");
  Load();
  EXPECT_EQ(controller->Coins(), 500);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, dir / "game.json"), 1);
  EXPECT_FALSE(engine::Files::Exists(dir / "game.json"));
  EXPECT_EQ(Read(dir / "game.json.bad"), "{\"coins\": 77,");
  SaveText();
  Load();
  EXPECT_EQ(Read(dir / "game.json.bad"), "{\"coins\": 77,");
}

// The record is taken over with the damaged member read as 0, and the file is copied first: the
// next start removes the original once the save document holds the record.
TEST_F(GameControllerTest, AStandaloneRecordWithADamagedMemberIsCopiedAsideAndTakenOver) {
  configure = [](GameController& c) { c.saveFileName = "game"; };
  const std::string text = R"({"version":2,"coins":"lots","game_points":4})";
  Write(dir / "game.json", text);
  Load();
  EXPECT_EQ(controller->Coins(), 0);
  EXPECT_EQ(controller->GamePoints(), 4);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"coins\" is \"lots\""), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "kept a copy as " + dir / "game.json.bad"), 1);
  EXPECT_EQ(Read(dir / "game.json.bad"), text);
  SaveText();
  Load();
  EXPECT_FALSE(engine::Files::Exists(dir / "game.json"));
  EXPECT_EQ(Read(dir / "game.json.bad"), text);
}

TEST_F(GameControllerTest, TheSaveDocumentIsNeverTakenForAStandaloneRecord) {
  Write(dir / "save.json", R"({"save":{"version":2,"coins":12}})");
  Load();
  EXPECT_EQ(controller->Coins(), 12);
  EXPECT_TRUE(engine::Files::Exists(dir / "save.json"));
  EXPECT_FALSE(log.Contains("earlier game record"));
}

TEST_F(GameControllerTest, DamagedSaveDataIsKeptAsideAndTheGameStartsFromDefaults) {
  struct Case {
    const char* document;
    const char* keptAs;
  };
  const Case cases[] = {
      {"{\"save\":{\"coins\":", "save.json.bad"},                                   // not JSON
      {R"({"save":[1,2],"sound_manager":{"music":false}})", "save.json.bad"},  // record not an object
  };
  for (const Case& c : cases) {
    engine::LogCapture caseLog;
    Unload();
    Write(dir / "save.json", c.document);
    Load();
    EXPECT_EQ(controller->Coins(), 500) << c.document;
    EXPECT_EQ(Read(dir / c.keptAs), c.document) << c.document;
    EXPECT_GE(caseLog.Count(engine::LogLevel::Error, "save.json"), 1) << c.document;
    // The fresh start writes a good document; the kept copy stays as it was.
    EXPECT_NE(SaveText().find(R"({"save":{"version":2)"), std::string::npos) << c.document;
    EXPECT_EQ(Read(dir / c.keptAs), c.document) << c.document;
    EXPECT_TRUE(engine::Files::Delete(dir / c.keptAs).Ok());
  }
}

// A member of the wrong kind or out of range: one error naming it, a copy of the file kept before
// the next write replaces it, and the member read as its default.
TEST_F(GameControllerTest, ADamagedMemberIsNamedTheFileCopiedAsideAndTheMemberReadAsItsDefault) {
  struct Case {
    const char* record;
    const char* member;
    int coins;
  };
  const Case cases[] = {
      {R"({"version":2,"coins":"abc","game_points":9})", "\"coins\" is \"abc\"", 0},
      {R"({"version":2,"coins":-5,"game_points":9})", "\"coins\" is -5", 0},
      {R"({"version":2,"coins":40,"game_points":9.5})", "\"game_points\" is 9.5", 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    engine::LogCapture caseLog;
    Unload();
    const std::string document = std::string(R"({"save":)") + c.record + "}";
    Write(dir / "save.json", document);
    Load();
    EXPECT_EQ(controller->Coins(), c.coins);
    EXPECT_EQ(caseLog.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(caseLog.Count(engine::LogLevel::Error, c.member), 1);
    EXPECT_EQ(caseLog.Count(engine::LogLevel::Error, "kept a copy as " + dir / "save.json.bad"), 1);
    EXPECT_EQ(Read(dir / "save.json.bad"), document);
    // The next write replaces the damaged file; the copy stays as it was.
    EXPECT_NE(SaveText().find(R"("coins":)" + std::to_string(c.coins)), std::string::npos);
    EXPECT_EQ(Read(dir / "save.json.bad"), document);
    EXPECT_TRUE(engine::Files::Delete(dir / "save.json.bad").Ok());
  }
}

}  // namespace
}  // namespace game_controller_test
