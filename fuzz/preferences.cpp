// The preferences file: whatever prefs.json holds, the store either takes every member (and then a
// change writes them all back unchanged) or keeps the file aside and starts empty. A member read
// as the other kind gives the default and has the file copied aside, byte for byte, before the
// next change replaces it.
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::PrivateDataFolder();
  return 0;
}

namespace {

constexpr const char* kChangedKey = "\x7f-fuzz";

// Compares what the store reads for each member with what the file says.
void CheckMembers(const nlohmann::json& document) {
  for (const auto& [key, member] : document.items()) {
    if (key == kChangedKey) continue;
    if (member.is_string()) {
      FUZZ_CHECK(engine::Preferences::GetString(key, "\x01") == member.get<std::string>(), "a string member reads back: " + key);
    } else {
      FUZZ_CHECK(engine::Preferences::GetInt(key, -7) == member.get<int>(), "an int member reads back: " + key);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz::PrivateDataFolder();
  fuzz::EmptyFolder(folder);
  const std::string path = folder + "/prefs.json";
  fuzz::WriteFile(path, fuzz::AsText(data, size));
  engine::Preferences::Reload();

  (void)engine::Preferences::HasKey("a");
  const bool keptAside = std::filesystem::exists(path + ".bad");
  const nlohmann::json document =
      nlohmann::json::parse(fuzz::AsText(data, size), nullptr, /*allow_exceptions=*/false);
  if (keptAside) {
    FUZZ_CHECK(!engine::Preferences::HasKey("a"), "a file kept aside gives an empty store");
    return 0;
  }
  FUZZ_CHECK(document.is_object(), "only a JSON object is taken as preferences");
  CheckMembers(document);

  // A change writes the whole store; read again from the file, every member is still there.
  engine::Preferences::SetString(kChangedKey, "value");
  engine::Preferences::Reload();
  FUZZ_CHECK(engine::Preferences::GetString(kChangedKey) == "value", "the change was written");
  FUZZ_CHECK(!std::filesystem::exists(path + ".bad"), "the store reads its own file");
  CheckMembers(document);

  // Every member read as the other kind: the defaults, and a copy of the file as it was read.
  const std::string written = engine::Files::ReadAll(path).ValueOr("");
  bool any = false;
  for (const auto& [key, member] : document.items()) {
    if (key == kChangedKey) continue;
    any = true;
    if (member.is_string()) FUZZ_CHECK(engine::Preferences::GetInt(key, -7) == -7, "a string read as an int: " + key);
    else FUZZ_CHECK(engine::Preferences::GetString(key, "\x01") == "\x01", "an int read as a string: " + key);
  }
  engine::Preferences::SetString(kChangedKey, "again");
  FUZZ_CHECK(std::filesystem::exists(path + ".bad") == any, "a value of the other kind keeps a copy");
  if (any) FUZZ_CHECK(engine::Files::ReadAll(path + ".bad").ValueOr("") == written, "the copy is the file as it was read");
  return 0;
}
