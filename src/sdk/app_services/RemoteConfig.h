// The app-services remote-configuration stand-in: defaults, a fetch with a cache age, activation,
// typed reads of the active values and the last fetch's status and time.
//
// Its "server" is a JSON object of key -> text, number or true/false: a file, or an http(s) URL
// read with libcurl off the main thread, with a timeout and a size cap (SetServer). Without a
// server, tests script the fetched values and outcome (AppServicesScript.h). A fetch answers no
// sooner than a short simulated delay, and its answer lands on the main thread during a frame.
// Fetched values are kept for the process only, so an edited file takes effect at the next start.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Boxed.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Result.h"
#include "sdk/common/Operation.h"

namespace sdk::app_services {

enum class ValueSource {
  StaticValue,   // neither a default nor a fetched value: "", false, 0
  DefaultValue,  // the default handed over with SetDefaultsAsync
  RemoteValue,   // an activated fetched value
};

// One key's value as stored: text, read as the kind a caller asks for.
class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

  const std::string& StringValue() const { return text_; }
  // "true", "1", "yes", "y", "on" and "false", "0", "no", "n", "off", "" (any case); anything else
  // throws std::invalid_argument, as the SDK refuses a value that is no flag.
  bool BooleanValue() const;
  // A decimal integer of 64 bits ("" reads 0); anything else throws std::invalid_argument.
  int64_t LongValue() const;
  // A decimal number ("" reads 0); anything else throws std::invalid_argument.
  double DoubleValue() const;
  ValueSource Source() const { return source_; }

 private:
  std::string text_;
  ValueSource source_ = ValueSource::StaticValue;
};

enum class LastFetchStatus { Success, Failure, Pending };
const char* ToString(LastFetchStatus status);

struct ConfigInfo {
  // Wall-clock time of the last successful fetch, milliseconds since 1970 UTC; 0 before one.
  int64_t fetchTimeMillis = 0;
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
};

// The server's values: key -> value as text, in document order.
using RemoteValues = std::vector<std::pair<std::string, std::string>>;

// Reads a server document: a JSON object whose members are texts, numbers or true/false. Anything
// else fails with one line naming source.
engine::Result<RemoteValues> ParseRemoteConfigDocument(std::string_view text, const std::string& source);

class RemoteConfig {
 public:
  // A server answer larger than this is refused: no configuration of ours comes near it.
  static constexpr size_t MaxDocumentBytes = 256 * 1024;
  // An http(s) server that has not answered in full by then is unreachable.
  static constexpr long TimeoutSeconds = 5;
  // A fetch never answers sooner: the splash has a moment to show, as with a real network.
  static constexpr double MinimumFetchSeconds = 0.25;

  static RemoteConfig& DefaultInstance();

  // Defaults by key; values are bool, int, int64_t, double or text (std::string or const char*).
  Operation<> SetDefaultsAsync(const std::vector<std::pair<std::string, engine::Boxed>>& defaults);
  // Fetches unless a successful fetch is younger than cacheExpiration, whose values then answer.
  // A fetch that does not succeed still completes; LastFetchStatus tells.
  Operation<> FetchAsync(std::chrono::seconds cacheExpiration);
  // Makes the fetched values the active ones; answers whether anything was activated.
  Operation<bool> ActivateAsync();

  ConfigInfo Info() const { return info_; }
  // The active value: the activated fetched value, else the default, else the static value.
  ConfigValue GetValue(const std::string& key) const;
  bool HasDefaults() const { return !defaults_.empty(); }

  // The server: "" for none (tests script the values instead), a path to a JSON file, or an
  // http:// or https:// URL. required: a missing file is an unsuccessful fetch with an error line;
  // otherwise (the app's default file) a missing file answers no values.
  void SetServer(std::string pathOrUrl, bool required);
  const std::string& Server() const { return server_; }

  // Back to a new process's state (tests).
  void Reset();

 private:
  friend class engine::ProcessLocal<RemoteConfig>;
  RemoteConfig() = default;
  void FinishFetch(const Operation<>& operation, bool success, RemoteValues values, const std::string& error);

  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  bool hasFetched_ = false;  // fetched values wait for activation
  int64_t lastSuccessMillis_ = 0;
  bool everSucceeded_ = false;
  ConfigInfo info_;
  std::string server_;
  bool serverRequired_ = false;
};

}  // namespace sdk::app_services
