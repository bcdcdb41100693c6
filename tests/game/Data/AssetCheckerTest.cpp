// The content checker over fixtures and over the shipped assets, and the content rules the
// generated catalogue keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"
#include "game/Data/AssetChecker.h"
#include "game/Data/CatalogueLoader.h"

namespace Vellum {
namespace {

// Runs the content checker over fixture files with known faults and over the shipped assets,
// comparing its return value and printed lines with what is expected. A check returns 0 and prints
// nothing when all is well; otherwise it returns 1 and prints one line for each faulty file,
// starting with the path. The last two tests bypass the checker: one loads the shipped catalogue
// and parses its levels to test the content rules, the other reads the bonus word list directly.
const std::string kFixtures = std::string(WORDGAME_TEST_FIXTURES) + "/game/fixtures";
// Built from kFixtures, so it must stay below it: globals in one source file are initialised in
// the order they are written.
const std::string kLevels = kFixtures + "/levels/";

// A final newline adds no empty entry, so the size equals the number of printed lines and empty
// text gives none. Blank lines in the middle are kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(AssetCheckerTest, GoodLevelFilesPass) {
  std::ostringstream out;
  EXPECT_EQ(AssetChecker::CheckLevelFiles({kLevels + "good_grid.json", kLevels + "good_list.json"}, out), 0);
  EXPECT_EQ(out.str(), "");
}

struct BadFileCase {
  const char* file;
  const char* reason;  // text the printed reason contains
};

// Adds nothing to the base; it only ties the parameter type to the test, so that both lists of
// cases below can run the same body.
class BadLevelFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadLevelFileTest, PrintsOneLineNamingTheFileAndFails) {
  engine::LogCapture log;
  const std::string path = kLevels + GetParam().file;
  std::ostringstream out;
  // A good file goes in with the bad one, to show that it neither gets a line of its own nor hides
  // the failure.
  EXPECT_EQ(AssetChecker::CheckLevelFiles({kLevels + "good_list.json", path}, out), 1);
  std::vector<std::string> lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 1u) << out.str();
  // rfind with start position 0 can match only at the beginning, so this tests for a prefix
  // without searching the whole line.
  EXPECT_EQ(lines[0].rfind(path + ": ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(GetParam().reason), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Refused, BadLevelFileTest,
    ::testing::Values(BadFileCase{"refused_not_json.json", "not valid JSON"},
                      BadFileCase{"refused_type.json", "\"type\" is 3"},
                      BadFileCase{"refused_size.json", "grid size 0x3 is below 1x1"},
                      BadFileCase{"refused_outside.json", "\"TEA\" leaves the 3x3 grid"},
                      BadFileCase{"refused_empty_word.json", "answer word 2 is empty"},
                      BadFileCase{"refused_repeated_word.json", "\"Tea\" appears twice"},
                      BadFileCase{"refused_non_bmp.json", "Basic Multilingual Plane"},
                      BadFileCase{"refused_too_many_words.json", "49 answer words, more than the boards show (48)"},
                      BadFileCase{"refused_too_many_words.json", "49 answer words, more than the boards show (48)"},
                      BadFileCase{"no_such_level.json", "cannot be read"}));

// content_not_formable.json stands here twice with different reasons. As the test allows only one
// line per file, both words must be reported on that same line. In the last case "CAT" has three
// letters, so position 5 lies beyond its end.
INSTANTIATE_TEST_SUITE_P(
    ContentRules, BadLevelFileTest,
    ::testing::Values(BadFileCase{"content_overlap.json", "\"CAT\" and \"TAS\" overlap at row 0, column 2"},
                      BadFileCase{"content_crossing_letter.json",
                                  "\"CAT\" and \"TOW\" cross at row 0, column 0 with different letters"},
                      BadFileCase{"content_no_crossing.json", "\"EAT\" crosses no other word"},
                      BadFileCase{"content_not_formable.json", "\"TEE\" cannot be spelled from the wheel letters"},
                      BadFileCase{"content_not_formable.json", "\"eat\" cannot be spelled"},
                      BadFileCase{"content_coin_outside.json", "coin position 5 is outside \"CAT\""}));

// The later file in the list is the one reported, and its line names the earlier holder of the id.
// The earlier file gets no line, as the exact comparison shows.
TEST(AssetCheckerTest, IdsMustBeUniqueAcrossTheFilesChecked) {
  std::ostringstream out;
  EXPECT_EQ(AssetChecker::CheckLevelFiles({kLevels + "good_grid.json", kLevels + "same_id.json"}, out), 1);
  EXPECT_EQ(out.str(), kLevels + "same_id.json: id \"good_grid\" is also used by " + kLevels + "good_grid.json\n");
}

TEST(AssetCheckerTest, CatalogueProblemsArePrintedOneLinePerFile) {
  engine::LogCapture log;
  const std::string dir = kFixtures + "/catalogue";
  std::ostringstream out;
  // Four faulty files still give 1, so the result is a status and not a count.
  EXPECT_EQ(AssetChecker::CheckAssets(dir, out), 1);
  std::vector<std::string> lines = Lines(out.str());
  // True if a single line both starts with the given path and contains the given part; matches
  // spread over two lines do not count.
  auto has = [&](const std::string& start, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.rfind(start, 0) == 0 && line.find(part) != std::string::npos;
    });
  };
  EXPECT_TRUE(has(dir + "/catalogue.json: ", "\"teal\" is not a #RRGGBB")) << out.str();
  EXPECT_TRUE(has(dir + "/catalogue.json: ", "category \"Empty\" of pack \"FIRST\" has no level files"));
  EXPECT_TRUE(has(dir + "/catalogue.json: ", "\"../outside.json\""));
  EXPECT_TRUE(has(dir + "/levels/missing.json: ", "cannot be read"));
  EXPECT_TRUE(has(dir + "/backgrounds/second.png: ", "missing (background of pack \"SECOND\")"));
  EXPECT_TRUE(has(dir + "/levels/bad.json: ", "\"TEE\" cannot be spelled"));
  EXPECT_FALSE(has(dir + "/levels/one.json", ""));
  EXPECT_FALSE(has(dir + "/levels/two.json", ""));
  // One line per file: the catalogue's several problems share its line.
  std::set<std::string> paths;
  // Takes the path up to the first ": " of each line. The set drops repeats, so equal sizes mean
  // that no path was printed twice. The four lines are the catalogue, the missing level, the
  // missing background and the bad level.
  for (const std::string& line : lines) paths.insert(line.substr(0, line.find(": ")));
  EXPECT_EQ(paths.size(), lines.size());
  EXPECT_EQ(lines.size(), 4u);
}

