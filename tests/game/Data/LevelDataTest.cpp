// Level file parsing: word order, the three lookups, lazy parsing and the files the game refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Data/LevelData.h"

namespace Vellum {
namespace {

// Feeds level file text to LevelData and checks what it answers. Construction only keeps the text;
// the first request for a parsed value parses it, once, and either fills the sorted words, letters
// and grid size or refuses the level. A refused level holds no words or letters but keeps its
// reason, and logs one error. Tests that count log lines therefore create the LogCapture before
// the level is first queried. Texts returns the words in stored order, which the ordering tests
// compare directly.
std::vector<std::string> Texts(const LevelData& level) {
  std::vector<std::string> texts;
  for (const WordData& word : level.Words()) texts.push_back(word.Word);
  return texts;
}

// CAT runs down column 2 and ACT along row 2; they share the T at (2, 2).
const char* kActCat = R"({"id":"actcat","type":0,"letters":"CAT","rowCount":3,"colCount":3,"words":[
  {"word":"CAT","vertical":true,"rowIndex":0,"colIndex":2},
  {"word":"ACT","vertical":false,"rowIndex":2,"colIndex":0}]})";

TEST(LevelDataTest, WordsAreOrderedByLengthThenCollation) {
  LevelData level(R"({"id":"l","type":1,"letters":"TEAM","words":[
    {"word":"TEAM"},{"word":"EAT"},{"word":"MEAT"},{"word":"ATE"}]})");
  // Length decides first, so both three-letter words lead; within a length, ATE comes before EAT
  // and MEAT before TEAM.
  EXPECT_EQ(Texts(level), (std::vector<std::string>{"ATE", "EAT", "MEAT", "TEAM"}));
}

TEST(LevelDataTest, CollationIsCultureAwareNotByteOrder) {
  // Byte order would put every capital before "a"; culture-aware order interleaves cases.
  LevelData level(R"({"type":1,"letters":"x","words":[{"word":"cat"},{"word":"Bat"},{"word":"art"}]})");
  // All three words have three letters, so collation alone decides. Byte order would give Bat,
  // art, cat. The words cannot be spelled from the letter "x", and the level is still accepted.
  EXPECT_EQ(Texts(level), (std::vector<std::string>{"art", "Bat", "cat"}));
}

TEST(LevelDataTest, LookupByCellWithoutDirectionTakesFirstWordInOrder) {
  LevelData level(kActCat);
  // Starts at -1, which no lookup returns, so a call that failed to write the index would show.
  int letterIndex = -1;
  // Both words cover (2, 2). They are equally long and ACT sorts before CAT, so ACT is found first
  // although the file lists CAT first. The index is the distance from the word's start: column 2 -
  // 0 = 2.
  const WordData* word = level.GetLevelWordData(2, 2, letterIndex);
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->Word, "ACT");
  EXPECT_EQ(letterIndex, 2);

  word = level.GetLevelWordData(1, 2, letterIndex);
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->Word, "CAT");
  EXPECT_EQ(letterIndex, 1);

  EXPECT_EQ(level.GetLevelWordData(0, 0, letterIndex), nullptr);
  // A miss sets the index to 0 rather than leaving the 1 from the lookup before, so callers must
  // test the pointer and not the index.
  EXPECT_EQ(letterIndex, 0);
}

TEST(LevelDataTest, LookupByDirectionAndCell) {
  LevelData level(kActCat);
  const WordData* down = level.GetLevelWordData(true, 2, 2);
  const WordData* across = level.GetLevelWordData(false, 2, 2);
  ASSERT_NE(down, nullptr);
  ASSERT_NE(across, nullptr);
  EXPECT_EQ(down->Word, "CAT");
  EXPECT_EQ(across->Word, "ACT");
  // Cell (2, 0) belongs to ACT alone, which runs across, so asking for a vertical word there finds
  // nothing.
  EXPECT_EQ(level.GetLevelWordData(true, 2, 0), nullptr);
}

TEST(LevelDataTest, EndCellsFollowDirection) {
  LevelData level(kActCat);
  const WordData* cat = level.GetLevelWordData("CAT");
  const WordData* act = level.GetLevelWordData("ACT");
  ASSERT_TRUE(cat && act);
  // The end is start + length - 1 along the word's direction, with the other coordinate unchanged.
  // CAT ends at row 0 + 3 - 1 = 2 in column 2, and ACT at column 0 + 3 - 1 = 2 in row 2, so both
  // end on the shared T.
  EXPECT_EQ(cat->BoardRowEndIndex, 2);
  EXPECT_EQ(cat->BoardColEndIndex, 2);
  EXPECT_EQ(act->BoardRowEndIndex, 2);
  EXPECT_EQ(act->BoardColEndIndex, 2);
}

