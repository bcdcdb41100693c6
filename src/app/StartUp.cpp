// The process's start-up order.
#include "app/StartUp.h"

#include "app/AppInitializer.h"
#include "app/AppInitializerTemplate.h"
#include "app/scenes/MainGridScene.h"
#include "app/scenes/SplashScene.h"
#include "config/FirebaseController.h"
#include "config/GameConstants.h"
#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"
#include "sdk/app_services/RemoteConfig.h"

namespace app {

// Passes the builder functions on uncalled, under the names that later loads ask for, such as
// MenuSceneName in Splash::LoadMenu.
void RegisterScenes() {
  engine::Engine::RegisterScene(DataModel::GameConstants::SplashSceneName, BuildSplashScene);
  engine::Engine::RegisterScene(DataModel::GameConstants::MenuSceneName, BuildMainGridScene);
  engine::Engine::RegisterResource(Utility::AppInitializer::_appInitializerPath, BuildAppInitializerTemplate);
}

void StartUp(const StartUpOptions& options) {
  // Has to come before LoadSceneNow below, which asks for the splash scene by its registered name.
  RegisterScenes();
  // A server named on the command line must answer; the data folder's file may be absent.
  const bool named = !options.remoteConfig.empty();
  sdk::app_services::RemoteConfig::DefaultInstance().SetServer(
      named ? options.remoteConfig : engine::DataFolder::PathOf("remote_config.json"), named);
  Utility::FirebaseController::InitializeFirebase();
  // The configuration may be ready before Splash::Start runs: Splash ignores the event until then,
  // and its routine skips the wait when it finds the configuration initialized.
  engine::Engine::Current().LoadSceneNow(DataModel::GameConstants::SplashSceneName);
  Utility::AppInitializer::InitializeAsync();
}

}  // namespace app
