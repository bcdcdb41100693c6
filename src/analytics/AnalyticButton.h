// Sits on a button and, when the button is clicked, can report the screen that will be on top
// after the click. It belongs to the screen or popup above it, unless it forces a screen of its own.
#pragma once

#include "analytics/MonitoringScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace CoreModule::Analytics {

class AnalyticButton : public engine::Component {
  ENGINE_COMPONENT(AnalyticButton)

 public:
  AnalyticButton() = default;

  bool isCallPreviousScreenEvent = false;
  bool isUseSpecificScreenEventOnCallPreviousScreen = false;
  MonitoringScreen specificScreenEventOnCallPreviousScreen = MonitoringScreen::none;
  // Only CallAnalytics runs the click handling; the button is not listened to.
  bool isCallManual = false;
  bool useForceScreen = false;
  MonitoringScreen forceScreen = MonitoringScreen::none;

  // The click handling, for a scene binding when isCallManual is set.
  void CallAnalytics();
  void SetupParams(MonitoringScreen screen) { _screen = screen; }
  MonitoringScreen Screen() const { return _screen; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Button> _button;
  MonitoringScreen _screen = MonitoringScreen::none;
  // Added while enabled, unless the click is bound in the scene.
  engine::Subscription listener_;
};

}  // namespace CoreModule::Analytics