TEST(LevelDataTest, LookupByTextIgnoresCase) {
  LevelData level(R"({"type":1,"letters":"EAT","words":[{"word":"EAT"},{"word":"TEA"}]})");
  const WordData* word = level.GetLevelWordData("eat");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->Word, "EAT");
  // The letters could spell "ate", but it is not an answer of this level; the lookup searches the
  // answer words only.
  EXPECT_EQ(level.GetLevelWordData("ate"), nullptr);
}

TEST(LevelDataTest, ListLevelIgnoresGridKeys) {
  // As a grid word this would cover rows 2 to 4 of a four-row grid and the level would be refused.
  // A list level never looks at the position, so it loads.
  LevelData level(R"({"id":"l","type":1,"letters":"EAT","rowCount":4,"colCount":4,"words":[
    {"word":"EAT","vertical":true,"rowIndex":2,"colIndex":1,"coinIndices":[0,1],"awardCoins":true}]})");
  ASSERT_EQ(level.Words().size(), 1u);
  const WordData& word = level.Words()[0];
  EXPECT_EQ(level.LevelType(), LevelData::Type::List);
  EXPECT_EQ(level.BoardRows(), 0);
  EXPECT_EQ(level.BoardCols(), 0);
  EXPECT_TRUE(word.AwardCoins);
  EXPECT_FALSE(word.IsVerticalOnBoard);
  EXPECT_EQ(word.BoardRowStartIndex, 0);
  EXPECT_EQ(word.BoardColStartIndex, 0);
  EXPECT_TRUE(word.CoinIndices.empty());
  int letterIndex = -1;
  // The word's start reads as (0, 0) by default, yet a lookup at that cell must not return it.
  EXPECT_EQ(level.GetLevelWordData(0, 0, letterIndex), nullptr);  // list words have no cells
}

TEST(LevelDataTest, AbsentKeysReadAsDefaults) {
  // "vertical" is absent and must read as false: the two letters fit the single row only when they
  // run across.
  LevelData level(R"({"id":"g","type":0,"letters":"AT","rowCount":1,"colCount":2,"words":[
    {"word":"AT","rowIndex":0,"colIndex":0}]})");
  ASSERT_EQ(level.Words().size(), 1u);
  EXPECT_FALSE(level.Words()[0].AwardCoins);
  EXPECT_TRUE(level.Words()[0].CoinIndices.empty());
  EXPECT_FALSE(level.IsRefused());
}

TEST(LevelDataTest, ParsesOnlyWhenAParsedValueIsRead) {
  engine::LogCapture log;
  // Text that cannot be parsed is chosen on purpose: any early parse would log an error and show
  // up in the line count.
  LevelData level("not even json");
  level.GameLevelNumber = 7;
  EXPECT_EQ(level.GameLevelNumber, 7);
  EXPECT_FALSE(level.IsLoaded());
  EXPECT_EQ(log.Lines().size(), 0u);

  LevelData good(kActCat);
  EXPECT_FALSE(good.IsLoaded());
  EXPECT_EQ(good.Letters(), "CAT");
  EXPECT_TRUE(good.IsLoaded());
}

TEST(LevelDataTest, CoinPositionsOutsideTheWordAreDroppedWithAWarning) {
  engine::LogCapture log;
  LevelData level(R"({"id":"c","type":0,"letters":"CAT","rowCount":1,"colCount":3,"words":[
    {"word":"CAT","rowIndex":0,"colIndex":0,"coinIndices":[0,3,-1,2]}]})", "levels/c.json");
  ASSERT_EQ(level.Words().size(), 1u);
  // CAT has positions 0 to 2, so 3 and -1 are dropped and the rest keep their order.
  EXPECT_EQ(level.Words()[0].CoinIndices, (std::vector<int>{0, 2}));
  EXPECT_FALSE(level.IsRefused());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "levels/c.json"), 1);
  // Each dropped position gives its own warning here, while the log gets a single line naming the
  // file.
  EXPECT_EQ(level.Warnings().size(), 2u);
}

struct RefusalCase {
  // Becomes part of the test's name, so it must be unique within the list and hold only letters,
  // digits and underscores.
  const char* name;
  const char* text;
  const char* reason;  // text the refusal reason contains
};

class LevelRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(LevelRefusalTest, IsRefusedWithOneErrorNamingTheFile) {
  const RefusalCase& c = GetParam();
  // Must exist before the first query, because the error is logged during the parse that the query
  // sets off.
  engine::LogCapture log;
  LevelData level(c.text, "levels/broken.json");
  // The number is set from outside before any parse, and a refusal must not reset it: other
  // levels' numbers depend on every level keeping its place.
  level.GameLevelNumber = 12;

