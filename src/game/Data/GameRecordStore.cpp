// Reading the game record from the save document or an earlier release's file, with damaged files
// kept aside.
#include "game/Data/GameRecordStore.h"

#include "engine/core/Log.h"
#include "engine/core/LogLimit.h"
#include "engine/io/Files.h"
#include "engine/io/JsonDocumentFile.h"
#include "framework/Save/SaveManager.h"

namespace Vellum {

GameRecordStore::GameRecordStore(Tamsk::SaveManager* saves, std::string saveId, std::string standalonePath)
    : saves_(saves), saveId_(std::move(saveId)), standalonePath_(std::move(standalonePath)) {}

engine::Result<std::optional<GameRecord>> GameRecordStore::Load(const LevelCatalogue& catalogue) {
  std::optional<engine::JsonNode> member;
  if (saves_) member = saves_->LoadSave(saveId_);
  const bool documentHasRecord = member && !member->IsNull();

  if (standalonePath_ != Tamsk::SaveManager::SaveFilePath() && engine::Files::Exists(standalonePath_)) {
    if (!documentHasRecord) return LoadStandalone(catalogue);
    // An earlier start took this file over and has written the record into the save document
    // since; the document is the newer of the two.
    if (engine::Result<void> removed = engine::JsonDocumentFile(standalonePath_).Delete()) {
      engine::Log::Info("[GameRecordStore] " + standalonePath_ + " was taken over into the save document; removed.");
    } else {
      engine::Log::Warning("[GameRecordStore] " + removed.Error() + ".");
    }
  }
  if (!documentHasRecord) return std::optional<GameRecord>();

  const std::string path = Tamsk::SaveManager::SaveFilePath();
  GameRecord record;
  std::vector<std::string> damage;
  if (!record.Apply(*member, catalogue, &damage)) {
    // Kept before the first write replaces the file, so what could not be read is never lost.
    return engine::Failure(path + ": the game record \"" + saveId_ + "\" is not a JSON object; " +
                           Tamsk::SaveManager::DamagedCopyOutcome(saves_->KeepDamagedCopy()));
  }
  if (!damage.empty()) ReportDamage(path, damage, Tamsk::SaveManager::DamagedCopyOutcome(saves_->KeepDamagedCopy()));
  return std::optional<GameRecord>(std::move(record));
}

engine::Result<std::optional<GameRecord>> GameRecordStore::LoadStandalone(const LevelCatalogue& catalogue) {
  engine::JsonDocumentFile file(standalonePath_);
  engine::Result<engine::JsonNode> document =
      file.Read([](const engine::JsonNode& d) { return d.IsObject() ? "" : "not a JSON object"; });
  if (!document) return engine::Failure("The earlier game record " + document.Error());
  if (document->IsNull()) return std::optional<GameRecord>();  // gone since it was seen

  GameRecord record;
  std::vector<std::string> damage;
  record.Apply(*document, catalogue, &damage);
  if (!damage.empty()) {
    const engine::Result<std::string> copy = file.KeepDamagedCopy();
    ReportDamage(standalonePath_, damage, copy ? "kept a copy as " + *copy : copy.Error());
  }
  // The file stays until the save document holds the record (the next start removes it then), so
  // a run that ends before its first write loses nothing.
  engine::Log::Info("[GameRecordStore] Took over the earlier game record " + standalonePath_ + ".");
  return std::optional<GameRecord>(std::move(record));
}

void GameRecordStore::ReportDamage(const std::string& path, const std::vector<std::string>& damage,
                                   const std::string& copyOutcome) const {
  engine::Log::Error("[GameRecordStore] " + path + ": the game record \"" + saveId_ +
                     "\" is damaged: " + engine::LogLimit::Join(damage) + "; " + copyOutcome + ".");
}

}  // namespace Vellum
