// Level file parsing and the word lookups. A file the game cannot hold safely is refused here,
// once, with one error line naming it.
#include "game/Data/LevelData.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/JsonNode.h"
#include "engine/io/Text.h"

namespace Vellum {
namespace {

// The character grid stores one 16-bit code per cell.
bool FitsSixteenBits(std::string_view utf8) {
  for (char32_t c : engine::Text::CodePoints(utf8)) {
    // U+00E9 passes and U+1F600 does not. LevelSaveData narrows each letter of an accepted level
    // to char16_t on the strength of this test.
    if (c > 0xFFFF) return false;
  }
  return true;
}

}  // namespace

LevelData::LevelData(std::string levelFileContents) : levelFileContents_(std::move(levelFileContents)) {}

LevelData::LevelData(std::string levelFileContents, std::string sourceName)
    : levelFileContents_(std::move(levelFileContents)), sourceName_(std::move(sourceName)) {}

// Whichever of these getters runs first does the whole parse, log line included; after that
// isLoaded_ turns them into plain member reads.
const std::string& LevelData::Id() const { EnsureParsed(); return id_; }
LevelData::Type LevelData::LevelType() const { EnsureParsed(); return levelType_; }
const std::string& LevelData::Letters() const { EnsureParsed(); return letters_; }
const std::vector<WordData>& LevelData::Words() const { EnsureParsed(); return words_; }
int LevelData::BoardRows() const { EnsureParsed(); return boardRows_; }
int LevelData::BoardCols() const { EnsureParsed(); return boardCols_; }
engine::Result<void> LevelData::Check() const {
  // refused_ means nothing until the parse has run, so the parse is forced before the flag is
  // read.
  EnsureParsed();
  if (refused_) return engine::Failure(refusalReason_);
  return {};
}
const std::vector<std::string>& LevelData::Warnings() const { EnsureParsed(); return warnings_; }

// Reads id_ directly instead of through Id(), as it is called from inside the parse. Until the id
// has been read, a level without a source name is therefore "(unnamed)".
std::string LevelData::Label() const {
  if (!sourceName_.empty()) return sourceName_;
  if (!id_.empty()) return "with id " + engine::Text::Quote(id_);
  return "(unnamed)";
}

// Takes back what the parse had stored before the failing check: wheel letters, grid size and coin
// warnings may be set by then. id_ and levelType_ stay. ParseLevelFile leaves with `return
// Refuse(...)`, because nothing may store parsed state after a refusal.
void LevelData::Refuse(std::string reason) const {
  refused_ = true;
  refusalReason_ = std::move(reason);
  letters_.clear();
  words_.clear();
  lowerWords_.clear();
  warnings_.clear();
  boardRows_ = 0;
  boardCols_ = 0;
  Report(engine::LogLevel::Error, "[LevelData] Level file " + Label() + " refused: " + refusalReason_);
}

void LevelData::Report(engine::LogLevel level, const std::string& line) const {
  if (reports_) reports_->Write(level, line);
  else engine::Log::Write(level, line);
}

// Reads id, type, wheel letters, grid size and words in that order, and the first check that fails
// ends the parse through Refuse. Words collect in local vectors and reach words_ only once all of
// them have passed, so a refusal midway leaves no partial list.
void LevelData::ParseLevelFile() const {
  // Set before any work, so that a refused file counts as loaded too. Otherwise the next getter
  // would parse again, and the text is gone by then.
  isLoaded_ = true;

  engine::Result<engine::JsonNode> parsed = engine::JsonNode::Parse(levelFileContents_, Label());
  // A catalogue's levels keep their texts until played; a played one needs its text no more.
  std::string().swap(levelFileContents_);
  if (!parsed) {
    // The parser's message starts with the file name, which the refusal line already gives.
    std::string error = parsed.Error();
    // id_ is still empty here, so Label() gives the same text that was passed to Parse and the
    // prefix can match.
    const std::string prefix = Label() + ": ";
    if (error.starts_with(prefix)) error.erase(0, prefix.size());
    return Refuse("not valid JSON: " + error);
  }
  const engine::JsonNode root = *parsed;
  if (!root.IsObject()) return Refuse("not a JSON object");

  // Read ahead of the checks below so that a file refused by one of them still has its id, and
  // Label() can name it by that.
  id_ = root["id"].AsString();

  // An absent "type" reads as 0 like every absent key; a present one must say 0 or 1.
  engine::JsonNode typeNode = root["type"];
  if (!typeNode.IsNull()) {
    double type = typeNode.AsDouble();
    // Tested as a double because an integer read could turn 0.5 into 0 and accept it as a grid.
    // The string "1" fails on IsNumber, while 1.0 passes as a list.
    if (!typeNode.IsNumber() || (type != 0 && type != 1)) {
      std::string shown = typeNode.IsString() ? engine::Text::Quote(typeNode.AsString()) : typeNode.AsString();
      return Refuse("\"type\" is " + (shown.empty() ? std::string("not a number") : shown) +
                    ", not 0 (grid) or 1 (list)");
    }
    levelType_ = type == 0 ? Type::Grid : Type::List;
  }
  const bool grid = levelType_ == Type::Grid;

  letters_ = root["letters"].AsString();
  if (!FitsSixteenBits(letters_))
    return Refuse("the wheel letters hold a character outside the Basic Multilingual Plane");
  // Counts code points, not bytes: eight letters "é" take 16 bytes in UTF-8 and still fit the
  // limit of 8.
  if (const size_t count = engine::Text::CodePointLength(letters_); count > MaxLetters)
    return Refuse(std::to_string(count) + " wheel letters, more than the wheel shows (" +
                  std::to_string(MaxLetters) + ")");

  // Has to come before the words, whose positions are tested against boardRows_ and boardCols_. A
  // list level skips it and keeps 0 for both.
  if (grid) {
    int rows = root["rowCount"].AsInt();
    int cols = root["colCount"].AsInt();
    if (rows < 1 || cols < 1)
      return Refuse("grid size " + std::to_string(rows) + "x" + std::to_string(cols) + " is below 1x1");
    if (rows > MaxBoardRows || cols > MaxBoardCols)
      return Refuse("grid size " + std::to_string(rows) + "x" + std::to_string(cols) + " is above " +
                    std::to_string(MaxBoardRows) + "x" + std::to_string(MaxBoardCols) +
                    " (rows x columns), more than the grid board shows");
    boardRows_ = rows;
    boardCols_ = cols;
  }

  std::vector<WordData> words;
  std::vector<int> lengths;
  std::unordered_set<std::string> seen;
  const std::vector<engine::JsonNode> items = root["words"].Items();
  // Checked before any word is read, so an oversized file costs no more than its parse.
  if (items.size() > MaxWords)
    return Refuse(std::to_string(items.size()) + " answer words, more than the boards show (" +
                  std::to_string(MaxWords) + ")");
  for (size_t i = 0; i < items.size(); ++i) {
    const engine::JsonNode& item = items[i];
    WordData word;
    word.Word = item["word"].AsString();
    word.AwardCoins = item["awardCoins"].AsBool();
    // Empty words must be gone before the grid step, where length - 1 would put the end before the
    // start.
    if (word.Word.empty()) return Refuse("answer word " + std::to_string(i + 1) + " is empty");
    const int length = word.Length();
    if (length > MaxLetters)
      return Refuse("answer word " + engine::Text::Quote(word.Word) + " has " + std::to_string(length) +
                    " letters, more than the wheel shows (" + std::to_string(MaxLetters) + ")");
    if (!FitsSixteenBits(word.Word))
      return Refuse("answer word " + engine::Text::Quote(word.Word) +
                    " holds a character outside the Basic Multilingual Plane");
    // The key is lower-cased, so "Cat" and "cat" clash. The lookup by text compares lower-cased
    // words as well, and this keeps it to one possible match.
    if (!seen.insert(engine::Text::ToLower(word.Word)).second)
      return Refuse("answer word " + engine::Text::Quote(word.Word) + " appears twice");

    if (grid) {
      word.IsVerticalOnBoard = item["vertical"].AsBool();
      word.BoardRowStartIndex = item["rowIndex"].AsInt();
      word.BoardColStartIndex = item["colIndex"].AsInt();
      // Checked in 64 bits: a start near the int limit must not wrap into the grid.
      const int64_t row = word.BoardRowStartIndex;
      const int64_t col = word.BoardColStartIndex;
      // The end is the last covered cell, inclusive. A horizontal word of 5 letters at row 2,
      // column 3 ends at row 2, column 7: it fits 8 columns (0 to 7) and is refused on 7.
      const int64_t rowEnd = row + (word.IsVerticalOnBoard ? length - 1 : 0);
      const int64_t colEnd = col + (word.IsVerticalOnBoard ? 0 : length - 1);
      if (row < 0 || col < 0 || rowEnd >= boardRows_ || colEnd >= boardCols_)
        return Refuse("answer word " + engine::Text::Quote(word.Word) + " leaves the " + std::to_string(boardRows_) +
                      "x" + std::to_string(boardCols_) + " grid");
      word.BoardRowEndIndex = static_cast<int>(rowEnd);
      word.BoardColEndIndex = static_cast<int>(colEnd);

      for (const engine::JsonNode& coin : item["coinIndices"].Items()) {
        int index = coin.AsInt();
        // A bad coin position costs only that coin, not the level. In a word of 4 letters, 0 to 3
        // are kept and 4 is dropped with a warning.
        if (index < 0 || index >= length) {
          warnings_.push_back("coin position " + std::to_string(index) + " is outside " + engine::Text::Quote(word.Word));
        } else {
          word.CoinIndices.push_back(index);
        }
      }
    }
    words.push_back(std::move(word));
    lengths.push_back(length);
  }

  // Shorter words first, equal lengths in culture-aware order; stable so the result never
  // depends on the sort's whims when the collator calls two words equal.
  std::vector<size_t> order(words.size());
  // Indices are sorted instead of the words, so that lengths[i] keeps belonging to words[i] while
  // the comparison reads both.
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (lengths[a] != lengths[b]) return lengths[a] < lengths[b];
    return engine::Text::Compare(words[a].Word, words[b].Word) < 0;
  });
  words_.reserve(words.size());
  lowerWords_.reserve(words.size());
  for (size_t index : order) {
    // Must precede the move below, after which the source text can no longer be relied on. Filling
    // both vectors in one pass keeps lowerWords_[i] the lower-cased form of words_[i], as the text
    // lookup needs.
    lowerWords_.push_back(engine::Text::ToLower(words[index].Word));
    words_.push_back(std::move(words[index]));
  }

  if (!warnings_.empty()) {
    Report(engine::LogLevel::Warning,
           "[LevelData] Level file " + Label() + ": dropped " + engine::LogLimit::Join(warnings_));
  }
}