  EXPECT_TRUE(level.IsRefused());
  EXPECT_NE(level.RefusalReason().find(c.reason), std::string::npos) << level.RefusalReason();
  // The two counts together show that there is exactly one error and that it is the one naming the
  // file.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "levels/broken.json"), 1);
  // Nothing of a refused level can be indexed; its place in the catalogue stays.
  EXPECT_TRUE(level.Words().empty());
  EXPECT_TRUE(level.Letters().empty());
  EXPECT_EQ(level.BoardRows(), 0);
  EXPECT_EQ(level.GameLevelNumber, 12);
  int letterIndex = 0;
  EXPECT_EQ(level.GetLevelWordData(0, 0, letterIndex), nullptr);
  // Parsing happens once, so asking again logs nothing more.
  EXPECT_TRUE(level.IsRefused());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// Cases worth knowing: RunsOffTheRight starts at column 1 and would need columns 1 to 3 of a grid
// whose last is 2. StartNearIntLimit would overflow an int if start and length were simply added,
// so the bounds check has to avoid that sum. Answer words are counted from 1 in the reasons.
// RepeatedWord shows that words differing only in case count as the same. The last case uses an
// ordinary string because a raw one would not turn the escapes into bytes.
INSTANTIATE_TEST_SUITE_P(
    Refusals, LevelRefusalTest,
    ::testing::Values(
        RefusalCase{"NotJson", R"({"id":"x","type":0,)", "not valid JSON"},
        RefusalCase{"EmptyText", "", "not valid JSON"},
        RefusalCase{"NotAnObject", R"([1,2,3])", "not a JSON object"},
        RefusalCase{"TypeTwo", R"({"id":"x","type":2,"letters":"AB","words":[{"word":"AB"}]})", "\"type\" is 2"},
        RefusalCase{"TypeText", R"({"id":"x","type":"list","letters":"AB","words":[{"word":"AB"}]})",
                    "\"type\" is \"list\""},
        RefusalCase{"TypeFraction", R"({"id":"x","type":0.5,"letters":"AB","words":[{"word":"AB"}]})",
                    "\"type\" is 0.5"},
        RefusalCase{"NoRows", R"({"id":"x","type":0,"letters":"AB","colCount":2,"words":[{"word":"AB"}]})",
                    "grid size 0x2"},
        RefusalCase{"NegativeCols", R"({"id":"x","type":0,"letters":"AB","rowCount":2,"colCount":-3,"words":[]})",
                    "grid size 2x-3"},
        RefusalCase{"HugeGrid", R"({"id":"x","type":0,"letters":"AB","rowCount":100000,"colCount":100000,"words":[]})",
                    "above"},
        RefusalCase{"RunsOffTheRight",
                    R"({"id":"x","type":0,"letters":"CAT","rowCount":3,"colCount":3,"words":[
                      {"word":"CAT","rowIndex":0,"colIndex":1}]})",
                    "\"CAT\" leaves the 3x3 grid"},
        RefusalCase{"RunsOffTheBottom",
                    R"({"id":"x","type":0,"letters":"CAT","rowCount":3,"colCount":3,"words":[
                      {"word":"CAT","vertical":true,"rowIndex":1,"colIndex":0}]})",
                    "leaves the 3x3 grid"},
        RefusalCase{"NegativeStart",
                    R"({"id":"x","type":0,"letters":"CAT","rowCount":3,"colCount":3,"words":[
                      {"word":"CAT","rowIndex":-1,"colIndex":0}]})",
                    "leaves the 3x3 grid"},
        RefusalCase{"StartNearIntLimit",
                    R"({"id":"x","type":0,"letters":"CAT","rowCount":3,"colCount":3,"words":[
                      {"word":"CAT","rowIndex":0,"colIndex":2147483647}]})",
                    "leaves the 3x3 grid"},
        RefusalCase{"EmptyWord", R"({"id":"x","type":1,"letters":"AB","words":[{"word":"AB"},{"word":""}]})",
                    "answer word 2 is empty"},
        RefusalCase{"WordNotAnObject", R"({"id":"x","type":1,"letters":"AB","words":["AB"]})",
                    "answer word 1 is empty"},
        RefusalCase{"RepeatedWord", R"({"id":"x","type":1,"letters":"EAT","words":[{"word":"EAT"},{"word":"eat"}]})",
                    "\"eat\" appears twice"},
        RefusalCase{"LetterOutsideSixteenBits",
                    "{\"id\":\"x\",\"type\":1,\"letters\":\"A\xF0\x9F\x98\x80\",\"words\":[{\"word\":\"A\xF0\x9F\x98\x80\"}]}",
                    "Basic Multilingual Plane"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// n distinct words of `length` letters from ABCDEFGH, as level-file word objects.
std::string WordObjects(int n, int length, bool grid = false) {
  // The letters start in ascending order, which is where next_permutation begins its full cycle.
  // The length can be at most 8, as substr cuts from eight letters.
  std::string word = std::string("ABCDEFGH").substr(0, static_cast<size_t>(length));
  std::string out;
  for (int i = 0; i < n; ++i) {
    // In grid form each word starts at column 0 of row i % 15, so 15 words fill rows 0 to 14
    // without sharing a cell.
    out += std::string(i ? "," : "") + R"({"word":")" + word + R"(")" +
           (grid ? R"(,"rowIndex":)" + std::to_string(i % 15) + R"(,"colIndex":0)" : "") + "}";
    // After the last arrangement the order wraps to the first. Eight letters have 40320
    // arrangements, so 48 such words all differ, as the admitted case needs; three letters have
    // only six.
    std::next_permutation(word.begin(), word.end());
  }
  return out;
}

// The most the boards can show is admitted; one more word, letter, row or column is refused with
// one line saying the limit.
TEST(LevelDataTest, LevelsBeyondWhatTheBoardsShowAreRefused) {
  struct Case {
    std::string name;
    std::string text;
    std::string reason;  // empty: admitted
  };
  // Both prefixes are left open; each case adds its words and closes the array and object itself.
  const std::string list = R"({"id":"x","type":1,"letters":"ABCDEFGH","words":[)";
  const std::string grid = R"({"id":"x","type":0,"letters":"ABCDEFGH",)";
  // Each limit is tried at its edge: 48 words of 8 letters and a 15x20 grid pass, one step beyond
  // is refused. The lists of 49 and 4000 words contain repeats, yet the expected reason is the
  // count, so the count has to be checked before the search for repeated words.
  const Case cases[] = {
      {"48 words of 8 letters", list + WordObjects(48, 8) + "]}", ""},
      {"49 words", list + WordObjects(49, 3) + "]}", "49 answer words, more than the boards show (48)"},
      {"4000 words", list + WordObjects(4000, 6) + "]}", "4000 answer words, more than the boards show (48)"},
      {"9 wheel letters", R"({"id":"x","type":1,"letters":"ABCDEFGHI","words":[{"word":"ABC"}]})",
       "9 wheel letters, more than the wheel shows (8)"},
      {"a 9-letter word", list + R"({"word":"ABCDEFGHA"}]})",
       "answer word \"ABCDEFGHA\" has 9 letters, more than the wheel shows (8)"},
      {"15x20 grid", grid + R"("rowCount":15,"colCount":20,"words":[)" + WordObjects(15, 8, true) + "]}", ""},
      {"16 rows", grid + R"("rowCount":16,"colCount":20,"words":[]})",
       "grid size 16x20 is above 15x20 (rows x columns), more than the grid board shows"},
      {"21 columns", grid + R"("rowCount":15,"colCount":21,"words":[]})",
       "grid size 15x21 is above 15x20 (rows x columns), more than the grid board shows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    LevelData level(c.text, "levels/big.json");
    EXPECT_EQ(level.IsRefused(), !c.reason.empty());
    if (c.reason.empty()) {
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
      continue;
    }
    // Compared in full, unlike the refusal cases above, which look for a part of the reason;
    // rewording a limit message means changing it here too.
    EXPECT_EQ(level.RefusalReason(), c.reason);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "levels/big.json refused: " + c.reason), 1);
    EXPECT_TRUE(level.Words().empty());
  }
}

