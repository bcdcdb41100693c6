// Loading and reading the string table.
#include "services/LocalizedManager.h"

#include "engine/core/Log.h"

namespace Utility {

using sdk::localization::LocalizationSettings;
using sdk::localization::StringTable;

void LocalizedManager::OnEnable() {
  localeChanged_ = LocalizationSettings::SelectedLocaleChanged().Subscribe([this](const std::string&) {
    StartRoutine(LoadStrings());
  });
}

void LocalizedManager::OnDisable() { localeChanged_.Cancel(); }

void LocalizedManager::Init() { StartRoutine(LoadStrings()); }

engine::Routine LocalizedManager::LoadStrings() {
  sdk::Operation<std::shared_ptr<const StringTable>> load = LocalizationSettings::GetTableAsync(stringTableGeneralName);
  auto done = [load] { return load.IsFinished(); };
  co_await engine::WaitUntil(done);
  OnLoadStrings.Invoke();
  if (!load.IsCompleted() || load.IsFaulted()) {
    engine::Log::Error("Could not load String Table\n" + load.Error());
  }
}

std::string LocalizedManager::GetLocalizedString(const std::string& entryName) const {
  return GetLocalizedString(LocalizationSettings::GetTable(stringTableGeneralName).get(), entryName);
}

std::string LocalizedManager::GetLocalizedString(const StringTable* table, const std::string& entryName) const {
  if (table) {
    if (std::optional<std::string> text = table->GetLocalizedString(entryName)) return *text;
  }
  engine::Log::Info("Wrong entry name " + entryName + " from table " +
                    (table ? table->TableCollectionName() : stringTableGeneralName));
  return "";
}

}  // namespace Utility
