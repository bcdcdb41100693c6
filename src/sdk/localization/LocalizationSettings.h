// The localization stand-in: string tables loaded from the assets folder, the selected locale and
// its change event. A table "NAME" is the JSON object (entry name -> text) in
// "strings/NAME.json"; for a locale other than "en", "strings/<locale>/NAME.json" when it exists.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "sdk/common/Operation.h"

namespace sdk::localization {

class StringTable {
 public:
  StringTable(std::string name, std::string locale, std::map<std::string, std::string> entries)
      : name_(std::move(name)), locale_(std::move(locale)), entries_(std::move(entries)) {}

  const std::string& TableCollectionName() const { return name_; }
  const std::string& Locale() const { return locale_; }
  // The entry's text; nothing when the table has no such entry.
  std::optional<std::string> GetLocalizedString(const std::string& entryName) const;
  size_t Count() const { return entries_.size(); }

 private:
  std::string name_;
  std::string locale_;
  std::map<std::string, std::string> entries_;
};

// Reads a table file: a JSON object whose members are texts. Anything else fails with one line
// naming source.
engine::Result<std::map<std::string, std::string>> ParseStringTable(std::string_view text, const std::string& source);

class LocalizationSettings {
 public:
  static constexpr const char* DefaultLocale = "en";

  // Loads the table for the selected locale; it answers on the main thread during a later frame,
  // faulted (with the reason) when the file is missing or damaged.
  static Operation<std::shared_ptr<const StringTable>> GetTableAsync(const std::string& tableName);
  // The table of that name loaded for the selected locale, or null when none is.
  static std::shared_ptr<const StringTable> GetTable(const std::string& tableName);

  static const std::string& SelectedLocale();
  // Changes the locale and raises SelectedLocaleChanged (nothing when it is the same).
  static void SetSelectedLocale(const std::string& locale);
  static engine::Event<const std::string&>& SelectedLocaleChanged();

  // For tests: a delay before loads answer, and a fresh state.
  static double& LoadDelayForTests();
  static void ResetForTests();
};

}  // namespace sdk::localization