TEST(LevelDataTest, RefusalWithoutSourceNameStillSaysWhichLevel) {
  engine::LogCapture log;
  LevelData level(R"({"id":"forest_1_2","type":7})");
  EXPECT_TRUE(level.IsRefused());
  // The id stays readable on a refused level, and it stands in for the file name in the log line
  // when no source name was given.
  EXPECT_EQ(level.Id(), "forest_1_2");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "forest_1_2"), 1);
}

TEST(LevelDataTest, LengthsCountCodePoints) {
  // É takes two bytes in UTF-8, so ÉTÉ is five bytes but three letters. Counting bytes would end
  // the word at column 4, outside the three columns, and refuse the level. Counted as letters it
  // ends at column 2, and coin position 2 is its last letter.
  LevelData level(R"({"id":"u","type":0,"letters":"ÉTÉ","rowCount":1,"colCount":3,"words":[
    {"word":"ÉTÉ","rowIndex":0,"colIndex":0,"coinIndices":[2]}]})");
  ASSERT_FALSE(level.IsRefused()) << level.RefusalReason();
  EXPECT_EQ(level.Words()[0].Length(), 3);
  EXPECT_EQ(level.Words()[0].BoardColEndIndex, 2);
  EXPECT_EQ(level.Words()[0].CoinIndices, (std::vector<int>{2}));
  // Ignoring case has to work beyond ASCII: é must match É.
  EXPECT_NE(level.GetLevelWordData("été"), nullptr);
}

}  // namespace
}  // namespace Vellum
