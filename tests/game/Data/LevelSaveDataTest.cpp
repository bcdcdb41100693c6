// The level progress record: fresh records, the exact save text, reading it back, and fitting a
// record that no longer matches its level.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/io/JsonNode.h"
#include "framework/Utilities/JsonWriter.h"
#include "game/Data/LevelSaveData.h"

namespace Vellum {
namespace {

// CAT along row 0 and COW down column 0 of a 3x3 grid, sharing the C.
const char* kCatCow = R"({"id":"catcow","type":0,"letters":"CATOW","rowCount":3,"colCount":3,"words":[
  {"word":"COW","vertical":true,"rowIndex":0,"colIndex":0},
  {"word":"CAT","vertical":false,"rowIndex":0,"colIndex":0}]})";

// Type 1 is a list level: a set of words with no grid, so the words need no row, column or
// direction. They stand here out of alphabetical order, which lets the tests see that the record
// orders its hint flags ATE, EAT, TEA.
const char* kList = R"({"id":"tea","type":1,"letters":"TEA","words":[{"word":"TEA"},{"word":"EAT"},{"word":"ATE"}]})";

// Goes through the same Save that writes a record out, so one string comparison covers every saved
// member, its order and its number format.
std::string Text(const LevelSaveData& record) { return Tamsk::ConvertToJsonString(record.Save()); }

// Builds a record from saved text without looking at any level; fitting it to a level is a
// separate call to Reconcile. The parse error is checked with EXPECT, so a typo in a test's JSON
// is reported here and the test still runs on.
LevelSaveData Read(const std::string& json) {
  std::string error;
  engine::JsonNode node = engine::JsonNode::Parse(json, "test", &error);
  EXPECT_EQ(error, "");
  return LevelSaveData(node);
}

// Grid cells are saved as character codes: 32 (a space) is a letter cell still hidden, 0 is a cell
// no word covers. CAT fills row 0 and COW column 0, so five cells hold 32 and the other four hold
// 0. The C they share is one cell, though each word keeps its own three hint flags. CAT's flags
// come before COW's although the level names COW first.
TEST(LevelSaveDataTest, FreshGridRecordSavesExactText) {
  LevelData level(kCatCow);
  LevelSaveData record(level);
  EXPECT_EQ(Text(record),
            R"({"found_words":[],"hint_indices":[{"key":"CAT","value":[false,false,false]},)"
            R"({"key":"COW","value":[false,false,false]}],)"
            R"("character_grid":[[32,32,32],[32,0,0],[32,0,0]],"extra_words":0})");

  // What judging leaves after CAT: the word recorded and its letters in the grid.
  record.foundWords.push_back("CAT");
  // The letters are saved as their codes 67, 65 and 84. The rest of column 0 stays at 32, because
  // finding CAT shows nothing of COW beyond the shared C.
  record.characterGrid[0] = {u'C', u'A', u'T'};
  EXPECT_EQ(Text(record),
            R"({"found_words":["CAT"],"hint_indices":[{"key":"CAT","value":[false,false,false]},)"
            R"({"key":"COW","value":[false,false,false]}],)"
            R"("character_grid":[[67,65,84],[32,0,0],[32,0,0]],"extra_words":0})");
}

// A list level has no cells, so its grid is saved as an empty array and hints are tracked by the
// flags alone, one for each letter of each word.
TEST(LevelSaveDataTest, FreshListRecordSavesExactText) {
  LevelData level(kList);
  EXPECT_EQ(Text(LevelSaveData(level)),
            R"({"found_words":[],"hint_indices":[{"key":"ATE","value":[false,false,false]},)"
            R"({"key":"EAT","value":[false,false,false]},{"key":"TEA","value":[false,false,false]}],)"
            R"("character_grid":[],"extra_words":0})");
}

