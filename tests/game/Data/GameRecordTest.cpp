// The game record: its exact save text, reading it back, the conversion of earlier releases'
// records, and damaged entries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/Utilities/JsonWriter.h"
#include "game/Data/GameRecord.h"
#include "game/Data/LevelCatalogue.h"
#include "game/Rules/RulesTestLevels.h"

namespace Vellum {
namespace {

using namespace test_levels;

// Exercises GameRecord in both directions against a small catalogue. Json turns text into a node,
// Apply fills a record from it, and the tests compare the record's fields with the damage strings
// gathered through Apply's optional last argument. The catalogue links a level id to its number,
// which the conversion needs to turn per-level completions into one highest number. Save goes the
// other way, and its text is compared character by character, so member order counts. A parse
// error in Json fails the test but still yields a default node, so the calling test runs on.
engine::JsonNode Json(const std::string& text) {
  engine::Result<engine::JsonNode> node = engine::JsonNode::Parse(text, "save.json");
  EXPECT_EQ(node.Error(), "");
  return node.ValueOr({});
}

// GoogleTest builds a new fixture for each TEST_F, so levels parsed by one test are unparsed again
// in the next.
class GameRecordTest : public ::testing::Test {
 protected:
  // Ten levels with ids c_1..c_10, numbered 1..10.
  GameRecordTest() { catalogue.Build({Pack("P", {ListCategory("c", 10)})}, "P"); }
  LevelCatalogue catalogue;
};

TEST_F(GameRecordTest, SaveTextIsExact) {
  GameRecord record;
  record.coins = 340;
  record.gamePoints = 57;
  record.numLevelsTillAdShown = 4;
  record.lastCompletedLevelNumber = 12;
  // Building the progress from the level creates one hint flag per letter for each answer word.
  // That is why the expected text lists EAT and TEA with three false values each, although the
  // test sets no hints.
  auto progress = std::make_shared<LevelSaveData>(*catalogue.LevelByNumber(1).levelData);
  progress->foundWords = {"EAT"};
  progress->extraWords = 1;
  record.Put("c_1", progress);
  // The comparison covers member order and the absence of blanks, so reordering or renaming a
  // member in Save fails here even if Apply could still read the result.
  EXPECT_EQ(Tamsk::ConvertToJsonString(record.Save()),
            R"({"version":2,"levels":[{"id":"c_1","data":{"found_words":["EAT"],"hint_indices":)"
            R"([{"key":"EAT","value":[false,false,false]},{"key":"TEA","value":[false,false,false]}],)"
            R"("character_grid":[],"extra_words":1}}],"coins":340,"game_points":57,)"
            R"("num_levels_till_ad_shown":4,"last_completed_level_number":12})");
}

TEST_F(GameRecordTest, VersionTwoRecordReadsBackAsSaved) {
  const std::string text =
      R"({"version":2,"levels":[{"id":"c_3","data":{"found_words":["TEA"],"hint_indices":[],)"
      R"("character_grid":[],"extra_words":0}},{"id":"gone_level","data":{"found_words":[],"hint_indices":[],)"
      R"("character_grid":[],"extra_words":0}}],"coins":340,"game_points":57,"num_levels_till_ad_shown":3,)"
      R"("last_completed_level_number":12})";
  GameRecord record;
  ASSERT_TRUE(record.Apply(Json(text), catalogue));
  EXPECT_EQ(record.coins, 340);
  EXPECT_EQ(record.gamePoints, 57);
  EXPECT_EQ(record.numLevelsTillAdShown, 3);
  // 12 lies past the fixture's ten levels and is kept as it stands: Apply does not cut the number
  // down to the catalogue's size.
  EXPECT_EQ(record.lastCompletedLevelNumber, 12);
  ASSERT_EQ(record.levelSaveDatas.size(), 2u);
  EXPECT_EQ(record.Find("c_3")->foundWords, (std::vector<std::string>{"TEA"}));
  // An id the catalogue does not know is kept and written back unchanged.
  EXPECT_EQ(Tamsk::ConvertToJsonString(record.Save()), text);
}

TEST_F(GameRecordTest, AbsentMembersReadAsZeroAndALaterEntryReplacesAnEarlierOne) {
  GameRecord record;
  // A value other than zero is set first, so the zero read below shows that Apply overwrote it
  // rather than left it alone.
  record.coins = 999;
  ASSERT_TRUE(record.Apply(Json(R"({"version":2,"levels":[
      {"id":"c_1","data":{"extra_words":1}},{"id":"c_2","data":{}},{"id":"c_1","data":{"extra_words":5}}]})"),
                           catalogue));
  EXPECT_EQ(record.coins, 0);  // a record without "coins" has none, not the starting coins
  EXPECT_EQ(record.lastCompletedLevelNumber, 0);
  // Three entries with two ids leave two records. The second c_1 takes over the slot of the first,
  // so c_1 stays at index 0 and its extra words go from 1 to 5.
  ASSERT_EQ(record.levelSaveDatas.size(), 2u);
  EXPECT_EQ(record.levelSaveDatas[0].id, "c_1");
  EXPECT_EQ(record.levelSaveDatas[0].data->extraWords, 5);
}

