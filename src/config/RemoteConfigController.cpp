// The remote-configuration chain and its typed getters.
#include "config/RemoteConfigController.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>

#include "config/GameConstants.h"
#include "config/UserDataStorage.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/WallClock.h"
#include "engine/io/Text.h"
#include "engine/io/TextAssets.h"
#include "sdk/app_services/CrashReports.h"

namespace Utility {
namespace {

using DataModel::GameConstants;
using sdk::app_services::ConfigValue;
using sdk::app_services::CrashReports;
using sdk::app_services::LastFetchStatus;
using sdk::app_services::RemoteConfig;
using sdk::app_services::ValueSource;

constexpr std::chrono::hours kCacheExpiration{6};

std::unique_ptr<RemoteConfigController>& TheInstance() {
  static engine::ProcessLocal<std::unique_ptr<RemoteConfigController>> instance;
  return *instance;
}

void ErrorWithBreadcrumb(const std::string& message) {
  engine::Log::Error(message);
  CrashReports::Log(message);
}

void LogRead(const std::string& key, const std::string& value) {
  engine::Log::Info("Getting remote value for '" + key + "': " + value);
}

// The low 32 bits, as a narrowing conversion of a 64-bit value keeps them.
int Low32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

}  // namespace

RemoteConfigController& RemoteConfigController::Instance() {
  std::unique_ptr<RemoteConfigController>& instance = TheInstance();
  if (!instance) instance.reset(new RemoteConfigController());
  return *instance;
}

void RemoteConfigController::ResetForTests() { TheInstance().reset(); }

const RemoteConfigController::Defaults& RemoteConfigController::BuiltInDefaults() {
  static const Defaults defaults = {
      {GameConstants::IsSpinnerEnabled, true},
      {GameConstants::WhenShowFirstStartInterstitial, 2},
      {GameConstants::WhenShowFirstNextLevelInterstitial, 5},
      {GameConstants::ShowAdsOnNextLevelFreq, 2},
      {GameConstants::ShowSpinnerOnSessionNum, 2},
      {GameConstants::PackOrder, std::string("FOREST,RIVERINE,CITY,DESERT,JUNGLE,MOUNTAINS,OCEAN,PLAINS,SPACE,TROPICAL")},
  };
  return defaults;
}

std::string RemoteConfigController::BuiltInDefault(const std::string& key) {
  for (const auto& [name, value] : BuiltInDefaults()) {
    if (name != key) continue;
    if (value.Is<bool>()) return value.Get<bool>(false, key) ? "true" : "false";
    if (value.Is<int>()) return std::to_string(value.Get<int>(0, key));
    return value.Get<std::string>("", key);
  }
  return {};
}

// ---------------------------------------------------------------- the chain

void RemoteConfigController::InitializeRemoteConfigAsync() {
  _remoteConfigDefaults = BuiltInDefaults();
  InitializeAsync(_remoteConfigDefaults);
  OnDefaultRemoteConfigInitialized.Invoke();
}

void RemoteConfigController::InitializeAsync(const Defaults& defaults) {
  engine::Log::Info("Perfomance   FirebaseRemoteConfig Start");
  try {
    RemoteConfig::DefaultInstance().SetDefaultsAsync(defaults).ContinueWithOnMainThread(
        [this](const sdk::Operation<>& task) { DefaultValuesLoaded(task); });
  } catch (const std::exception& e) {
    // The chain ends: not ready, no event, nothing copied; the splash waits out its time.
    ErrorWithBreadcrumb(std::string("Firebase initialize error: ") + e.what());
  }
}

void RemoteConfigController::DefaultValuesLoaded(const sdk::Operation<>& task) {
  if (!task.IsCompleted()) {
    engine::Log::Error("Perfomance Retrieval hasn't finished.");
    return;
  }
  // Also when setting the defaults failed: the values in force are copied all the same.
  InitializeConfig();
  FetchDataAsync();
}

void RemoteConfigController::FetchDataAsync() {
  engine::Log::Info("Perfomance Fetching data...");
  try {
    RemoteConfig::DefaultInstance()
        .FetchAsync(std::chrono::duration_cast<std::chrono::seconds>(kCacheExpiration))
        .ContinueWithOnMainThread([this](const sdk::Operation<>& task) { FetchComplete(task); });
  } catch (const std::exception& e) {
    // A fetch that cannot start is one that did not succeed: the configuration is ready on what
    // it has, so the splash need not wait out its time.
    ErrorWithBreadcrumb(std::string("Perfomance FetchDataAsync was unsuccessful\n") + e.what());
    BecomeReady();
  }
}

void RemoteConfigController::FetchComplete(const sdk::Operation<>& task) {
  if (!task.IsCompleted()) {
    engine::Log::Error("Perfomance Retrieval hasn't finished.");
    return;
  }
  const sdk::app_services::ConfigInfo info = RemoteConfig::DefaultInstance().Info();
  if (info.lastFetchStatus == LastFetchStatus::Success) {
    auto activated = [this](const sdk::Operation<bool>&) {
      const int64_t fetchTime = RemoteConfig::DefaultInstance().Info().fetchTimeMillis;
      engine::Log::Info("Remote data loaded and ready for use. Last fetch time " +
                        engine::WallClock::FormatIso8601Utc(fetchTime * 1000) + ".");
      initialized_ = true;
      OnRemoteConfigInitialized.Invoke();
      engine::Log::Info("Perfomance   FirebaseRemoteConfig End");
      InitializeConfig();
    };
    try {
      RemoteConfig::DefaultInstance().ActivateAsync().ContinueWithOnMainThread(activated);
    } catch (const std::exception& e) {
      // Whatever the activation reports, the configuration is ready on the values in force.
      ErrorWithBreadcrumb(std::string("Perfomance ActivateAsync was unsuccessful\n") + e.what());
      activated(sdk::Operation<bool>());
    }
    return;
  }
  // The reason travels on the next line of the same entry, so one line says what went wrong.
  std::string message = std::string("Perfomance FetchComplete was unsuccessful\nLastFetchStatus: ") +
                        sdk::app_services::ToString(info.lastFetchStatus);
  if (!task.Error().empty()) message += "\n" + task.Error();
  ErrorWithBreadcrumb(message);
  BecomeReady();
}

void RemoteConfigController::BecomeReady() {
  initialized_ = true;
  // The event comes before the copy: a listener that loads a scene sees the copy done before the
  // new scene's components run, since the load waits for the end of the frame.
  OnRemoteConfigInitialized.Invoke();
  InitializeConfig();
}

void RemoteConfigController::InitializeConfig() {
  const int freq = GetInt(GameConstants::ShowAdsOnNextLevelFreq);
  const int firstStart = GetInt(GameConstants::WhenShowFirstStartInterstitial);
  const int firstNextLevel = GetInt(GameConstants::WhenShowFirstNextLevelInterstitial);
  const bool spinner = GetBooleanValue(GameConstants::IsSpinnerEnabled);
  const int spinnerSession = GetInt(GameConstants::ShowSpinnerOnSessionNum);
  UserDataStorage::SetShowAdsOnNextLevelFreqTimes(freq);
  UserDataStorage::SetWhenShowFirstStartInterstitial(firstStart);
  UserDataStorage::SetWhenShowFirstNextLevelInterstitial(firstNextLevel);
  UserDataStorage::SetIsSpinnerEnabled(spinner);
  UserDataStorage::SetShowSpinnerOnSessionNum(spinnerSession);
}

// ---------------------------------------------------------------- getters

ConfigValue RemoteConfigController::GetValue(const std::string& key) const {
  ConfigValue value = RemoteConfig::DefaultInstance().GetValue(key);
  // Nothing set up yet (or never): the built-in defaults answer, so no reader sees a blank.
  if (value.Source() == ValueSource::StaticValue) return ConfigValue(BuiltInDefault(key), ValueSource::DefaultValue);
  return value;
}

void RemoteConfigController::Unconvertible(const std::string& key, const std::string& why,
                                           const std::string& fallback) const {
  ErrorWithBreadcrumb("[RemoteConfigController] Remote value for '" + key + "': " + why + "; using " + fallback + ".");
}

std::string RemoteConfigController::GetStringValue(const std::string& key) {
  const std::string text = GetValue(key).StringValue();
  LogRead(key, text);
  return text;
}

bool RemoteConfigController::GetBooleanValue(const std::string& key) {
  bool flag = false;
  try {
    flag = GetValue(key).BooleanValue();
  } catch (const std::exception& e) {
    flag = BuiltInDefault(key) == "true";
    Unconvertible(key, e.what(), flag ? "True" : "False");
  }
  LogRead(key, flag ? "True" : "False");
  return flag;
}

int RemoteConfigController::GetInt(const std::string& key) {
  int64_t value = 0;
  try {
    value = GetValue(key).LongValue();
  } catch (const std::exception& e) {
    int64_t builtIn = 0;
    engine::Text::ParseNumber(BuiltInDefault(key), builtIn);
    value = builtIn;
    Unconvertible(key, e.what(), std::to_string(value));
  }
  LogRead(key, std::to_string(value));
  return Low32(value);
}

int RemoteConfigController::GetBooleanInt(const std::string& key) { return GetInt(key); }

// ---------------------------------------------------------------- configuration objects

engine::Result<std::string> RemoteConfigController::ReadResourcesConfigText(const std::string& localPath) {
  // Only the file name counts: whatever folders the path names, the file sits at the assets root.
  const size_t slash = localPath.find_last_of("/\\");
  std::string name = slash == std::string::npos ? localPath : localPath.substr(slash + 1);
  if (const size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  if (name.empty() || !engine::TextAssets::IsSafeRelativePath(name + ".json")) {
    engine::Log::Error("[RemoteConfigController] No configuration file name in " + engine::Text::Quote(localPath) +
                       "; using an empty configuration.");
    return engine::Failure("no file name");
  }
  engine::Result<std::string> text = engine::TextAssets::Read(name + ".json");
  if (!text) engine::Log::Error("[RemoteConfigController] " + text.Error() + "; using an empty configuration.");
  return text;
}

void RemoteConfigController::ReportUndeserializable(const std::string& typeName, const std::string& text,
                                                    const std::string& why) {
  engine::Log::Error("Unable to deserialize config with type '" + typeName + "':\n" + text + "\n\n" + why);
  CrashReports::LogException("ConfigDeserializeError", why);
}

}  // namespace Utility
