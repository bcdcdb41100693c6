// The game's only door to remote configuration: six built-in defaults, a fetch with a 6-hour
// cache age, activation, a readiness flag and event, and the copy of five values into the
// preferences, where the game's readers take them. The pack order is read live.
//
// The getters never throw: a value the services cannot give (they are unavailable, not set up
// yet, or the defaults request failed) reads as its built-in default, and a value that does not
// convert reads as its default with an error line and a crash-report breadcrumb.
#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Boxed.h"
#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/io/JsonNode.h"
#include "framework/Utilities/TypeName.h"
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

  // Configuration objects read from JSON text. T is default-constructible (the empty object handed
  // back on failure) and reads itself with
  //   static engine::Result<T> FromDocument(const engine::JsonNode& document);
  //
  // The assets file named by localPath's file name without its extension, plus ".json", at the
  // root of the assets folder: "ui/ads.txt" reads "<assets>/ads.json". Folders in the path are
  // dropped, so a path from outside never reaches a file beyond the assets root. configText gets
  // the file's text, "" when it cannot be read; that failure is logged and gives an empty object.
  template <class T>
  static T GetResourcesConfig(const std::string& localPath, std::string& configText) {
    engine::Result<std::string> text = ReadResourcesConfigText(localPath);
    configText = text ? *text : std::string();
    T config{};
    if (text) TryDeserializeConfigJson(configText, config);
    return config;
  }
  template <class T>
  static T GetLocalConfig(const std::string& localPath, std::string& configText) {
    return GetResourcesConfig<T>(localPath, configText);
  }
  // The remote value of the key read into a T; an empty object when it does not read. The local
  // path is not used.
  template <class T>
  T GetRemotesConfig(const std::string& remoteKey, const std::string& /*localPath*/) {
    T config{};
    TryDeserializeConfigJson(GetStringValue(remoteKey), config);
    return config;
  }
  // Reads text into config. On failure logs "Unable to deserialize config with type ...", sends it
  // to the crash reporter as an exception report, leaves config empty and answers false.
  template <class T>
  static bool TryDeserializeConfigJson(const std::string& text, T& config) {
    std::string why;
    try {
      engine::Result<engine::JsonNode> document = engine::JsonNode::Parse(text, "config");
      if (document) {
        engine::Result<T> read = T::FromDocument(*document);
        if (read) {
          config = std::move(*read);
          return true;
        }
        why = read.Error();
      } else {
        why = document.Error();
      }
    } catch (const std::exception& e) {  // a reader that throws must not take the caller down
      why = e.what();
    }
    config = T{};
    ReportUndeserializable(Tamsk::SimpleTypeName<T>(), text, why);
    return false;
  }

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
  static engine::Result<std::string> ReadResourcesConfigText(const std::string& localPath);
  static void ReportUndeserializable(const std::string& typeName, const std::string& text, const std::string& why);

  Defaults _remoteConfigDefaults;
  bool initialized_ = false;
};

}  // namespace Utility
