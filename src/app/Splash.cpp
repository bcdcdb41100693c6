// The splash wait.
#include "app/Splash.h"

#include "config/GameConstants.h"
#include "config/RemoteConfigController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"

namespace app {

using Utility::RemoteConfigController;

void Splash::OnEnable() {
  prefsWritesHeld_ = engine::Preferences::HoldWrites();
  configurationReady_ = RemoteConfigController::OnRemoteConfigInitialized.Subscribe([this] { OnRemoteConfigFirebaseInitialized(); });
}

void Splash::OnDisable() {
  configurationReady_.Cancel();
  prefsWritesHeld_.Reset();
}

void Splash::Start() {
  waitStarted_ = true;
  _waitCoroutine = StartRoutine(WaitRemoteConfig());
}

engine::Routine Splash::WaitRemoteConfig() {
  _isLoadMenu = false;
  engine::Log::Info("Performance WaitRemoteConfig Start");
  // Tested once: a configuration that gets ready during the wait ends it through the event.
  if (!RemoteConfigController::Instance().Initialized()) co_await engine::WaitForSeconds(_delay);
  engine::Log::Info("Performance WaitRemoteConfig End");
  if (!_isLoadMenu) {
    _isLoadMenu = true;
    LoadMenu();
  }
}

void Splash::OnRemoteConfigFirebaseInitialized() {
  // Before the first frame the routine will find the configuration ready and load at once.
  if (!waitStarted_) return;
  StopRoutine(_waitCoroutine);
  engine::Log::Info("Performance OnRemoteConfigFirebaseInitialized LoadMenu");
  if (!_isLoadMenu) {
    _isLoadMenu = true;
    LoadMenu();
  }
}

void Splash::LoadMenu() {
  // The load comes at this frame's end, and the held changes are written just after it.
  prefsWritesHeld_.Reset();
  engine::Engine::Current().LoadScene(DataModel::GameConstants::MenuSceneName);
}

}  // namespace app
