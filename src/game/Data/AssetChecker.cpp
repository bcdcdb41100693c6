// The content checks behind the program's asset-checking options.
#include "game/Data/AssetChecker.h"

#include <map>
#include <ostream>
#include <set>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/Text.h"
#include "game/Data/CatalogueLoader.h"

namespace Vellum {
namespace {

// Reasons gathered per file, printed one line per file in the order the files were first met.
class Findings {
 public:
  // The index stored for a new path is the slot that the next line appends, so the two steps must
  // stay together. Adding for b, a, b gives two lines, b with two reasons and then a with one.
  void Add(const std::string& path, const std::string& reason) {
    auto [it, added] = index_.emplace(path, lines_.size());
    if (added) lines_.emplace_back(path, std::vector<std::string>{});
    lines_[it->second].second.push_back(reason);
  }
  // An empty list adds no line, so a file without findings is neither printed nor counted in
  // Print's result.
  void Add(const std::string& path, const std::vector<std::string>& reasons) {
    for (const std::string& reason : reasons) Add(path, reason);
  }
  // Returns 0 when nothing was found and 1 otherwise, which both public checks pass on as their
  // own result.
  int Print(std::ostream& out) const {
    for (const auto& [path, reasons] : lines_) {
      out << path << ": ";
      for (size_t i = 0; i < reasons.size(); ++i) out << (i ? "; " : "") << reasons[i];
      out << '\n';
    }
    return lines_.empty() ? 0 : 1;
  }

 private:
  // Positions in lines_ by path; they stay valid because lines are only ever appended.
  std::map<std::string, size_t> index_;
  std::vector<std::pair<std::string, std::vector<std::string>>> lines_;
};

// Level ids must be unique over everything checked in one run: progress is stored by id.
class IdRegistry {
 public:
  // Levels that fail their own check or have no id are skipped, since CheckLevel reports both. The
  // first path keeps the id, so a third file with the same id is also reported against the first.
  void Check(const LevelData& level, const std::string& path, std::vector<std::string>& reasons) {
    if (!level.Check() || level.Id().empty()) return;
    auto [it, added] = firstPath_.emplace(level.Id(), path);
    if (!added) reasons.push_back("id " + engine::Text::Quote(level.Id()) + " is also used by " + it->second);
  }

 private:
  std::map<std::string, std::string> firstPath_;
};

// Rows and columns are printed as the board indexes them, counting from 0.
std::string CellText(int row, int col) {
  return "row " + std::to_string(row) + ", column " + std::to_string(col);
}

// Lays the words on the board one by one and reports overlaps, clashing letters and words that
// stand alone. Cells are indexed without a bounds test, so every word must lie on the board;
// CheckLevel calls this only after the level's own check has passed.
void CheckGrid(const LevelData& level, std::vector<std::string>& reasons) {
  struct Cell {
    int across = -1;  // index of the horizontal word on the cell
    int down = -1;
    char32_t letter = 0;
  };
  const std::vector<WordData>& words = level.Words();
  const int cols = level.BoardCols();
  std::vector<Cell> cells(static_cast<size_t>(level.BoardRows()) * static_cast<size_t>(cols));
  std::vector<bool> crosses(words.size(), false);
  // Pairs of word indices, earlier word first, so two words that share three cells in one
  // direction give one reason, not three.
  std::set<std::pair<int, int>> reportedPairs;

  for (int k = 0; k < static_cast<int>(words.size()); ++k) {
    const WordData& word = words[k];
    const std::u32string letters = engine::Text::CodePoints(word.Word);
    for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
      const int row = word.CellRow(i);
      const int col = word.CellCol(i);
      Cell& cell = cells[static_cast<size_t>(row) * cols + col];
      // A reference, so that setting own below claims the cell for this word's direction.
      int& own = word.IsVerticalOnBoard ? cell.down : cell.across;
      const int other = word.IsVerticalOnBoard ? cell.across : cell.down;
      if (own >= 0) {
        if (reportedPairs.insert({own, k}).second)
          reasons.push_back(engine::Text::Quote(words[own].Word) + " and " + engine::Text::Quote(word.Word) + " overlap at " + CellText(row, col));
        // The earlier word keeps the cell, and an overlap does not count as a crossing.
        continue;
      }
      own = k;
      // The first word on a cell leaves its letter for a later crossing word to be compared with.
      if (other < 0) {
        cell.letter = letters[i];
        continue;
      }
      // Marked even when the letters differ, so a bad crossing is not reported a second time as no
      // crossing.
      crosses[k] = crosses[other] = true;
      if (cell.letter != letters[i])
        reasons.push_back(engine::Text::Quote(words[other].Word) + " and " + engine::Text::Quote(word.Word) + " cross at " + CellText(row, col) +
                          " with different letters");
    }
  }
  // One crossing is enough for a word; whether all words join into a single group is not tested.
  for (size_t k = 0; k < words.size(); ++k) {
    if (!crosses[k]) reasons.push_back(engine::Text::Quote(words[k].Word) + " crosses no other word");
  }
}

}  // namespace

