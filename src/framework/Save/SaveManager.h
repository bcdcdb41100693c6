// Owns the save file: hands each saveable its stored member and writes every registered
// saveable's record, in registration order, when the application pauses or quits, when the
// manager goes and when the game asks (a level completed).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/io/JsonDocumentFile.h"
#include "engine/io/JsonNode.h"
#include "framework/Save/ISaveable.h"
#include "framework/Utilities/SaveValue.h"
#include "framework/Utilities/SingletonComponent.h"

namespace Tamsk {

class SaveManager : public SingletonComponent<SaveManager> {
  ENGINE_COMPONENT(SaveManager)
 public:
  SaveManager() = default;

  // The persistent data folder followed by "/save.json".
  static std::string SaveFilePath();

  void Register(ISaveable* saveable);

  // Raised when the application pauses (a quit pauses first), just before the save is written:
  // whoever holds something the player has won and not yet been paid (a prize on show, a video's
  // earned reward) pays it now, so the write holds it. Static, because the ad front that holds
  // a video's reward outlives the scene of the manager.
  static inline engine::Event<> OnBeforePauseSave;

  // Writes every registered saveable's record now, by atomic replace of the whole file.
  void Save();

  std::optional<engine::JsonNode> LoadSave(ISaveable* saveable);
  // The member stored under saveId, or none (no file, an unreadable file, or no such member).
  // The file is parsed once; the document is kept for the rest of the run.
  std::optional<engine::JsonNode> LoadSave(const std::string& saveId);

  // For a saveable whose stored member turned out damaged (a value of the wrong kind or out of
  // range): copies the file aside, once a run, before the next write replaces it. Returns the
  // copy's name; when no copy could be made (the error says why), the file is not written this run.
  engine::Result<std::string> KeepDamagedCopy();
  // How a damage report ends after KeepDamagedCopy: "kept a copy as <name>", or why no copy could
  // be kept and that the save file is therefore not written this run.
  static std::string DamagedCopyOutcome(const engine::Result<std::string>& copy);

  // Whether the last attempt in this process to write the save file failed or was held back, so
  // the program can tell its caller that nothing was saved.
  static bool LastWriteFailed();

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  struct Registration {
    ISaveable* saveable = nullptr;
    std::weak_ptr<const void> alive;
    std::string saveId;
    // The member as last written; a saveable that is gone keeps it.
    std::optional<SaveValue> lastRecord;
  };

  bool ReadDocument();
  // The save file of the data folder in use; made on first use.
  engine::JsonDocumentFile& File();
  // The saveable's record now, else its last one; null when it has none.
  const SaveValue* Member(Registration& registration);

  struct RunState {
    std::vector<Registration> saveables;
    std::optional<engine::JsonNode> loadedSave;
    bool wroteOnce = false;
    // Holds back writes over a damaged file that could not be kept aside.
    std::optional<engine::JsonDocumentFile> file;
  };
  // A copy starts with no registrations, no document and no file of its own.
  engine::Transient<RunState> run_;
};

}  // namespace Tamsk