TEST(AssetCheckerTest, ShippedAssetsAreValid) {
  std::ostringstream out;
  EXPECT_EQ(AssetChecker::CheckAssets(WORDGAME_ASSETS, out), 0) << out.str();
  EXPECT_EQ(out.str(), "");
}

// The rules the generated content is made to: ten packs in the built-in order, at least two
// categories of at least eight levels each, wheels growing from three letters to seven, both board
// types, coins on cells and on words, compact grids, upper-case words of three letters or more.
TEST(AssetCheckerTest, ShippedCatalogueKeepsTheContentRules) {
  std::vector<PackInfo> packs = CatalogueLoader::Load(WORDGAME_ASSETS);
  const std::vector<std::string> names = {"FOREST", "RIVERINE", "CITY",   "DESERT", "JUNGLE",
                                          "MOUNTAINS", "OCEAN", "PLAINS", "SPACE", "TROPICAL"};
  // Must be an ASSERT, since the loop uses the pack's index to read names.
  ASSERT_EQ(packs.size(), names.size());
  std::vector<int> letterCounts;
  int grids = 0, lists = 0, coinCells = 0, coinWords = 0;
  for (size_t p = 0; p < packs.size(); ++p) {
    EXPECT_EQ(packs[p].packName, names[p]);
    ASSERT_GE(packs[p].categoryInfos.size(), 2u) << names[p];
    for (const CategoryInfo& category : packs[p].categoryInfos) {
      EXPECT_FALSE(category.displayName.empty());
      // The loader turns a missing or refused prize into 0, so this also catches a prize it would
      // not accept.
      EXPECT_GT(category.coinsAwarded, 0);
      ASSERT_GE(category.levelFiles.size(), 8u) << category.displayName;
      for (const CategoryInfo::LevelFile& file : category.levelFiles) {
        // A file that could not be read has no contents, so this check has to come before the
        // dereference below.
        ASSERT_FALSE(file.IsNull()) << file.path;
        LevelData level(*file.contents, file.path);
        ASSERT_FALSE(level.IsRefused()) << file.path;
        // Counts are gathered in catalogue order across all packs, which the sorted check after
        // the loop depends on.
        letterCounts.push_back(static_cast<int>(engine::Text::CodePointLength(level.Letters())));
        if (level.LevelType() == LevelData::Type::Grid) {
          ++grids;
          EXPECT_LE(level.BoardRows(), 10) << file.path;
          EXPECT_LE(level.BoardCols(), 10) << file.path;
        } else {
          ++lists;
        }
        EXPECT_TRUE(std::all_of(level.Letters().begin(), level.Letters().end(),
                                [](char c) { return c >= 'A' && c <= 'Z'; }))
            << file.path;
        for (const WordData& word : level.Words()) {
          EXPECT_GE(word.Length(), 3) << file.path;
          EXPECT_TRUE(std::all_of(word.Word.begin(), word.Word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
              << file.path << " " << word.Word;
          // Adds one for each word that has coins on its cells, however many cells that is.
          coinCells += !word.CoinIndices.empty();
          coinWords += word.AwardCoins;
        }
      }
    }
  }
  // The asserts above guarantee at least 10 * 2 * 8 = 160 entries, so front() and max_element have
  // something to read.
  EXPECT_EQ(letterCounts.front(), 3);
  EXPECT_EQ(*std::max_element(letterCounts.begin(), letterCounts.end()), 7);
  // Equal neighbours are allowed. Together with the two checks above, the first level has three
  // letters, the last has seven, and the wheel never shrinks in between, even from one pack to the
  // next.
  EXPECT_TRUE(std::is_sorted(letterCounts.begin(), letterCounts.end()));
  EXPECT_GT(grids, lists);
  EXPECT_GT(lists, 0);
  EXPECT_GT(coinCells, 0);
  EXPECT_GT(coinWords, 0);
}

TEST(AssetCheckerTest, ShippedBonusWordsAreLowerCaseWordsOfThreeLettersOrMore) {
  auto text = engine::Files::ReadAll(std::string(WORDGAME_ASSETS) + "/words/bonus_words.txt");
  ASSERT_TRUE(text.has_value());
  std::vector<std::string> words = Lines(*text);
  EXPECT_GT(words.size(), 10000u);
  for (const std::string& word : words) {
    // ASSERT stops at the first bad word instead of printing a failure for thousands of them. A
    // blank line fails here.
    ASSERT_GE(word.size(), 3u) << word;
    // A carriage return left at the end of a line is outside a to z, so a list with Windows line
    // endings fails too.
    ASSERT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << word;
  }
  EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
  // adjacent_find compares neighbours only; it finds every duplicate because the list is sorted,
  // which the check above establishes.
  EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end());
}

}  // namespace
}  // namespace Vellum
