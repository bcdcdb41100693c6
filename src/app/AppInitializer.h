// The start-up object: made once per process from the template "AppInitializer" after the first
// scene has loaded, and kept across scenes. It switches the info log off, counts the session once
// the app services are up (setting "first_launch" on the first), and on its first frame brings up
// the product analytics, the string table, the ad front and the analytics dispatcher, a frame apart.
#pragma once

#include "engine/core/Routine.h"
#include "framework/Utilities/MonoSingleton.h"
#include "services/LocalizedManager.h"

namespace Utility {

class AppInitializer : public MonoSingleton<AppInitializer> {
  ENGINE_COMPONENT(AppInitializer)

 public:
  static constexpr const char* _appInitializerPath = "AppInitializer";

  // The string-table loader on the template (template data).
  engine::Ref<LocalizedManager> localizedManager;

  // Once per process, after the first scene has loaded: copies the template, names the copy and
  // starts the application sequence on it. Null (with an error line) when there is no template.
  static AppInitializer* InitializeAsync();

  // Keep across scenes, log off, session count and first launch, "scr_splash", Initialized.
  engine::Routine InitializeApplicationAsync();
  // The starters, one frame apart; run on the first frame.
  engine::Routine InitControllers();
  // Waits for the app services, counts the session, sets the first-launch property.
  engine::Routine UpdateFirstLaunch();
  // On the first counted session: "first_launch" = the local clock in whole seconds since 1970.
  void SetFirstLaunch();

  // True once the application sequence has finished.
  bool Initialized() const { return initialized_; }

  // The first-launch value for a local clock-face time (microseconds since 1970 read as if UTC),
  // rounded half to even; throws std::overflow_error beyond the 32-bit range.
  static int32_t FirstLaunchSeconds(int64_t localMicros);

 protected:
  void Start() override;

 private:
  // The starters the analytics and advertising layers add: each runs what the template carries.
  void InitProductAnalytics();
  void InitAds();
  void SetupAnalyticsDispatcher();
  void SendSplashScreenEvent();

  engine::Transient<bool> initialized_;
};

}  // namespace Utility