// In a version 1 record each level carries its own "completed" flag. Apply folds these into the
// highest completed number and drops the completed entries, so of ten entries just c_10, still in
// progress, remains.
TEST_F(GameRecordTest, VersionOneRecordIsConverted) {
  std::string levels;
  for (int i = 1; i <= 9; ++i)
    levels += R"({"id":"c_)" + std::to_string(i) + R"(","data":{"completed":true,"found_words":[]}},)";
  // The loop ends every entry with a comma, so this last one goes without to keep the array valid
  // JSON.
  levels += R"({"id":"c_10","data":{"completed":false,"found_words":["TEA"]}})";
  GameRecord record;
  ASSERT_TRUE(record.Apply(Json(R"({"version":1,"coins":80,"levels":[)" + levels + "]}"), catalogue));
  EXPECT_EQ(record.lastCompletedLevelNumber, 9);
  ASSERT_EQ(record.levelSaveDatas.size(), 1u);
  EXPECT_EQ(record.levelSaveDatas[0].id, "c_10");
  EXPECT_EQ(record.coins, 80);
  // The next write is a version-2 record.
  EXPECT_EQ(record.Save().Find("version")->AsInt(), 2);
}

TEST_F(GameRecordTest, ConversionNeverLowersTheRecordsOwnHighestLevel) {
  struct Case {
    const char* record;
    int expected;
  };
  // The result is the larger of the record's own number and the highest completed id the catalogue
  // knows. The first case gives max(7, 3) = 7. In the second, "old" has no number and adds
  // nothing, so 5 stays. The third has no "version" and is converted too; c_4 comes before c_2, so
  // taking the last entry instead of the highest would give 2.
  const Case cases[] = {
      // Completed ids say 3, the record says 7.
      {R"({"version":1,"last_completed_level_number":7,"levels":[{"id":"c_3","data":{"completed":true}}]})", 7},
      // Completed ids the catalogue no longer has.
      {R"({"version":1,"last_completed_level_number":5,"levels":[{"id":"old","data":{"completed":true}}]})", 5},
      {R"({"levels":[{"id":"c_4","data":{"completed":true}},{"id":"c_2","data":{"completed":true}}]})", 4},
  };
  for (const Case& c : cases) {
    GameRecord record;
    ASSERT_TRUE(record.Apply(Json(c.record), catalogue));
    EXPECT_EQ(record.lastCompletedLevelNumber, c.expected) << c.record;
  }
}