TEST(LevelSaveDataTest, ReadThenSaveGivesTheSameText) {
  // Taken as it stands, oddities included: a repeated key and a ragged grid.
  const std::string saved =
      R"({"found_words":["CAT","tac"],"hint_indices":[{"key":"COW","value":[true,false,false]},)"
      R"({"key":"CAT","value":[false,false,false]},{"key":"COW","value":[false,false,true]}],)"
      R"("character_grid":[[67,65,84],[32,0],[87,0,0]],"extra_words":1})";
  // Reading must not tidy anything up. Both COW entries survive in their places, so the flags are
  // held as an ordered list and not as a map that would keep one entry per key. The two-cell row
  // stays short and the lower-case "tac" keeps its case. Repairs belong to Reconcile, which can
  // report them in a warning.
  EXPECT_EQ(Text(Read(saved)), saved);
}

// Both texts are valid JSON, since Read expects no parse error. The empty values therefore come
// from how the record reads its node: an object without the members and a bare number give the
// same empty record.
TEST(LevelSaveDataTest, ReadingAbsentOrMalformedMembersGivesEmptyValues) {
  EXPECT_EQ(Text(Read("{}")), R"({"found_words":[],"hint_indices":[],"character_grid":[],"extra_words":0})");
  EXPECT_EQ(Text(Read("5")), R"({"found_words":[],"hint_indices":[],"character_grid":[],"extra_words":0})");
}

// Each copy differs from the fresh record in one respect, so a failing line tells which kind of
// progress HasChanged overlooks. The fresh record already has flags and a grid, so their mere
// presence must not count as a change.
TEST(LevelSaveDataTest, HasChangedOnceAnythingIsFoundOrHinted) {
  LevelData level(kCatCow);
  LevelSaveData fresh(level);
  EXPECT_FALSE(fresh.HasChanged());

  LevelSaveData bonus = fresh;
  bonus.extraWords = 1;
  LevelSaveData found = fresh;
  found.foundWords.push_back("CAT");
  LevelSaveData hinted = fresh;
  (*hinted.FindHintIndices("COW"))[1] = true;
  EXPECT_TRUE(bonus.HasChanged());
  EXPECT_TRUE(found.HasChanged());
  EXPECT_TRUE(hinted.HasChanged());
}

// The flag for COW's third letter and the W in cell (2, 0) go together: a hinted letter has to be
// showing in the grid. The found word "act" is not a word of the level, and it must stay as well,
// since Reconcile does not prune found words.
TEST(LevelSaveDataTest, RecordThatFitsIsLeftAlone) {
  LevelData level(kCatCow);
  LevelSaveData record(level);
  record.foundWords = {"CAT", "act"};
  record.characterGrid[0] = {u'C', u'A', u'T'};
  (*record.FindHintIndices("COW"))[2] = true;
  record.characterGrid[2][0] = u'W';
  // A cell may show its own letter without a found word or a flag behind it.
  record.characterGrid[1][0] = u'O';
  // Taken after the last edit, so the comparison below measures Reconcile alone.
  const std::string before = Text(record);

  // A record that fits must also be silent. The capture has to exist before Reconcile runs, or a
  // line logged by it would be missed.
  engine::LogCapture log;
  EXPECT_FALSE(record.Reconcile(level));
  EXPECT_EQ(Text(record), before);
  EXPECT_EQ(log.Lines().size(), 0u);
}

// One row of the table below: a level, a saved record that does not fit it, and the exact text the
// record must have after fitting. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores. The pointers refer to string literals, which live as
// long as the program.
struct ReconcileCase {
  const char* name;
  const char* level;
  const char* saved;
  const char* expected;
  const char* warning;  // text the warning line contains
};

class ReconcileTest : public ::testing::TestWithParam<ReconcileCase> {};

// The same steps run for each row: read the saved text, fit it, compare the whole record, then fit
// it again. The whole text is compared so that a repair of one member can't quietly disturb
// another.
TEST_P(ReconcileTest, FitsTheRecordToItsLevelWithAWarning) {
  const ReconcileCase& c = GetParam();
  // The second argument names where the level came from. The warning must contain it, so that a
  // log line can be traced to its level file. The list-level rows use the same name.
  LevelData level(c.level, "levels/catcow.json");
  LevelSaveData record = Read(c.saved);
  // Started after the level and the record are built, so the counts below cover Reconcile alone.
  engine::LogCapture log;
  EXPECT_TRUE(record.Reconcile(level));
  EXPECT_EQ(Text(record), c.expected);
  // One call gives one warning however many repairs it makes. The row that pads CAT and cuts COW
  // expects both in one line, joined by "; ".
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "levels/catcow.json"), 1);
  EXPECT_TRUE(log.Contains(c.warning)) << log.Lines().at(0).text;
  // Once fitted, it fits.
  EXPECT_FALSE(record.Reconcile(level));
}

