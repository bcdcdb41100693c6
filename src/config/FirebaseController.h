// The app-services bootstrap, run once per process before the first scene: counts the cold start,
// asks whether the services can run here and, once they can, marks them available and starts
// remote configuration.
#pragma once

#include "engine/core/ProcessState.h"
#include "sdk/app_services/AppServices.h"

namespace Utility {

class FirebaseController {
 public:
  // Once per process, before the first scene loads.
  static void InitializeFirebase();
  static FirebaseController& AppController();

  // False until the dependency check reports the services available; then true for the process.
  // The start-up object waits on it and the app-services analytics drops events while it is false.
  static bool IsFirebaseAvailable() { return AppController().isFirebaseAvailable_; }

  // Counts the cold start, then starts the services.
  void Initialize();
  // Starts the dependency check; its answer is handled on the main thread.
  void StartService();
  // The services' default application; null until they are available.
  sdk::app_services::App* app() const { return app_; }

  // A new process's state (tests): unavailable, no application, a fresh configuration.
  static void ResetForTests();

 private:
  friend class engine::ProcessLocal<FirebaseController>;
  FirebaseController() = default;
  void OnDependencyCheck(const sdk::Operation<sdk::app_services::DependencyStatus>& task);

  sdk::app_services::App* app_ = nullptr;
  bool isFirebaseAvailable_ = false;
};

}  // namespace Utility
