// One level: the text of its level file, parsed on first use into id, board type, wheel letters,
// answer words and grid size, with the word lookups that judging, hints and the boards use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogLimit.h"
#include "engine/core/Result.h"
#include "game/Data/WordData.h"

namespace Vellum {

class LevelData {
 public:
  enum class Type { Grid = 0, List = 1 };

  // The most the boards and the wheel can show on the 1080x1920 layout with every board cell at
  // least 36 units wide (about a third of a list cell at full size). A list of MaxWords words of
  // MaxLetters letters stands in three columns of 16 and is scaled to 36.5 units a cell; a grid of
  // MaxBoardRows x MaxBoardCols slots gets 36.6-unit cells. The wheel is laid out for up to 8
  // tiles, and a word can use no more letters than the wheel has. Bigger files are refused.
  static constexpr int MaxLetters = 8;
  static constexpr int MaxWords = 48;
  static constexpr int MaxBoardRows = 15;
  static constexpr int MaxBoardCols = 20;

  // Stores the text only; nothing is parsed until a parsed value is read.
  explicit LevelData(std::string levelFileContents);
  // sourceName names the file in log lines (a path relative to the assets folder).
  LevelData(std::string levelFileContents, std::string sourceName);

  // Set by the catalogue when it numbers the levels; reading them never parses the file.
  int PackIndex = 0;
  int CategoryIndex = 0;
  int LevelIndex = 0;
  int GameLevelNumber = 0;
  int CategoryLevelNumber = 0;

  // Lazy getters: each parses the file first if it has not been parsed yet.
  const std::string& Id() const;
  Type LevelType() const;
  const std::string& Letters() const;
  const std::vector<WordData>& Words() const;  // shorter first, then by root collation
  int BoardRows() const;                        // 0 for list levels
  int BoardCols() const;

  // Whether the file was accepted: a failure holds the reason it was refused (SourceName() names
  // the file; the refusal was logged once, when the file was parsed). A refused level keeps its id
  // (when it had one) but has no letters, no words and no board, so nothing that reads it can
  // index out of range; the game must not start it.
  engine::Result<void> Check() const;
  // Problems that were mended while parsing (coin positions outside their word, dropped).
  const std::vector<std::string>& Warnings() const;

  // The log lines of parsing go through limit, which the levels of one catalogue share, so a fault
  // in every file shows its first few; without one they are logged directly.
  void ReportThrough(std::shared_ptr<engine::LogLimit> limit) { reports_ = std::move(limit); }

  const std::string& SourceName() const { return sourceName_; }
  bool IsLoaded() const { return isLoaded_; }

  // The first word, in word order, equal to `word` once both are lower-cased.
  const WordData* GetLevelWordData(std::string_view word) const;
  // The first word, in word order, of that direction whose cells include (row, col).
  const WordData* GetLevelWordData(bool vertical, int row, int col) const;
  // The first word of either direction whose cells include (row, col); letterIndex gets the
  // letter's position in it, or 0 when there is none.
  const WordData* GetLevelWordData(int row, int col, int& letterIndex) const;

 private:
  void EnsureParsed() const { if (!isLoaded_) ParseLevelFile(); }
  void ParseLevelFile() const;
  void Refuse(std::string reason) const;
  std::string Label() const;
  void Report(engine::LogLevel level, const std::string& line) const;

  // The file's text until it is parsed; let go then, as the parsed level holds what it says.
  mutable std::string levelFileContents_;
  std::string sourceName_;
  std::shared_ptr<engine::LogLimit> reports_;

  // Parsed state: filled once by ParseLevelFile, which the const getters may trigger.
  mutable bool isLoaded_ = false;
  mutable bool refused_ = false;
  mutable std::string refusalReason_;
  mutable std::vector<std::string> warnings_;
  mutable std::string id_;
  mutable Type levelType_ = Type::Grid;
  mutable std::string letters_;
  mutable std::vector<WordData> words_;
  mutable std::vector<std::string> lowerWords_;  // words_ lower-cased, same order
  mutable int boardRows_ = 0;
  mutable int boardCols_ = 0;
};

}  // namespace Vellum
