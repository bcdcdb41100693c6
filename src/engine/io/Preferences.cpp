// Preferences store: a JSON object of ints and strings, read lazily, replaced atomically once at the
// end of a frame that changed it.
#include "engine/io/Preferences.h"

#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonDocumentFile.h"
#include "engine/io/Text.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;

struct Store {
  std::mutex mutex;
  bool loaded = false;
  std::string folder;  // the data folder the values were loaded from
  std::map<std::string, Value> values;
  // Keys whose value is still the one the file held: read as the other kind, that value is damage.
  std::set<std::string> fromFile;
  // The file in that folder; made on the first load.
  std::optional<JsonDocumentFile> file;
  // Values changed since the file was last written; a write is queued for the frame's end
  // unless writes are held.
  bool dirty = false;
  int holds = 0;
};

// Lines are logged after the lock is released, so a log listener may use the store.
using Pending = std::vector<std::string>;

void Unload(Store& store);

// A new process has written what the last one changed, and has read nothing yet.
Store& TheStore() {
  static ProcessLocal<Store> store([](Store& s) {
    Unload(s);
    std::lock_guard<std::mutex> lock(s.mutex);
    s.folder.clear();
    s.fromFile.clear();
    s.file.reset();
  });
  return *store;
}

// One member a line, keys in order, so a person can read and diff the file.
std::string ToJson(const std::map<std::string, Value>& values) {
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      document[key] = *number;
    } else {
      document[key] = std::get<std::string>(value);
    }
  }
  // Keys and values are made valid UTF-8 as they are stored; replacing (not throwing) on anything
  // else keeps a write from ever failing half-built.
  return document.dump(0, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// Reads the members of a preferences document; the reason it is not an object of ints and
// strings, or "" when it is.
std::string ReadValues(const JsonNode& document, std::map<std::string, Value>& values) {
  if (!document.IsObject()) return "not a JSON object";
  for (const std::string& key : document.Keys()) {
    const JsonNode member = document[key];
    const int64_t number = member.AsLong();
    if (member.IsString()) {
      values[key] = member.AsString();
    } else if (member.IsInteger() && number >= std::numeric_limits<int>::min() &&
               number <= std::numeric_limits<int>::max()) {
      values[key] = static_cast<int>(number);
    } else {
      // Anything else was not written by this store; dropping it on the next write would lose it.
      return "member " + Text::Quote(key) + " is neither a 32-bit integer nor a string";
    }
  }
  return {};
}

void WritePending(Store& store, Pending& log);

void Load(Store& store, const std::string& folder, Pending& log) {
  if (store.loaded && store.folder == folder) return;
  // Changes made in the old folder go to its file before the new one is read.
  WritePending(store, log);
  store.loaded = true;
  store.folder = folder;
  store.values.clear();
  store.fromFile.clear();
  store.file.emplace(folder + "/prefs.json");

  std::map<std::string, Value> values;
  Result<JsonNode> document = store.file->Read([&](const JsonNode& d) { return ReadValues(d, values); });
  if (!document) {
    log.push_back("Preferences file " + document.Error() +
                  (store.file->WritesHeldBack() ? "; using empty preferences and leaving the file untouched"
                                                : "; started with empty preferences"));
    return;
  }
  store.values = std::move(values);
  for (const auto& entry : store.values) store.fromFile.insert(entry.first);
}

// A value of the file read as the other kind was not written for this key: the file is copied
// aside before the next write replaces it, and the default is used. Reported once a key.
template <typename T>
const T* ReadKind(Store& store, const std::string& key, const char* wanted, const std::string& def, Pending& log) {
  auto it = store.values.find(key);
  if (it == store.values.end()) return nullptr;
  if (const T* value = std::get_if<T>(&it->second)) return value;
  if (store.fromFile.erase(key) == 0) return nullptr;
  const int* number = std::get_if<int>(&it->second);
  const std::string shown = number ? std::to_string(*number) : Text::Quote(std::get<std::string>(it->second));
  const Result<std::string> copy = store.file->KeepDamagedCopy();
  log.push_back("Preferences file " + store.file->Path() + ": " + Text::Quote(key) + " is " + shown + ", not " +
                wanted + "; read as " + def + "; " +
                (copy ? "kept a copy as " + *copy : copy.Error() + ", so the file is not written this run"));
  return nullptr;
}

void WritePending(Store& store, Pending& log) {
  if (!store.dirty || !store.file) return;
  store.dirty = false;
  const bool wasFailing = store.file->LastWriteFailed();
  Result<void> written = store.file->Write(ToJson(store.values));
  // One line per run of failures, not one per change; a file held back was reported when read.
  if (!written && !wasFailing && !store.file->WritesHeldBack())
    log.push_back("Cannot write preferences file " + written.Error());
}

// A frame may change many values (the start-up sets a dozen): they are written once, at its end.
// A change between frames joins the next frame's (the engine's shutdown writes what is left); with
// no engine, or from another thread, it is written at once.
void QueueWrite(Store& store, Pending& log) {
  if (Engine::HasCurrent() && Engine::Current().RunAtEndOfFrame([] { Preferences::Save(); })) return;
  WritePending(store, log);
}

void Changed(Store& store, Pending& log) {
  const bool queued = store.dirty;
  store.dirty = true;
  if (queued || store.holds > 0) return;
  QueueWrite(store, log);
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
  return WithStore([&](Store& store, Pending& log) {
    const int* value = ReadKind<int>(store, Key(key), "a whole number", std::to_string(def), log);
    return value != nullptr ? *value : def;
  });
}

void Preferences::SetInt(const std::string& key, int value) {
  WithStore([&](Store& store, Pending& log) {
    store.values[Key(key)] = value;
    store.fromFile.erase(Key(key));
    Changed(store, log);
  });
}

std::string Preferences::GetString(const std::string& key, const std::string& def) {
  return WithStore([&](Store& store, Pending& log) {
    const std::string* value = ReadKind<std::string>(store, Key(key), "a text", Text::Quote(def), log);
    return value != nullptr ? *value : def;
  });
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  WithStore([&](Store& store, Pending& log) {
    store.values[Key(key)] = Text::ToValidUtf8(value);
    store.fromFile.erase(Key(key));
    Changed(store, log);
  });
}

bool Preferences::HasKey(const std::string& key) {
  return WithStore([&](Store& store, Pending&) { return store.values.count(Key(key)) > 0; });
}

void Preferences::DeleteKey(const std::string& key) {
  WithStore([&](Store& store, Pending& log) {
    if (store.values.erase(Key(key)) > 0) Changed(store, log);
  });
}

void Preferences::DeleteAll() {
  WithStore([&](Store& store, Pending& log) {
    store.values.clear();
    Changed(store, log);
  });
}

void Preferences::Save() {
  Pending log;
  Store& store = TheStore();
  {
    std::lock_guard<std::mutex> lock(store.mutex);
    WritePending(store, log);
  }
  Flush(log);
}

Registration Preferences::HoldWrites() {
  Store& store = TheStore();
  {
    std::lock_guard<std::mutex> lock(store.mutex);
    ++store.holds;
  }
  return Registration([] {
    Pending log;
    Store& held = TheStore();
    {
      std::lock_guard<std::mutex> lock(held.mutex);
      // While held, a change marks the store dirty without queueing its write: the last hold queues it.
      if (--held.holds == 0 && held.dirty) QueueWrite(held, log);
    }
    Flush(log);
  });
}

void Preferences::Reload() { Unload(TheStore()); }

namespace {

// What is read next comes from the file, as in a new process, so the file first gets what was changed.
void Unload(Store& store) {
  Pending log;
  {
    std::lock_guard<std::mutex> lock(store.mutex);
    WritePending(store, log);
    store.loaded = false;
    store.values.clear();
  }
  Flush(log);
}

}  // namespace

std::string Preferences::FilePath() { return DataFolder::PathOf("prefs.json"); }

bool Preferences::LastWriteFailed() {
  Save();  // a change still waiting for the frame's end is tried now, so the answer holds for it
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  return store.file && store.file->LastWriteFailed();
}

}  // namespace engine
