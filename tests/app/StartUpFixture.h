// What the start-up tests share: a new process's start-up state (the stand-ins, the preference
// counters, the analytics set-up) and an engine with the UI and event systems over a data folder
// and the shipped assets, on a 540 × 960 screen.
#pragma once

#include "analytics/AmplitudeController.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/MonitoringActions.h"
#include "config/Constants.h"
#include "config/FirebaseController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/Input.h"
#include "sdk/app_services/AppServicesScript.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/common/SdkSettings.h"
#include "sdk/localization/LocalizationSettings.h"
#include "sdk/notifications/GameNotificationsManager.h"
#include "sdk/product_analytics/ProductAnalytics.h"
#include "sdk/social/Social.h"
#include "sdk/store_review/ReviewManager.h"
#include "support/EngineFixture.h"

namespace app::startup_test {

// A new process's start-up state, with the preferences of the data folder.
inline void NewProcess() {
  engine::Preferences::Reload();
  engine::Log::SetEnabled(true);
  sdk::SdkSettings::Reload();
  sdk::app_services::ResetForTests();
  sdk::attribution::Attribution::ResetForTests();
  sdk::localization::LocalizationSettings::ResetForTests();
  sdk::notifications::GameNotificationsManager::ResetForTests();
  sdk::social::Social::ResetForTests();
  sdk::store_review::ReviewManager::ResetForTests();
  Utility::FirebaseController::ResetForTests();
  Utility::Constants::CompleteLevel = 1;
  Utility::Constants::IsShowedRateUs = false;
  CoreModule::Analytics::AnalyticsManager::GetInstance().Init(nullptr);
  CoreModule::Analytics::AmplitudeController::IsAmplitudeAvailable = false;
  CoreModule::Analytics::MonitoringActions::GetActualScreenName = nullptr;
  sdk::product_analytics::ProductAnalytics::ResetForTests();
}

class StartUpFixture : public testing_support::EngineTest {
 protected:
  StartUpFixture() {
    engine::AudioSystem::UseNullBackend();
    engine::DataFolder::SetPath(data.Path());
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::Canvas::SetScreenPixels(540, 960);
    engine::Input::Reset();
    engine::EventSystem::Install(engine);
    engine::UiSystem::Install(engine);
    NewProcess();
  }
  ~StartUpFixture() override {
    NewProcess();
    engine::WallClock::Set(nullptr);
    engine::TextAssets::SetRoot("");
    engine::DataFolder::SetPath("");
  }

  engine::iotest::TempFolder data;
};

}  // namespace app::startup_test