// Padding adds false at the end and cutting keeps the front: CAT's [false,true] becomes
// [false,true,false], and COW's five flags keep the first three. Repeated entries merge by OR:
// [true,false,false] and [false,false,true] give [true,false,true]. A rebuilt grid starts hidden,
// then shows found words and hinted letters: CAT found gives 67,65,84 in row 0, and COW's third
// flag gives 87 at (2, 0). Found words that are not in the level, such as DOG or TAC, stay
// recorded but show nothing. A count of -4 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReconcileTest,
    ::testing::Values(
        ReconcileCase{"MissingFlagsAdded", kCatCow,
                      R"({"found_words":[],"hint_indices":[{"key":"COW","value":[false,true,false]}],)"
                      R"("character_grid":[[32,32,32],[79,0,0],[32,0,0]],"extra_words":0})",
                      R"({"found_words":[],"hint_indices":[{"key":"CAT","value":[false,false,false]},)"
                      R"({"key":"COW","value":[false,true,false]}],)"
                      R"("character_grid":[[32,32,32],[79,0,0],[32,0,0]],"extra_words":0})",
                      "hint flags of \"CAT\" added"},
        ReconcileCase{"ShortListPaddedLongListCut", kCatCow,
                      R"({"found_words":[],"hint_indices":[{"key":"CAT","value":[false,true]},)"
                      R"({"key":"COW","value":[false,false,true,true,true]}],)"
                      R"("character_grid":[[32,65,32],[32,0,0],[87,0,0]],"extra_words":0})",
                      R"({"found_words":[],"hint_indices":[{"key":"CAT","value":[false,true,false]},)"
                      R"({"key":"COW","value":[false,false,true]}],)"
                      R"("character_grid":[[32,65,32],[32,0,0],[87,0,0]],"extra_words":0})",
                      "hint flags of \"CAT\" padded; hint flags of \"COW\" cut"},
        ReconcileCase{"RepeatedKeyFlagsMerged", kCatCow,
                      R"({"found_words":[],"hint_indices":[{"key":"CAT","value":[true,false,false]},)"
                      R"({"key":"COW","value":[false,false,false]},{"key":"CAT","value":[false,false,true]}],)"
                      R"("character_grid":[[67,32,84],[32,0,0],[32,0,0]],"extra_words":2})",
                      R"({"found_words":[],"hint_indices":[{"key":"CAT","value":[true,false,true]},)"
                      R"({"key":"COW","value":[false,false,false]}],)"
                      R"("character_grid":[[67,32,84],[32,0,0],[32,0,0]],"extra_words":2})",
                      "repeated hint flags of \"CAT\" merged"},
        ReconcileCase{"UnknownWordFlagsDropped", kCatCow,
                      R"({"found_words":["DOG"],"hint_indices":[{"key":"CAT","value":[false,false,false]},)"
                      R"({"key":"DOG","value":[true,true,true]},{"key":"COW","value":[false,false,false]}],)"
                      R"("character_grid":[[32,32,32],[32,0,0],[32,0,0]],"extra_words":1})",
                      R"({"found_words":["DOG"],"hint_indices":[{"key":"CAT","value":[false,false,false]},)"
                      R"({"key":"COW","value":[false,false,false]}],)"
                      R"("character_grid":[[32,32,32],[32,0,0],[32,0,0]],"extra_words":1})",
                      "hint flags of unknown word \"DOG\" dropped"},
        ReconcileCase{"WrongSizeGridRebuiltFromFoundWordsAndHints", kCatCow,
                      R"({"found_words":["CAT","TAC"],"hint_indices":[{"key":"CAT","value":[false,false,false]},)"
                      R"({"key":"COW","value":[false,false,true]}],)"
                      R"("character_grid":[[67,65],[32,0]],"extra_words":1})",
                      R"({"found_words":["CAT","TAC"],"hint_indices":[{"key":"CAT","value":[false,false,false]},)"
                      R"({"key":"COW","value":[false,false,true]}],)"
                      R"("character_grid":[[67,65,84],[32,0,0],[87,0,0]],"extra_words":1})",
                      "character grid of the wrong size rebuilt as 3x3"},
        ReconcileCase{"MissingGridRebuilt", kCatCow,
                      R"({"found_words":["COW"]})",
                      R"({"found_words":["COW"],"hint_indices":[{"key":"CAT","value":[false,false,false]},)"
                      R"({"key":"COW","value":[false,false,false]}],)"
                      R"("character_grid":[[67,32,32],[79,0,0],[87,0,0]],"extra_words":0})",
                      "rebuilt as 3x3"},
        ReconcileCase{"WrongCellsCorrected", kCatCow,
                      // (0, 2) should be hidden, (1, 1) holds no word, (2, 0) has a letter it can't have.
                      R"({"found_words":[],"hint_indices":[{"key":"CAT","value":[false,false,false]},)"
                      R"({"key":"COW","value":[false,false,false]}],)"
                      R"("character_grid":[[32,32,0],[32,88,0],[81,0,0]],"extra_words":0})",
                      R"({"found_words":[],"hint_indices":[{"key":"CAT","value":[false,false,false]},)"
                      R"({"key":"COW","value":[false,false,false]}],)"
                      R"("character_grid":[[32,32,32],[32,0,0],[32,0,0]],"extra_words":0})",
                      "3 character grid cells corrected"},
        ReconcileCase{"GridOfAListLevelDropped", kList,
                      R"({"found_words":["EAT"],"hint_indices":[{"key":"ATE","value":[false,false,false]},)"
                      R"({"key":"EAT","value":[false,false,false]},{"key":"TEA","value":[true,false,false]}],)"
                      R"("character_grid":[[32]],"extra_words":0})",
                      R"({"found_words":["EAT"],"hint_indices":[{"key":"ATE","value":[false,false,false]},)"
                      R"({"key":"EAT","value":[false,false,false]},{"key":"TEA","value":[true,false,false]}],)"
                      R"("character_grid":[],"extra_words":0})",
                      "character grid of a list level dropped"},
        ReconcileCase{"NegativeBonusCount", kList,
                      R"({"found_words":[],"hint_indices":[{"key":"ATE","value":[false,false,false]},)"
                      R"({"key":"EAT","value":[false,false,false]},{"key":"TEA","value":[false,false,false]}],)"
                      R"("character_grid":[],"extra_words":-4})",
                      R"({"found_words":[],"hint_indices":[{"key":"ATE","value":[false,false,false]},)"
                      R"({"key":"EAT","value":[false,false,false]},{"key":"TEA","value":[false,false,false]}],)"
                      R"("character_grid":[],"extra_words":0})",
                      "negative bonus-word count"}),
    [](const ::testing::TestParamInfo<ReconcileCase>& info) { return info.param.name; });

// A level of type 5 is refused, so it has no words or size to fit a record to. Reconcile must then
// report no change and keep everything, even a grid such as [[1,2]]; otherwise a level that fails
// to load would cost the player the progress saved for it.
TEST(LevelSaveDataTest, RecordOfARefusedLevelIsLeftAlone) {
  // Started before the level is built, unlike in the table test, so a warning from loading would
  // count too. Lines at other log levels do not fail the test.
  engine::LogCapture log;
  LevelData level(R"({"id":"x","type":5})", "levels/x.json");
  const std::string saved =
      R"({"found_words":["CAT"],"hint_indices":[],"character_grid":[[1,2]],"extra_words":3})";
  LevelSaveData record = Read(saved);
  EXPECT_FALSE(record.Reconcile(level));
  EXPECT_EQ(Text(record), saved);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace Vellum