TEST_F(GameRecordTest, MalformedLevelEntriesAreSkippedAsDamageAndTheRestLoad) {
  GameRecord record;
  std::vector<std::string> damage;
  ASSERT_TRUE(record.Apply(Json(R"({"version":2,"coins":12,"levels":[
      5,
      {"data":{}},
      {"id":"c_1","data":"broken"},
      {"id":"c_2","data":{"found_words":"TEA"}},
      {"id":"c_3","data":{"character_grid":[1,2]}},
      {"id":"c_4","data":{"hint_indices":[{"key":"TEA","value":true}]}},
      {"id":"c_5","data":{"found_words":["TEA"]}}]})"),
                           catalogue, &damage));
  ASSERT_EQ(record.levelSaveDatas.size(), 1u);
  EXPECT_EQ(record.levelSaveDatas[0].id, "c_5");
  EXPECT_EQ(record.coins, 12);
  // Six of the seven entries are damaged, each adds one message in file order, and Apply still
  // returns true. Messages count entries from 1, so damage[2] speaks of entry 3, and they quote
  // the id once one could be read.
  ASSERT_EQ(damage.size(), 6u);
  EXPECT_EQ(damage[0], "level entry 1 is not an object; skipped");
  EXPECT_EQ(damage[2], "level entry 3 (\"c_1\") has no \"data\" object; skipped");
}

