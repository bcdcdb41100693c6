// Reports a screen or popup coming into view as "scr_" + its kind: when its object is enabled
// (a popup opening), when the owning screen says it is shown, and optionally the screen that is
// back on top when it is disabled (a popup closing).
#pragma once

#include "analytics/MonitoringScreen.h"
#include "engine/core/Component.h"

namespace CoreModule::Analytics {

class AnalyticScreen : public engine::Component {
  ENGINE_COMPONENT(AnalyticScreen)

 public:
  AnalyticScreen() = default;

  MonitoringScreen screenType = MonitoringScreen::none;
  bool isSkipSendAnalyticsFirstTime = false;
  bool isCallScreenOpenedOnEnable = true;
  bool isCallPreviousScreenOnDisable = false;
  bool isSendAnalyticsExternal = false;

  MonitoringScreen ScreenType() const { return screenType; }
  // The owning screen's showing hook calls this each time the screen is shown.
  void SendAnalyticsExternal();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartReport(bool external);

  // Taken from the skip flag when the monitor wakes; the first enabling consumes it.
  bool _isSkipSendAnalyticsFirstTime = false;
};

}  // namespace CoreModule::Analytics
