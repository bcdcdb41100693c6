// The app-services bootstrap.
#include "config/FirebaseController.h"

#include <exception>
#include <string>

#include "config/RemoteConfigController.h"
#include "config/UserDataStorage.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Saturating.h"

namespace Utility {

using sdk::app_services::DependencyStatus;

FirebaseController& FirebaseController::AppController() {
  static engine::ProcessLocal<FirebaseController> appController;
  return *appController;
}

void FirebaseController::InitializeFirebase() { AppController().Initialize(); }

void FirebaseController::Initialize() {
  // Every cold start counts, whether or not the services ever come up.
  UserDataStorage::SetSessionsCount(engine::SaturatingIncrement(UserDataStorage::SessionsCount()));
  StartService();
}

void FirebaseController::StartService() {
  try {
    sdk::app_services::App::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
        [this](const sdk::Operation<DependencyStatus>& task) { OnDependencyCheck(task); });
  } catch (const std::exception& e) {
    // Same outcome as a check that ends in an error: the services stay unavailable.
    engine::Log::Error(std::string("Could not start the Firebase dependency check: ") + e.what());
  }
}

void FirebaseController::OnDependencyCheck(const sdk::Operation<DependencyStatus>& task) {
  // A check that ended in an error rather than a status leaves the services unavailable.
  if (!task.IsCompleted() || task.IsFaulted()) return;
  const DependencyStatus status = task.Result();
  if (status != DependencyStatus::Available) {
    engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") + sdk::app_services::ToString(status));
    return;
  }
  app_ = &sdk::app_services::App::DefaultInstance();
  isFirebaseAvailable_ = true;
  RemoteConfigController::Instance().InitializeRemoteConfigAsync();
  engine::Log::Info("Perfomance AppInitializerLog IsFirebaseAvailable=True");
}

void FirebaseController::ResetForTests() {
  AppController() = FirebaseController();
  RemoteConfigController::ResetForTests();
}

}  // namespace Utility