// A bonus-word count the int arithmetic cannot carry is damage, as a count of another kind is; a
// negative one is within range and is repaired when its level starts.
TEST_F(GameRecordTest, ABonusWordCountPastTheIntRangeIsDamage) {
  struct Case {
    // Raw JSON spliced into the record without added quotes, so a text value must bring its own.
    const char* extraWords;
    bool damaged;
  };
  const Case cases[] = {
      {"0", false},          {"3", false},           {"2147483647", false}, {"-4", false},
      {"2147483648", true},  {"1e300", true},        {"-1e300", true},      {"2.5", true},
      {"\"two\"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extraWords);
    GameRecord record;
    std::vector<std::string> damage;
    ASSERT_TRUE(record.Apply(Json(std::string(R"({"version":2,"levels":[{"id":"c_1","data":{"found_words":["TEA"],)") +
                                  R"("extra_words":)" + c.extraWords + "}}]}"),
                             catalogue, &damage));
    if (c.damaged) {
      EXPECT_THAT(damage, ::testing::ElementsAre("level entry 1 (\"c_1\") has an \"extra_words\" that is not a whole "
                                                 "number in the int range; skipped"));
      // The whole entry goes, including its sound found word TEA. A bad count at the top level of
      // the record, by contrast, costs only that count.
      EXPECT_TRUE(record.levelSaveDatas.empty());
    } else {
      EXPECT_TRUE(damage.empty());
      ASSERT_EQ(record.levelSaveDatas.size(), 1u);
      // std::stoi throws for text outside the int range, so it is called only in the branch for
      // sound values.
      EXPECT_EQ(record.levelSaveDatas[0].data->extraWords, std::stoi(c.extraWords));
    }
  }
}

// Counts of the wrong kind or out of range are damage: named, and read as their default.
TEST_F(GameRecordTest, CountsOfTheWrongKindOrOutOfRangeReadAsZeroAndAreNamed) {
  struct Case {
    const char* member;  // the value of "coins" as the file writes it
    int coins;
    const char* damage;  // "" when the value is sound
  };
  // 2147483647 is the largest int and is accepted; one more is damage. A quoted "340" is damage as
  // well: text is not converted to a number. Unlike a level's bonus-word count, a negative count
  // is refused here.
  const Case cases[] = {
      {"340", 340, ""},
      {"0", 0, ""},
      {"2147483647", 2147483647, ""},
      {"\"abc\"", 0, "\"coins\" is \"abc\", not a whole number from 0; read as 0"},
      {"\"340\"", 0, "\"coins\" is \"340\", not a whole number from 0; read as 0"},
      {"-5", 0, "\"coins\" is -5, not a whole number from 0; read as 0"},
      {"2.5", 0, "\"coins\" is 2.5, not a whole number from 0; read as 0"},
      {"2147483648", 0, "\"coins\" is 2147483648, not a whole number from 0; read as 0"},
      {"true", 0, "\"coins\" is true, not a whole number from 0; read as 0"},
      {"null", 0, "\"coins\" is null, not a whole number from 0; read as 0"},
      {"[7]", 0, "\"coins\" is an array, not a whole number from 0; read as 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    GameRecord record;
    std::vector<std::string> damage;
    ASSERT_TRUE(record.Apply(Json(std::string(R"({"version":2,"game_points":3,"coins":)") + c.member + "}"),
                             catalogue, &damage));
    EXPECT_EQ(record.coins, c.coins);
    // The neighbouring member keeps its value, so one bad count does not spoil the others.
    EXPECT_EQ(record.gamePoints, 3);
    if (*c.damage) EXPECT_THAT(damage, ::testing::ElementsAre(c.damage));
    else EXPECT_TRUE(damage.empty());
  }

  GameRecord record;
  std::vector<std::string> damage;
  // Five bad members in one record: each is reported once and Apply still succeeds.
  ASSERT_TRUE(record.Apply(Json(R"({"version":"2","game_points":-1,"num_levels_till_ad_shown":{},
      "last_completed_level_number":1e10,"levels":{}})"), catalogue, &damage));
  EXPECT_EQ(record.gamePoints, 0);
  EXPECT_EQ(record.lastCompletedLevelNumber, 0);
  ASSERT_EQ(damage.size(), 5u);
  for (const char* member : {"\"game_points\"", "\"num_levels_till_ad_shown\"", "\"last_completed_level_number\"",
                             "\"version\"", "\"levels\" is an object, not an array"}) {
    // rfind with position 0 matches only at the start of the message, so this counts messages that
    // begin with the member. The order of the messages is left open.
    EXPECT_EQ(std::count_if(damage.begin(), damage.end(),
                            [&](const std::string& d) { return d.rfind(member, 0) == 0; }),
              1)
        << member;
  }
}

// An earlier release's entry marked completed keeps its completion however damaged the rest of it
// is; only its progress is lost (and reported).
TEST_F(GameRecordTest, ConversionKeepsEveryCompletionTheOldFileStates) {
  struct Case {
    const char* entry;
    int lastCompleted;
    bool damaged;
  };
  // The text "true" counts as completed and is not damage. An entry without a usable id cannot be
  // tied to a level number, so its completion is lost and reported.
  const Case cases[] = {
      {R"({"id":"c_6","data":{"completed":true}})", 6, false},
      {R"({"id":"c_6","data":{"completed":true,"found_words":"TEA"}})", 6, true},
      {R"({"id":"c_6","data":{"completed":true,"hint_indices":7}})", 6, true},
      {R"({"id":"c_6","data":{"completed":true,"character_grid":[1]}})", 6, true},
      {R"({"id":"c_6","data":{"completed":true,"extra_words":"two"}})", 6, true},
      {R"({"id":"c_6","data":{"completed":true,"hint_indices":[{"key":5}]}})", 6, true},
      {R"({"id":"c_6","data":{"completed":"true"}})", 6, false},
      {R"({"id":"c_6","data":{"completed":false,"found_words":"TEA"}})", 0, true},
      {R"({"id":"","data":{"completed":true}})", 0, true},
      {R"({"data":{"completed":true}})", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    GameRecord record;
    std::vector<std::string> damage;
    ASSERT_TRUE(record.Apply(Json(std::string(R"({"version":1,"levels":[)") + c.entry + "]}"), catalogue, &damage));
    EXPECT_EQ(record.lastCompletedLevelNumber, c.lastCompleted);
    EXPECT_EQ(!damage.empty(), c.damaged);
    // Empty in all cases: completed entries are folded into the number, and the others here are
    // too damaged to keep.
    EXPECT_TRUE(record.levelSaveDatas.empty());
  }
}

TEST_F(GameRecordTest, ARecordThatIsNotAnObjectChangesNothing) {
  GameRecord record;
  record.coins = 500;
  // Apply returns false only when the top level is not an object; damage inside an object is
  // reported while the call still returns true.
  EXPECT_FALSE(record.Apply(Json("[1,2]"), catalogue));
  EXPECT_FALSE(record.Apply(Json("null"), catalogue));
  EXPECT_EQ(record.coins, 500);
}

}  // namespace
}  // namespace Vellum
