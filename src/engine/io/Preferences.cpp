// Preferences store: a JSON object of ints and strings, read lazily, replaced atomically on change.
#include "engine/io/Preferences.h"

#include <cstdio>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;

struct Store {
  std::mutex mutex;
  bool loaded = false;
  std::string folder;  // the data folder the values were loaded from
  std::map<std::string, Value> values;
  // Set when an existing file could neither be read nor moved aside: it must not be replaced.
  bool writeBlocked = false;
  bool lastWriteFailed = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Lines are logged after the lock is released, so a log listener may use the store.
using Pending = std::vector<std::string>;

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

std::string ToJson(const std::map<std::string, Value>& values) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : values) {
    if (!first) out += ',';
    first = false;
    out += '\n';
    AppendQuoted(out, key);
    out += ':';
    if (const int* number = std::get_if<int>(&value)) {
      out += std::to_string(*number);
    } else {
      AppendQuoted(out, std::get<std::string>(value));
    }
  }
  out += "\n}\n";
  return out;
}

// Reads the members of a preferences document; false when it is not an object of ints and strings.
bool ReadValues(const nlohmann::json& document, std::map<std::string, Value>& values,
                std::string& reason) {
  if (!document.is_object()) {
    reason = "not a JSON object";
    return false;
  }
  for (const auto& [key, member] : document.items()) {
    if (member.is_string()) {
      values[key] = member.get<std::string>();
    } else if (member.is_number_unsigned() &&
               member.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
      values[key] = static_cast<int>(member.get<uint64_t>());
    } else if (member.is_number_integer() && !member.is_number_unsigned() &&
               member.get<int64_t>() >= std::numeric_limits<int>::min() &&
               member.get<int64_t>() <= std::numeric_limits<int>::max()) {
      values[key] = static_cast<int>(member.get<int64_t>());
    } else {
      // Anything else was not written by this store; dropping it on the next write would lose it.
      reason = "member \"" + key + "\" is neither a 32-bit integer nor a string";
      return false;
    }
  }
  return true;
}

void SetAside(Store& store, const std::string& path, const std::string& reason, Pending& log) {
  std::string moveError;
  std::string aside = Files::KeepAside(path, &moveError);
  if (!aside.empty()) {
    log.push_back("Preferences file " + path + " is unreadable (" + reason + "); kept it as " +
                  aside + " and started with empty preferences");
  } else {
    store.writeBlocked = true;
    log.push_back("Preferences file " + path + " is unreadable (" + reason +
                  ") and could not be moved aside (" + moveError +
                  "); using empty preferences and leaving the file untouched");
  }
}

void Load(Store& store, const std::string& folder, Pending& log) {
  if (store.loaded && store.folder == folder) return;
  store.loaded = true;
  store.folder = folder;
  store.values.clear();
  store.writeBlocked = false;
  store.lastWriteFailed = false;

  std::string path = folder + "/prefs.json";
  if (!Files::Exists(path)) return;
  std::string error;
  auto text = Files::ReadAll(path, &error);
  if (!text) {
    SetAside(store, path, error, log);
    return;
  }
  nlohmann::json document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  std::map<std::string, Value> values;
  std::string reason = "not valid JSON";
  if (document.is_discarded() || !ReadValues(document, values, reason)) {
    SetAside(store, path, reason, log);
    return;
  }
  store.values = std::move(values);
}

void Write(Store& store, Pending& log) {
  if (store.writeBlocked) {
    store.lastWriteFailed = true;
    return;
  }
  std::string path = store.folder + "/prefs.json";
  std::string error;
  if (Files::WriteAtomic(path, ToJson(store.values), &error)) {
    store.lastWriteFailed = false;
    return;
  }
  // One line per run of failures, not one per change.
  if (!store.lastWriteFailed) log.push_back("Cannot write preferences file " + path + ": " + error);
  store.lastWriteFailed = true;
}

// Keys are sanitised like values: one ill-formed key would make the whole file unparsable.
std::string Key(const std::string& key) { return Text::ToValidUtf8(key); }

void Flush(const Pending& log) {
  for (const std::string& line : log) Log::Error(line);
}

template <typename Fn>
auto WithStore(Fn&& fn) {
  Pending log;
  // Asked before locking: the folder may log, and a log listener may use the store.
  std::string folder = DataFolder::Path();
  Store& store = TheStore();
  std::unique_lock<std::mutex> lock(store.mutex);
  Load(store, folder, log);
  if constexpr (std::is_void_v<decltype(fn(store, log))>) {
    fn(store, log);
    lock.unlock();
    Flush(log);
  } else {
    auto result = fn(store, log);
    lock.unlock();
    Flush(log);
    return result;
  }
}

}  // namespace

int Preferences::GetInt(const std::string& key, int def) {
  return WithStore([&](Store& store, Pending&) {
    auto it = store.values.find(Key(key));
    if (it == store.values.end()) return def;
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : def;
  });
}

void Preferences::SetInt(const std::string& key, int value) {
  WithStore([&](Store& store, Pending& log) {
    store.values[Key(key)] = value;
    Write(store, log);
  });
}

std::string Preferences::GetString(const std::string& key, const std::string& def) {
  return WithStore([&](Store& store, Pending&) {
    auto it = store.values.find(Key(key));
    if (it == store.values.end()) return def;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : def;
  });
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  WithStore([&](Store& store, Pending& log) {
    store.values[Key(key)] = Text::ToValidUtf8(value);
    Write(store, log);
  });
}

bool Preferences::HasKey(const std::string& key) {
  return WithStore([&](Store& store, Pending&) { return store.values.count(Key(key)) > 0; });
}

void Preferences::DeleteKey(const std::string& key) {
  WithStore([&](Store& store, Pending& log) {
    if (store.values.erase(Key(key)) > 0) Write(store, log);
  });
}

void Preferences::DeleteAll() {
  WithStore([&](Store& store, Pending& log) {
    store.values.clear();
    Write(store, log);
  });
}

void Preferences::Reload() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  store.loaded = false;
  store.values.clear();
}

std::string Preferences::FilePath() { return DataFolder::PathOf("prefs.json"); }

bool Preferences::LastWriteFailed() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  return store.lastWriteFailed;
}

}  // namespace engine
