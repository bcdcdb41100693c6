// The start-up object's two sequences.
#include "app/AppInitializer.h"

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <typeinfo>

#include "analytics/MonitoringActions.h"
#include "config/Constants.h"
#include "config/FirebaseController.h"
#include "config/UserDataStorage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/core/TypeName.h"
#include "engine/core/WallClock.h"
#include "sdk/app_services/Analytics.h"
#include "sdk/app_services/CrashReports.h"

namespace Utility {

// Brings the application up through two coroutines that do not wait for each other.
// InitializeAsync copies the template and starts the application sequence on the copy; that
// sequence may wait for the app services before it counts the session. Start launches
// InitControllers, which runs the analytics, strings, ads and dispatcher starters whether or not
// the services are up. The splash event can therefore be sent before the dispatcher is installed.
AppInitializer* AppInitializer::InitializeAsync() {
  engine::Engine& engine = engine::Engine::Current();
  engine::GameObject* original = engine.LoadResource(_appInitializerPath);
  if (!original) return nullptr;
  engine::GameObject* copy = engine::Instantiate(original);
  copy->SetName(_appInitializerPath);
  auto* initializer = copy->GetComponent<AppInitializer>();
  if (!initializer) {
    engine::Log::Error(std::string("The template ") + _appInitializerPath + " carries no AppInitializer; nothing starts.");
    return nullptr;
  }
  initializer->StartRoutine(initializer->InitializeApplicationAsync());
  return initializer;
}

engine::Routine AppInitializer::InitializeApplicationAsync() {
  engine::Engine::Current().DontDestroyOnLoad(gameObject());
  // Info lines go quiet for the rest of the process; warnings and errors still reach stderr and
  // the log file.
  engine::Log::SetEnabled(false);
  // Awaited to its end, so the splash event follows the session count, and Initialized() turns
  // true after both.
  co_await UpdateFirstLaunch();
  SendSplashScreenEvent();
  initialized_ = true;
}

engine::Routine AppInitializer::UpdateFirstLaunch() {
  auto available = [] { return FirebaseController::IsFirebaseAvailable(); };
  if (!available()) co_await engine::WaitUntil(available);
  // Must come before SetFirstLaunch, which looks for a count of exactly 1. In the other order the
  // first session would still read 0, and the property would be set in the second.
  Constants::SetSessionsCount(engine::SaturatingIncrement(Constants::SessionsCount()));
  SetFirstLaunch();
}

// For example, 1500000 microseconds are 1.5 seconds and give 2, while 2500000 are 2.5 and also
// give 2.
int32_t AppInitializer::FirstLaunchSeconds(int64_t localMicros) {
  // Half a second rounds to the even neighbour, as the platform's rounding does.
  const double seconds = std::nearbyint(static_cast<double>(localMicros) / 1e6);
  // Checked before the cast, since converting a double outside the integer's range is undefined
  // behaviour. SetFirstLaunch catches the exception.
  if (seconds > std::numeric_limits<int32_t>::max() || seconds < std::numeric_limits<int32_t>::min())
    throw std::overflow_error("Value was either too large or too small for an Int32.");
  return static_cast<int32_t>(seconds);
}

void AppInitializer::SetFirstLaunch() {
  if (Constants::SessionsCount() != 1) return;
  // A failure is logged and reported here, so it does not break off the coroutine that called; the
  // splash event still follows.
  try {
    // The clock counts microseconds and the offset is in seconds, hence the division and the
    // multiplication. Two hours ahead of UTC is 7200 seconds and adds 7200000000.
    const int64_t utc = engine::WallClock::NowUtcMicros();
    // The local clock face counted as if it were UTC.
    const int64_t local = utc + int64_t{1000000} * engine::WallClock::Get().LocalOffsetSecondsAt(utc / 1000000);
    sdk::app_services::Analytics::SetUserProperty("first_launch", std::to_string(FirstLaunchSeconds(local)));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Firebase initialize error: ") + e.what());
    sdk::app_services::CrashReports::LogException(engine::TypeName(typeid(e)), e.what());
  }
}

void AppInitializer::Start() { StartRoutine(InitControllers()); }

engine::Routine AppInitializer::InitControllers() {
  InitProductAnalytics();
  co_await engine::NextFrame();
  // Started as a routine of its own and not awaited, so a long string load does not hold up the
  // ads and the dispatcher.
  if (LocalizedManager* strings = localizedManager.Get()) strings->StartRoutine(strings->LoadStrings());
  co_await engine::NextFrame();
  InitAds();
  co_await engine::NextFrame();
  SetupAnalyticsDispatcher();
}

// ---------------------------------------------------------------- starters of the layers above

void AppInitializer::InitProductAnalytics() {
  // An empty reference means there is nothing to start, and the step is skipped; the next two
  // starters do the same.
  if (auto* controller = amplitudeController.Get()) controller->Init();
}

void AppInitializer::InitAds() {
  if (AdsShower* ads = adsShower.Get()) ads->Init();
}

void AppInitializer::SetupAnalyticsDispatcher() {
  if (auto* installer = applicationAnalyticsInitializer.Get()) installer->SetupAnalyticsManager();
}

// Until the dispatcher exists the event is dropped there.
void AppInitializer::SendSplashScreenEvent() {
  CoreModule::Analytics::MonitoringActions::ScreenOpened(CoreModule::Analytics::MonitoringActions::SrcSplash);
}

}  // namespace Utility
