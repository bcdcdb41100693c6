// Reading the stand-ins' settings file once per data folder.
#include "engine/core/ProcessState.h"
#include "sdk/common/SdkSettings.h"

#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonDocumentFile.h"
#include "engine/io/Text.h"

namespace sdk {
namespace {

struct Loaded {
  std::string folder;
  std::optional<engine::JsonNode> document;  // null node: no file or unusable
};

Loaded& State() {
  static engine::ProcessLocal<Loaded> loaded;
  return *loaded;
}

const engine::JsonNode& Document() {
  Loaded& state = State();
  const std::string folder = engine::DataFolder::Path();
  if (state.document && state.folder == folder) return *state.document;
  state.folder = folder;
  engine::JsonDocumentFile file(engine::DataFolder::PathOf(SdkSettings::FileName));
  engine::Result<engine::JsonNode> read = file.Read([](const engine::JsonNode& d) {
    return d.IsNull() || d.IsObject() ? std::string() : std::string("not a JSON object");
  });
  if (!read) {
    engine::Log::Error("[SdkSettings] " + read.Error() + "; the built-in settings apply.");
    state.document = engine::JsonNode();
  } else {
    state.document = *read;
  }
  return *state.document;
}

void WrongKind(const std::string& key, const char* kind) {
  engine::Log::Error("[SdkSettings] " + engine::DataFolder::PathOf(SdkSettings::FileName) + ": " +
                     engine::Text::Quote(key) + " is not " + kind + "; using its built-in value.");
}

}  // namespace

std::string SdkSettings::GetString(const std::string& key, const std::string& def) {
  const engine::JsonNode value = Document()[key];
  if (value.IsNull()) return def;
  if (!value.IsString()) {
    WrongKind(key, "a text");
    return def;
  }
  return value.AsString();
}

int SdkSettings::GetInt(const std::string& key, int def) {
  const engine::JsonNode value = Document()[key];
  if (value.IsNull()) return def;
  const int64_t number = value.AsLong();
  if (!value.IsInteger() || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    WrongKind(key, "a 32-bit integer");
    return def;
  }
  return static_cast<int>(number);
}

bool SdkSettings::GetBool(const std::string& key, bool def) {
  const engine::JsonNode value = Document()[key];
  if (value.IsNull()) return def;
  bool usable = value.IsBool() || (value.IsInteger() && (value.AsLong() == 0 || value.AsLong() == 1));
  if (value.IsString()) {
    const std::string text = engine::Text::ToLower(engine::Text::Trim(value.AsString()));
    usable = text == "true" || text == "false";
  }
  if (!usable) {
    WrongKind(key, "true or false");
    return def;
  }
  return value.AsBool();
}

void SdkSettings::Reload() { State() = Loaded(); }

}  // namespace sdk
