// The button monitor's click handling.
#include "analytics/AnalyticButton.h"

#include "analytics/MonitoringActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCall.h"
#include "engine/ui/widgets/Button.h"

namespace CoreModule::Analytics {

// Turns a click on the button into a report of the screen that comes into view. Awake finds the
// button, OnEnable subscribes CallAnalytics to its click and OnDisable cancels that, so each
// enabling starts with one subscription.
void AnalyticButton::Awake() {
  _button = GetComponent<engine::Button>();
  if (useForceScreen) _screen = forceScreen;
}

void AnalyticButton::OnEnable() {
  if (isCallManual) return;
  engine::Button* button = _button.Get();
  if (!button) return;
  listener_ = button->onClick.Subscribe(engine::WeakCall(this, &AnalyticButton::CallAnalytics));
}

void AnalyticButton::OnDisable() {
  listener_.Cancel();
}

void AnalyticButton::CallAnalytics() {
  // Checked before the switch below, so a monitor without a screen logs the error even when it has
  // nothing to report.
  if (_screen == MonitoringScreen::none) {
    engine::Log::Error("Analytics screen type is none");
    return;
  }
  if (!isCallPreviousScreenEvent) return;
  // A named screen replaces the lookup of the one on top.
  if (isUseSpecificScreenEventOnCallPreviousScreen) {
    if (specificScreenEventOnCallPreviousScreen != MonitoringScreen::none) {
      MonitoringActions::ScreenOpened(ToString(specificScreenEventOnCallPreviousScreen));
    } else {
      engine::Log::Error("Analytics screen type is none");
    }
    return;
  }
  MonitoringActions::PreviousScreenOpened(_screen);
}

}  // namespace CoreModule::Analytics
