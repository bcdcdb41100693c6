// The settings file: read once per data folder, members looked up by key with typed defaults.
#include "engine/io/Settings.h"

#include <limits>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonDocumentFile.h"
#include "engine/io/Text.h"

namespace engine {
namespace {

// Serves typed settings from one parsed JSON document cached for the process. Each getter fetches
// the document, which is read again when the data folder has changed or after a reload, then looks
// up its key and checks the member's kind. A null member gives the caller's default silently,
// while an unusable one is also logged, once per key until the next read.
struct Store {
  bool loaded = false;
  std::string folder;
  JsonNode document;
  // Keys already reported as unusable, so a setting read every frame is one line, not many.
  std::set<std::string> reported;
};

Store& TheStore() {
  static Store store;
  return store;
}

const JsonNode& Document() {
  Store& store = TheStore();
  const std::string folder = DataFolder::Path();
  if (store.loaded && store.folder == folder) return store.document;
  // Set before the read, so a failed read is not retried on each lookup: the empty document stands
  // until the folder changes or Reload is called.
  store.loaded = true;
  store.folder = folder;
  store.document = {};
  store.reported.clear();
  JsonDocumentFile file(folder + "/settings.json");
  // An empty string accepts the document; other text becomes the reason it is refused.
  Result<JsonNode> read = file.Read([](const JsonNode& d) { return d.IsObject() ? "" : "not a JSON object"; });
  if (!read) {
    Log::Error("[Settings] Settings file " + read.Error() + "; using the default settings.");
    return store.document;
  }
  store.document = std::move(read).Value();
  return store.document;
}

// The member, or nothing when absent; a member of another kind is reported once and reads as absent.
std::optional<JsonNode> Member(const std::string& key, bool usable, const JsonNode& member, const char* kind) {
  if (usable) return member;
  Store& store = TheStore();
  // insert().second is true only when the key was not yet in the set, which limits the log to one
  // line.
  if (store.reported.insert(key).second) {
    Log::Error("[Settings] " + Settings::FilePath() + ": " + Text::Quote(key) + " is not " + kind + "; using its default.");
  }
  return std::nullopt;
}

}  // namespace

std::string Settings::GetString(const std::string& key, const std::string& def) {
  const JsonNode member = Document()[key];
  if (member.IsNull()) return def;
  std::optional<JsonNode> value = Member(key, member.IsString(), member, "a string");
  return value ? value->AsString() : def;
}

bool Settings::GetBool(const std::string& key, bool def) {
  const JsonNode member = Document()[key];
  if (member.IsNull()) return def;
  // Integers 0 and 1 pass, but 2 is reported and gives the default.
  bool usable = member.IsBool() || (member.IsInteger() && (member.AsLong() == 0 || member.AsLong() == 1));
  if (member.IsString()) {
    const std::string text = Text::ToLower(Text::Trim(member.AsString()));
    usable = text == "true" || text == "false";
  }
  std::optional<JsonNode> value = Member(key, usable, member, "true or false");
  return value ? value->AsBool() : def;
}

int Settings::GetInt(const std::string& key, int def) {
  const JsonNode member = Document()[key];
  if (member.IsNull()) return def;
  const int64_t number = member.AsLong();
  // The range is checked in 64 bits before the cast below: 2147483648 is refused, not wrapped to a
  // negative number.
  const bool usable = member.IsInteger() && number >= std::numeric_limits<int>::min() &&
                      number <= std::numeric_limits<int>::max();
  std::optional<JsonNode> value = Member(key, usable, member, "a 32-bit whole number");
  return value ? static_cast<int>(number) : def;
}

void Settings::Reload() {
  Store& store = TheStore();
  store.loaded = false;
  store.document = {};
  // A member that is still unusable after the reload is reported again.
  store.reported.clear();
}

std::string Settings::FilePath() { return DataFolder::PathOf("settings.json"); }

}  // namespace engine
