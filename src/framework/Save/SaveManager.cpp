// The save file's reading, damage handling and whole-document writing.
#include "engine/core/ProcessState.h"
#include "framework/Save/SaveManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "framework/Utilities/Utilities.h"

namespace Tamsk {
namespace {

// A member read from the file as the writer's values, for a saveable that is gone before it could
// give a fresher record: every kind JSON holds, so it is written back as it was.
SaveValue KeptAsItWas(const engine::JsonNode& node) {
  if (node.IsObject()) {
    SaveRecord record;
    for (const auto& key : node.Keys()) record.Set(key, KeptAsItWas(node[key]));
    return record;
  }
  if (node.IsArray()) {
    SaveList list;
    for (const auto& item : node.Items()) list.push_back(KeptAsItWas(item));
    return list;
  }
  if (node.IsString()) return node.AsString();
  if (node.IsBool()) return node.AsBool();
  if (node.IsInteger()) return node.AsLong() < 0 ? SaveValue(node.AsLong()) : SaveValue(node.AsUnsigned());
  if (node.IsNumber()) return node.AsDouble();
  return nullptr;
}

bool& LastWriteFailedFlag() {
  static engine::ProcessLocal<bool> failed;
  return *failed;
}

}  // namespace

bool SaveManager::LastWriteFailed() { return LastWriteFailedFlag(); }

engine::Result<std::string> SaveManager::KeepDamagedCopy() { return File().KeepDamagedCopy(); }

std::string SaveManager::DamagedCopyOutcome(const engine::Result<std::string>& copy) {
  return copy ? "kept a copy as " + *copy : copy.Error() + ", so the save file is not written this run";
}

engine::JsonDocumentFile& SaveManager::File() {
  // The data folder can change between runs in one process (tests), not within a manager's life.
  if (!run_.file) run_.file.emplace(SaveFilePath());
  return *run_.file;
}

std::string SaveManager::SaveFilePath() { return engine::DataFolder::Path() + "/save.json"; }

void SaveManager::Register(ISaveable* saveable) {
  if (saveable == nullptr) return;
  Registration entry{saveable, saveable->Liveness(), saveable->SaveId(), std::nullopt};
  for (auto& existing : run_.saveables) {
    bool alive = !existing.alive.expired();
    if (alive && existing.saveable == saveable) return;
    if (existing.saveId != entry.saveId) continue;
    // One member per id: a newcomer with a known id (a reloaded scene's controller) takes over the
    // slot, and the member written so far stays until the newcomer writes its own.
    if (alive) {
      engine::Log::Warning("[SaveManager] Two run_.saveables use the save id \"" + entry.saveId +
                           "\"; the later registration is written.");
    }
    entry.lastRecord = std::move(existing.lastRecord);
    existing = std::move(entry);
    return;
  }
  run_.saveables.push_back(std::move(entry));
}

std::optional<engine::JsonNode> SaveManager::LoadSave(ISaveable* saveable) {
  if (saveable == nullptr) return std::nullopt;
  return LoadSave(saveable->SaveId());
}

std::optional<engine::JsonNode> SaveManager::LoadSave(const std::string& saveId) {
  // A damaged file that could not be moved aside is not read again: once is enough to report it.
  if (!run_.loadedSave && (File().WritesHeldBack() || !ReadDocument())) return std::nullopt;
  if (!run_.loadedSave->HasMember(saveId)) return std::nullopt;
  return (*run_.loadedSave)[saveId];
}

bool SaveManager::ReadDocument() {
  engine::Result<engine::JsonNode> document = File().Read([](const engine::JsonNode& d) {
    // A document of JSON null holds nothing: it counts as no file and may be replaced.
    return d.IsNull() || d.IsObject() ? "" : "the save document is not a JSON object";
  });
  if (!document) {
    engine::Log::Error("[SaveManager] " + document.Error() +
                       (File().WritesHeldBack() ? ", so the save file is not written this run."
                                                : " and started without a save."));
    return false;
  }
  if (document->IsNull()) return false;
  run_.loadedSave = std::move(*document);
  return true;
}

const SaveValue* SaveManager::Member(Registration& registration) {
  if (!registration.alive.expired()) {
    ISaveable* saveable = registration.saveable;
    try {
      registration.saveId = saveable->SaveId();
      registration.lastRecord = SaveValue(saveable->Save());
    } catch (const std::exception& e) {
      engine::Log::Error("[SaveManager] Saving \"" + registration.saveId + "\" failed (" + e.what() +
                         "); its last record is written instead.");
    } catch (...) {
      engine::Log::Error("[SaveManager] Saving \"" + registration.saveId +
                         "\" failed; its last record is written instead.");
    }
  }
  // Gone (or failing) before it ever gave a record this run: what the file held is its last record.
  if (!registration.lastRecord && run_.loadedSave && run_.loadedSave->HasMember(registration.saveId))
    registration.lastRecord = KeptAsItWas((*run_.loadedSave)[registration.saveId]);
  return registration.lastRecord ? &*registration.lastRecord : nullptr;
}

void SaveManager::Save() {
  if (run_.saveables.empty()) return;
  // Look at the file before the first write, so a damaged one is kept aside, not overwritten.
  if (!File().WritesHeldBack() && !run_.wroteOnce && !run_.loadedSave) ReadDocument();
  if (File().WritesHeldBack()) {
    LastWriteFailedFlag() = true;
    return;
  }

  SaveRecord document;
  for (auto& registration : run_.saveables) {
    if (const SaveValue* member = Member(registration)) document.Set(registration.saveId, *member);
  }
  const std::string text = Utilities::ConvertToJsonString(SaveValue(std::move(document)), false);

  // One error line for a run of failed writes, not one per pause.
  const bool wasFailing = File().LastWriteFailed();
  engine::Result<void> written = File().Write(text);
  LastWriteFailedFlag() = !written;
  if (!written) {
    if (!wasFailing) {
      engine::Log::Error("[SaveManager] Could not write the save file " + written.Error() +
                         "; the previous file is kept.");
    }
    return;
  }
  run_.wroteOnce = true;
}

void SaveManager::Start() { engine::Log::Info("Save file path: " + SaveFilePath()); }

void SaveManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  // Raised here, not left to each holder's own pause handler, so the payments come before the
  // write whatever order the components hear the pause in. A payment that fails must not cost
  // the player the rest of the save.
  try {
    OnBeforePauseSave.Invoke();
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("[SaveManager] Paying what was won before the save failed: ") + e.what());
  } catch (...) {
    engine::Log::Exception("[SaveManager] Paying what was won before the save failed.");
  }
  Save();
}

void SaveManager::OnDestroy() { Save(); }

}  // namespace Tamsk
