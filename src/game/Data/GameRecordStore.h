// Where the game record is kept between runs: its member in the save document, or the standalone
// record file an earlier release left. Reads it, converts an earlier release's record, keeps
// damaged files aside and removes the standalone file once the save document holds the record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "game/Data/GameRecord.h"

namespace Tamsk {
class SaveManager;
}

namespace Vellum {

class LevelCatalogue;

class GameRecordStore {
 public:
  // saves may be null (a scene without a save manager). standalonePath is the earlier release's
  // file; when it is the save document itself (save id "save") it is never read or removed.
  GameRecordStore(Tamsk::SaveManager* saves, std::string saveId, std::string standalonePath);

  // The stored record, read and converted by GameRecord::Apply against the catalogue's numbers.
  // - Ok with no record: nothing is stored (a first launch).
  // - A failure: a record is stored but cannot be used (its file is damaged, or it is not a JSON
  //   object). The text names the file and where it was kept; nothing is lost.
  // - Damage inside a usable record (a count of the wrong kind, a broken level entry) is read as
  //   its default and reported in one error line, with the file copied aside before the next
  //   write replaces it.
  // A standalone file is taken over while the save document holds no record, and stays until it
  // does: the next load that finds both removes the file.
  engine::Result<std::optional<GameRecord>> Load(const LevelCatalogue& catalogue);

 private:
  engine::Result<std::optional<GameRecord>> LoadStandalone(const LevelCatalogue& catalogue);
  // One error line naming the damaged members of a record read from path, ending with where the
  // file was copied (copyOutcome).
  void ReportDamage(const std::string& path, const std::vector<std::string>& damage,
                    const std::string& copyOutcome) const;

  Tamsk::SaveManager* saves_;
  std::string saveId_;
  std::string standalonePath_;
};

}  // namespace Vellum
