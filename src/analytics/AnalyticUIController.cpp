// The previous-screen resolver and its installation.
#include "analytics/AnalyticUIController.h"

#include "analytics/MonitoringActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/Screen/Screen.h"

namespace CoreModule::Analytics {

void AnalyticUIController::Awake() {
  // Held weakly: the resolver outlives a scene change, and a gone controller names nothing.
  engine::Ref<AnalyticUIController> self(this);
  MonitoringActions::GetActualScreenName = [self](MonitoringScreen leaving) -> std::optional<std::string> {
    if (const AnalyticUIController* controller = self.Get()) return controller->GetActualScreenName(leaving);
    return std::nullopt;
  };
}

std::optional<std::string> AnalyticUIController::GetActualScreenName(MonitoringScreen leaving) const {
  for (const engine::Ref<AnalyticScreen>& ref : popupScreens) {
    const AnalyticScreen* popup = ref.Get();
    if (popup && popup->gameObject()->activeSelf()) return ToString(popup->ScreenType());
  }
  for (auto it = analyticScreens.rbegin(); it != analyticScreens.rend(); ++it) {
    const AnalyticScreen* screen = it->Get();
    if (!screen || screen->ScreenType() == leaving || screen->ScreenType() == MonitoringScreen::none) continue;
    // Still fading out after the screen manager moved on: not the screen on top.
    if (const Tamsk::Screen* owner = screen->GetComponent<Tamsk::Screen>(); owner && owner->IsHiding()) continue;
    const engine::CanvasGroup* group = screen->GetComponent<engine::CanvasGroup>();
    if (group && group->alpha > 0) return ToString(screen->ScreenType());
  }
  return std::nullopt;
}

}  // namespace CoreModule::Analytics
