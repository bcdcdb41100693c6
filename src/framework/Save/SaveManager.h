// Owns the save file: hands each saveable its stored member and writes every registered
// saveable's record, in registration order, when the application pauses or the manager goes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonNode.h"
#include "framework/Save/ISaveable.h"
#include "framework/Utilities/SingletonComponent.h"

namespace Tamsk {

class SaveManager : public SingletonComponent<SaveManager> {
  ENGINE_COMPONENT(SaveManager)
 public:
  SaveManager() = default;

  // The persistent data folder followed by "/save.json".
  static std::string SaveFilePath();

  void Register(ISaveable* saveable);

  std::optional<engine::JsonNode> LoadSave(ISaveable* saveable);
  // The member stored under saveId, or none (no file, an unreadable file, or no such member).
  // The file is parsed once; the document is kept for the rest of the run.
  std::optional<engine::JsonNode> LoadSave(const std::string& saveId);

  // For a saveable whose stored member turned out damaged (a value of the wrong kind or out of
  // range): copies the file aside, once a run, before the next write replaces it. Returns the
  // copy's name; "" when no copy could be made (error says why), and then the file is not written
  // this run.
  std::string KeepDamagedCopy(std::string* error = nullptr);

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
    // The member's text as last written; a saveable that is gone keeps it.
    std::optional<std::string> lastText;
  };

  bool ReadDocument();
  // Moves a file that could not be read out of the way so it is never overwritten.
  void KeepDamagedFileAside(const std::string& path, const std::string& reason);
  std::optional<std::string> MemberText(Registration& registration);
  void Save();

  // A copy starts with no registrations and no document of its own.
  engine::Transient<std::vector<Registration>> saveables;
  engine::Transient<std::optional<engine::JsonNode>> loadedSave;
  engine::Transient<bool> wroteOnce_;
  // A damaged file that could not be moved aside: writing would destroy it.
  engine::Transient<bool> writeBlocked_;
  engine::Transient<std::string> damagedCopy_;
  // One error line for a run of failed writes, not one per pause.
  engine::Transient<bool> writeFailing_;
};

}  // namespace Tamsk
