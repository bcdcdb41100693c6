// The game's only door to remote configuration: six built-in defaults, a fetch with a 6-hour
// cache age, activation, a readiness flag and event, and the copy of five values into the
// preferences, where the game's readers take them. The pack order is read live.
//
// The getters never throw: a value the services cannot give (they are unavailable, not set up
// yet, or the defaults request failed) reads as its built-in default, and a value that does not
// convert reads as its default with an error line and a crash-report breadcrumb.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Boxed.h"
#include "engine/core/Event.h"
#include "sdk/app_services/RemoteConfig.h"

namespace Utility {

class RemoteConfigController {
 public:
  using Defaults = std::vector<std::pair<std::string, engine::Boxed>>;

  // The single instance, made on first use (main thread only).
  static RemoteConfigController& Instance();

  // The six keys with their built-in values, in table order.
  static const Defaults& BuiltInDefaults();
  // A key's built-in value as text ("true", "2", the pack order), "" for a key without one.
  static std::string BuiltInDefault(const std::string& key);

  // Builds the defaults and starts the chain: defaults, first copy, fetch, activation, readiness,
  // second copy. Once per process, when the services are available.
  void InitializeRemoteConfigAsync();
  void InitializeAsync(const Defaults& defaults);

  // True once a fetch has been answered (successfully or not); never set back.
  bool Initialized() const { return initialized_; }
  // The defaults handed over when initialisation started; empty before.
  const Defaults& RemoteConfigDefaults() const { return _remoteConfigDefaults; }

  // Raised once, when Initialized becomes true; the values are copied right after it.
  static inline engine::Event<> OnRemoteConfigInitialized;
  // Raised right after the defaults were handed to the services; nothing listens.
  static inline engine::Event<> OnDefaultRemoteConfigInitialized;

  std::string GetStringValue(const std::string& key);
  bool GetBooleanValue(const std::string& key);
  // The 64-bit value's low 32 bits.
  int GetInt(const std::string& key);
  int GetBooleanInt(const std::string& key);

  // A new process's controller (tests); the events keep their listeners.
  static void ResetForTests();

 private:
  RemoteConfigController() = default;

  sdk::app_services::ConfigValue GetValue(const std::string& key) const;
  // Logs and leaves a breadcrumb for a value that does not convert.
  void Unconvertible(const std::string& key, const std::string& why, const std::string& fallback) const;
  void InitializeConfig();
  void InitializeRemoteParamsFromConfig() { InitializeConfig(); }
  void DefaultValuesLoaded(const sdk::Operation<>& task);
  void FetchDataAsync();
  void FetchComplete(const sdk::Operation<>& task);
  void BecomeReady();

  Defaults _remoteConfigDefaults;
  bool initialized_ = false;
};

}  // namespace Utility
