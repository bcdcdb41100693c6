// The localization stand-in's tables and locale.
#include "engine/core/ProcessState.h"
#include "sdk/localization/LocalizationSettings.h"

#include "engine/io/JsonNode.h"
#include "engine/io/Text.h"
#include "engine/io/TextAssets.h"

namespace sdk::localization {
namespace {

struct State {
  std::string locale = LocalizationSettings::DefaultLocale;
  // Loaded tables by locale and name.
  std::map<std::string, std::shared_ptr<const StringTable>> tables;
  engine::Event<const std::string&> changed;
  double loadDelay = 0;
};

// The subscribers of changed belong to their owners, who end their own subscriptions.
void Clear(State& state) {
  state.locale = LocalizationSettings::DefaultLocale;
  state.tables.clear();
  state.loadDelay = 0;
}

State& TheState() {
  static engine::ProcessLocal<State> state(Clear);
  return *state;
}

std::string TablePath(const std::string& locale, const std::string& name) {
  if (locale != LocalizationSettings::DefaultLocale) {
    const std::string localized = "strings/" + locale + "/" + name + ".json";
    // Only a plain locale code may pick a folder; anything else falls back to the base table.
    if (engine::TextAssets::IsSafeRelativePath(localized) && locale.find('/') == std::string::npos &&
        locale.find('\\') == std::string::npos && engine::TextAssets::Read(localized))
      return localized;
  }
  return "strings/" + name + ".json";
}

engine::Result<std::shared_ptr<const StringTable>> Load(const std::string& locale, const std::string& name) {
  const std::string relative = TablePath(locale, name);
  if (!engine::TextAssets::IsSafeRelativePath(relative))
    return engine::Failure("the table name " + engine::Text::Quote(name) + " is not a file name");
  engine::Result<std::string> text = engine::TextAssets::Read(relative);
  if (!text) return engine::Failure(text.Error());
  auto entries = ParseStringTable(*text, engine::TextAssets::PathOf(relative));
  if (!entries) return engine::Failure(entries.Error());
  return std::make_shared<const StringTable>(name, locale, std::move(*entries));
}

}  // namespace

std::optional<std::string> StringTable::GetLocalizedString(const std::string& entryName) const {
  auto it = entries_.find(entryName);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

engine::Result<std::map<std::string, std::string>> ParseStringTable(std::string_view text, const std::string& source) {
  engine::Result<engine::JsonNode> document = engine::JsonNode::Parse(text, source);
  if (!document) return engine::Failure(document.Error());
  if (!document->IsObject()) return engine::Failure(source + ": not a JSON object of entry names and texts");
  std::map<std::string, std::string> entries;
  for (const std::string& key : document->Keys()) {
    const engine::JsonNode value = (*document)[key];
    if (!value.IsString()) return engine::Failure(source + ": the entry " + engine::Text::Quote(key) + " is not a text");
    entries[key] = value.AsString();
  }
  return entries;
}

Operation<std::shared_ptr<const StringTable>> LocalizationSettings::GetTableAsync(const std::string& tableName) {
  Operation<std::shared_ptr<const StringTable>> operation;
  const std::string locale = TheState().locale;
  detail::RunLater(TheState().loadDelay, [operation, locale, tableName] {
    auto loaded = Load(locale, tableName);
    if (!loaded) return operation.Fail(loaded.Error());
    TheState().tables[locale + "/" + tableName] = *loaded;
    operation.Succeed(*loaded);
  }, "A string-table load");
  return operation;
}

std::shared_ptr<const StringTable> LocalizationSettings::GetTable(const std::string& tableName) {
  auto it = TheState().tables.find(TheState().locale + "/" + tableName);
  return it == TheState().tables.end() ? nullptr : it->second;
}

const std::string& LocalizationSettings::SelectedLocale() { return TheState().locale; }

void LocalizationSettings::SetSelectedLocale(const std::string& locale) {
  if (locale == TheState().locale) return;
  TheState().locale = locale;
  TheState().changed.Invoke(locale);
}

engine::Event<const std::string&>& LocalizationSettings::SelectedLocaleChanged() { return TheState().changed; }

double& LocalizationSettings::LoadDelayForTests() { return TheState().loadDelay; }

void LocalizationSettings::ResetForTests() { Clear(TheState()); }

}  // namespace sdk::localization
