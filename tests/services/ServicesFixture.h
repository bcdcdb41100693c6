// A simulated engine over a fresh data folder and a still clock, with every SDK stand-in as a new
// process has it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "sdk/android/AndroidBridge.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/common/SdkSettings.h"
#include "sdk/localization/LocalizationSettings.h"
#include "sdk/notifications/GameNotificationsManager.h"
#include "sdk/social/Social.h"
#include "sdk/store_review/ReviewManager.h"
#include "support/EngineFixture.h"

namespace services_test {

// 2024-03-31 00:00:00 UTC.
constexpr int64_t kNowMillis = 1711843200000;

class ServicesTest : public testing_support::EngineTest {
 protected:
  ServicesTest() {
    engine::DataFolder::SetPath(data.Path());
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::WallClock::Set(clock);
  }
  ~ServicesTest() override { engine::ProcessState::Reset(); }  // while the data folder still exists
  // Writes the stand-ins' settings file and has it read again.
  void Settings(const std::string& json) {
    engine::iotest::WriteFile(data / "sdk_settings.json", json);
    sdk::SdkSettings::Reload();
  }
  template <class T>
  T* Add(const std::string& name = "service") {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }

  engine::iotest::TempFolder data;
  std::shared_ptr<engine::FakeWallClock> clock = std::make_shared<engine::FakeWallClock>(kNowMillis);
  engine::LogCapture log;
};

}  // namespace services_test