// The pointer leads into words_, which the parse fills once, so it must not outlive the level
// object.
const WordData* LevelData::GetLevelWordData(std::string_view word) const {
  EnsureParsed();
  const std::string lower = engine::Text::ToLower(word);
  for (size_t i = 0; i < words_.size(); ++i) {
    if (lowerWords_[i] == lower) return &words_[i];
  }
  return nullptr;
}

const WordData* LevelData::GetLevelWordData(bool vertical, int row, int col) const {
  EnsureParsed();
  // List words have no cells; their zeroed positions must not read as cell (0, 0).
  if (levelType_ != Type::Grid) return nullptr;
  for (const WordData& word : words_) {
    if (word.IsVerticalOnBoard == vertical && word.CoversCell(row, col)) return &word;
  }
  return nullptr;
}

const WordData* LevelData::GetLevelWordData(int row, int col, int& letterIndex) const {
  EnsureParsed();
  letterIndex = 0;
  if (levelType_ != Type::Grid) return nullptr;
  for (const WordData& word : words_) {
    if (word.CoversCell(row, col)) {
      // Distance from the word's start along its own direction: a vertical word starting at row 2
      // gives 2 for row 4. Where two words cross, the one earlier in words_ answers, which is the
      // shorter if their lengths differ.
      letterIndex = word.IsVerticalOnBoard ? row - word.BoardRowStartIndex : col - word.BoardColStartIndex;
      return &word;
    }
  }
  return nullptr;
}

}  // namespace Vellum