std::vector<std::string> AssetChecker::CheckLevel(const LevelData& level) {
  // A level that fails its own check gets that one reason alone, because the tests below read the
  // data it covers.
  if (engine::Result<void> check = level.Check(); !check) return {check.Error()};
  std::vector<std::string> reasons;
  if (level.Id().empty()) reasons.push_back("no \"id\"");
  if (level.Letters().empty()) reasons.push_back("no wheel letters");
  if (level.Words().empty()) reasons.push_back("no answer words");
  for (const std::string& warning : level.Warnings()) reasons.push_back(warning);

  // Letters are counted by code point, so an accented letter held in one code point is one tile.
  // With the wheel AAB, the word ABBA needs two B but finds one, and is reported.
  std::map<char32_t, int> tiles;
  for (char32_t c : engine::Text::CodePoints(level.Letters())) ++tiles[c];
  for (const WordData& word : level.Words()) {
    std::map<char32_t, int> needed;
    for (char32_t c : engine::Text::CodePoints(word.Word)) ++needed[c];
    for (const auto& [letter, count] : needed) {
      auto it = tiles.find(letter);
      if (it == tiles.end() || it->second < count) {
        reasons.push_back(engine::Text::Quote(word.Word) + " cannot be spelled from the wheel letters " + engine::Text::Quote(level.Letters()));
        // One missing letter settles it, so each word gets at most one such reason.
        break;
      }
    }
  }

  if (level.LevelType() == LevelData::Type::Grid) CheckGrid(level, reasons);
  return reasons;
}

int AssetChecker::CheckAssets(const std::string& assetsDir, std::ostream& out) {
  Findings findings;
  const std::string cataloguePath = CatalogueLoader::AssetPath(assetsDir, CatalogueLoader::CatalogueFileName);
  std::vector<CatalogueLoader::Problem> problems;
  // Every problem is in problems, the one that leaves no catalogue too.
  const std::vector<PackInfo> packs = CatalogueLoader::Load(assetsDir, &problems).ValueOr({});
  for (const CatalogueLoader::Problem& problem : problems) {
    // Problem paths are relative to the assets folder; joined to it, they share a line with later
    // findings for the same file.
    findings.Add(CatalogueLoader::AssetPath(assetsDir, problem.path), problem.reason);
  }
  // Only when the loader reported nothing; otherwise its problems already account for the empty
  // list.
  if (packs.empty() && problems.empty()) findings.Add(cataloguePath, "has no packs");

  std::set<std::string> packNames;
  // One registry for the whole catalogue, so an id repeated in another pack is found too.
  IdRegistry ids;
  for (const PackInfo& pack : packs) {
    const std::string packLabel = "pack " + engine::Text::Quote(pack.packName);
    // Unnamed packs stay out of packNames, so two of them are not also reported as duplicates.
    if (pack.packName.empty()) findings.Add(cataloguePath, "a pack has no name");
    else if (!packNames.insert(pack.packName).second)
      findings.Add(cataloguePath, packLabel + " appears twice; only the first can be played");
    if (pack.backgroundPath.empty()) {
      findings.Add(cataloguePath, packLabel + " has no background picture");
    } else if (!engine::Files::Exists(CatalogueLoader::AssetPath(assetsDir, pack.backgroundPath))) {
      // Reported under the picture's own path, while a pack that names no picture is reported
      // under the catalogue.
      findings.Add(CatalogueLoader::AssetPath(assetsDir, pack.backgroundPath),
                   "missing (background of " + packLabel + ")");
    }
    if (pack.categoryInfos.empty()) findings.Add(cataloguePath, packLabel + " has no categories");

    for (const CategoryInfo& category : pack.categoryInfos) {
      if (category.levelFiles.empty())
        findings.Add(cataloguePath, "category " + engine::Text::Quote(category.displayName) + " of " + packLabel + " has no level files");
      for (const CategoryInfo::LevelFile& file : category.levelFiles) {
        // The contents are dereferenced next, so a null entry must not get past here.
        if (file.IsNull()) continue;  // already reported by the loader
        LevelData level(*file.contents, file.path);
        std::vector<std::string> reasons = CheckLevel(level);
        ids.Check(level, file.path, reasons);
        findings.Add(CatalogueLoader::AssetPath(assetsDir, file.path), reasons);
      }
    }
  }
  return findings.Print(out);
}

// Works without a catalogue, on paths exactly as given. An unreadable file gets its reason and the
// rest are still checked; an empty list prints nothing and returns 0.
int AssetChecker::CheckLevelFiles(const std::vector<std::string>& files, std::ostream& out) {
  Findings findings;
  IdRegistry ids;
  for (const std::string& path : files) {
    engine::Result<std::string> text = engine::Files::ReadAll(path);
    if (!text) {
      findings.Add(path, "cannot be read (" + text.Error() + ")");
      continue;
    }
    LevelData level(*text, path);
    std::vector<std::string> reasons = CheckLevel(level);
    ids.Check(level, path, reasons);
    findings.Add(path, reasons);
  }
  return findings.Print(out);
}

}  // namespace Vellum
