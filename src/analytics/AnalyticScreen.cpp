// The screen monitor's reports: one frame after the screen or popup comes into view, and at once
// for the screen left on top when a popup goes.
#include "analytics/AnalyticScreen.h"

#include "analytics/AnalyticButton.h"
#include "analytics/MonitoringActions.h"
#include "engine/core/GameObject.h"
#include "framework/Utilities/CoroutineStarter.h"

namespace CoreModule::Analytics {

void AnalyticScreen::Awake() {
  _isSkipSendAnalyticsFirstTime = isSkipSendAnalyticsFirstTime;
  if (screenType == MonitoringScreen::none) return;
  for (AnalyticButton* button : gameObject()->GetComponentsInChildren<AnalyticButton>(true)) button->SetupParams(screenType);
}

void AnalyticScreen::OnEnable() {
  if (_isSkipSendAnalyticsFirstTime) {
    _isSkipSendAnalyticsFirstTime = false;
    return;
  }
  StartReport(false);
}

void AnalyticScreen::OnDisable() {
  // Only a popup that went away brings another screen into view; one destroyed while open (a
  // scene change, the quit) still counts as active and would name itself.
  if (isCallPreviousScreenOnDisable && !gameObject()->activeInHierarchy()) {
    MonitoringActions::PreviousScreenOpened(screenType);
  }
}

void AnalyticScreen::SendAnalyticsExternal() {
  if (isSendAnalyticsExternal) StartReport(true);
}

void AnalyticScreen::StartReport(bool external) {
  if (screenType == MonitoringScreen::none) return;
  if (!external && !isCallScreenOpenedOnEnable) return;
  // A popup that closes within the frame disables this monitor, and its routines with it; the
  // report still belongs to the opening, so it waits on a host of its own.
  // A capture-less lambda: clang's coverage build cannot emit a static coroutine here.
  auto sendAnalytics = [](MonitoringScreen screen) -> engine::Routine {
    // The view is counted once it has been on screen for a frame.
    co_await engine::NextFrame();
    MonitoringActions::ScreenOpened(ToString(screen));
  };
  Tamsk::CoroutineStarter::Start(sendAnalytics(screenType));
}

}  // namespace CoreModule::Analytics
