// A level file: parsing, refusal, the word and cell lookups the game uses, the content checker, and
// a fresh progress record for it, which must fit its level as it is and after a save round trip.
#include "FuzzSupport.h"
#include "engine/io/JsonNode.h"
#include "engine/io/Text.h"
#include "framework/Utilities/JsonWriter.h"
#include "game/Data/AssetChecker.h"
#include "game/Data/LevelData.h"
#include "game/Data/LevelSaveData.h"

// Builds a LevelData from the input and, if it is refused, checks that it exposes no words,
// letters or board and stops. For an accepted level the word list is the reference: its words are
// looked up by text and, on a grid, by cell. A LevelSaveData made from that level is then written
// as JSON text, parsed and rebuilt, and compared with the text it came from.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Vellum::LevelData level{std::string(fuzz::AsText(data, size)), "fuzz.json"};
  (void)Vellum::AssetChecker::CheckLevel(level);
  // CheckLevel has already run here, so the content checker meets refused levels too.
  if (level.IsRefused()) {
    FUZZ_CHECK(!level.RefusalReason().empty(), "a refusal says why");
    FUZZ_CHECK(level.Words().empty() && level.Letters().empty() && level.BoardRows() == 0 && level.BoardCols() == 0,
               "a refused level has nothing to index");
    return 0;
  }
  const bool grid = level.LevelType() == Vellum::LevelData::Type::Grid;
  FUZZ_CHECK(!grid || (level.BoardRows() >= 1 && level.BoardRows() <= Vellum::LevelData::MaxBoardRows &&
                       level.BoardCols() >= 1 && level.BoardCols() <= Vellum::LevelData::MaxBoardCols),
             "a grid's size is within the limits");
  for (const Vellum::WordData& word : level.Words()) {
    const Vellum::WordData* found = level.GetLevelWordData(word.Word);
    FUZZ_CHECK(found != nullptr, "every answer word is found by its text");
    // Compared by text and not by address, so another entry with the same letters is accepted.
    FUZZ_CHECK(engine::Text::ToLower(found->Word) == engine::Text::ToLower(word.Word), "the lookup ignores case only");
    // Words of a level that is not a grid skip both the cell and the coin checks below.
    if (!grid) continue;
    for (int i = 0; i < word.Length(); ++i) {
      const int row = word.CellRow(i), col = word.CellCol(i);
      FUZZ_CHECK(row >= 0 && row < level.BoardRows() && col >= 0 && col < level.BoardCols(), "a word's cells are on the grid");
      int letter = -1;
      const Vellum::WordData* covering = level.GetLevelWordData(row, col, letter);
      // Where two words cross, the covering word may be the other one, so letter is held against
      // that word's length and not against i.
      FUZZ_CHECK(covering != nullptr && letter >= 0 && letter < covering->Length(), "a word cell maps to a letter");
      FUZZ_CHECK(level.GetLevelWordData(word.IsVerticalOnBoard, row, col) != nullptr, "a cell has a word of its direction");
    }
    for (int index : word.CoinIndices) FUZZ_CHECK(index >= 0 && index < word.Length(), "coins sit inside their word");
  }

  // A fresh progress record fits its level, also after it went through the save file's form.
  Vellum::LevelSaveData fresh(level);
  FUZZ_CHECK(!fresh.Reconcile(level), "a fresh record needs no mending");
  const std::string saved = Tamsk::ConvertToJsonString(fresh.Save());
  std::string error;
  engine::JsonNode node = engine::JsonNode::Parse(saved, "record", &error);
  FUZZ_CHECK(error.empty(), "the record's save form parses: " + error);
  Vellum::LevelSaveData reread(node);
  FUZZ_CHECK(!reread.Reconcile(level), "a saved fresh record reads back fitting its level");
  // Saved again after Reconcile, so a change it made without reporting it would show up here as
  // different text.
  FUZZ_CHECK(Tamsk::ConvertToJsonString(reread.Save()) == saved, "the record reads back as saved");
  return 0;
}
