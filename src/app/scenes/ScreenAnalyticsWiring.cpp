// Which kind each screen and popup reports, and how: screens when they are shown, popups when
// they open and, as they close, the screen they leave on top.
#include "app/scenes/ScreenAnalyticsWiring.h"

#include <optional>
#include <string>
#include <string_view>

#include "analytics/AnalyticButton.h"
#include "analytics/AnalyticScreen.h"
#include "analytics/AnalyticToggle.h"
#include "analytics/AnalyticUIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Screen/Screen.h"
#include "framework/Screen/ScreenManager.h"
#include "framework/UI/ToggleSlider.h"

namespace app {
namespace {

using CoreModule::Analytics::AnalyticButton;
using CoreModule::Analytics::AnalyticScreen;
using CoreModule::Analytics::AnalyticToggle;
using CoreModule::Analytics::AnalyticUIController;
using CoreModule::Analytics::MonitoringScreen;

struct Kind {
  std::string_view id;
  MonitoringScreen screen;
};

constexpr Kind kScreens[] = {
    {"main", MonitoringScreen::main_menu},
    {"pack", MonitoringScreen::category},
    {"level", MonitoringScreen::level},
    {"game", MonitoringScreen::game},
};

constexpr Kind kPopups[] = {
    {"settings", MonitoringScreen::settings},
    {"not_enough_coins", MonitoringScreen::not_enough_coins},
    {"level_complete", MonitoringScreen::level_complete},
    {"reward_ad_granted", MonitoringScreen::reward_ad_granted},
    {"spin", MonitoringScreen::spinner},
    {"spin_reward", MonitoringScreen::spinner_reward},
    {"spin_reward_x2", MonitoringScreen::spinner_reward_x2},
};

// The screens that keep the banner along the bottom while they are shown; their layouts leave it room.
constexpr std::string_view kBannerScreens[] = {"game"};

template <size_t N>
std::optional<MonitoringScreen> KindOf(const Kind (&table)[N], const std::string& id) {
  for (const Kind& kind : table) {
    if (kind.id == id) return kind.screen;
  }
  return std::nullopt;
}

// The buttons and toggles inside take the monitor's kind when it wakes.
AnalyticScreen* AddMonitors(engine::GameObject* root, MonitoringScreen kind) {
  auto* monitor = root->AddComponent<AnalyticScreen>();
  monitor->screenType = kind;
  for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
    if (!button->GetComponent<AnalyticButton>()) button->gameObject()->AddComponent<AnalyticButton>();
  }
  for (Tamsk::ToggleSlider* toggle : root->GetComponentsInChildren<Tamsk::ToggleSlider>(true)) {
    if (!toggle->GetComponent<AnalyticToggle>()) toggle->gameObject()->AddComponent<AnalyticToggle>();
  }
  return monitor;
}

}  // namespace

void WireScreenAnalytics(Tamsk::ScreenManager& screens, Tamsk::PopupManager& popups) {
  auto* controller = engine::GameObject::Create("AnalyticUIController")->AddComponent<AnalyticUIController>();
  // Screens stay active once the manager has set them up, so their views are reported by their
  // showings, never by their enablings.
  for (const engine::Ref<Tamsk::Screen>& ref : screens.screens) {
    Tamsk::Screen* screen = ref.Get();
    if (!screen) continue;
    for (std::string_view id : kBannerScreens) screen->showAdsBanner |= screen->Id() == id;
    std::optional<MonitoringScreen> kind = KindOf(kScreens, screen->Id());
    if (!kind) continue;
    AnalyticScreen* monitor = AddMonitors(screen->gameObject(), *kind);
    monitor->isSkipSendAnalyticsFirstTime = true;
    monitor->isCallScreenOpenedOnEnable = false;
    monitor->isSendAnalyticsExternal = true;
    // Listed bottom to top, so the resolver names the later of two visible screens.
    controller->analyticScreens.emplace_back(monitor);
  }
  // A popup is activated as it opens and deactivated once it has closed.
  for (const Tamsk::PopupManager::PopupInfo& info : popups.popupInfos) {
    Tamsk::Popup* popup = info.popup.Get();
    std::optional<MonitoringScreen> kind = KindOf(kPopups, info.popupId);
    if (!popup || !kind || popup->GetComponent<AnalyticScreen>()) continue;
    AnalyticScreen* monitor = AddMonitors(popup->gameObject(), *kind);
    monitor->isCallPreviousScreenOnDisable = true;
    controller->popupScreens.emplace_back(monitor);
  }
}

}  // namespace app
