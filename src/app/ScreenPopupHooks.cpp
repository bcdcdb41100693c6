// The level events of the screen and popup hooks.
#include "app/ScreenPopupHooks.h"

#include <optional>

#include "analytics/MonitoringActions.h"
#include "engine/core/Log.h"
#include "framework/Screen/Screen.h"
#include "game/Controller/GameController.h"

namespace app {
namespace {

// The game-wide number of the level being played; none (with a log line naming the hook) when no
// controller or no level is there to report, so a scene without them never fails a screen change.
std::optional<int> ActiveLevelNumber(const char* hook) {
  Vellum::GameController* game = Vellum::GameController::Instance();
  if (game && game->CurrentActiveLevel() && game->CurrentActiveLevel()->levelData) {
    return game->CurrentActiveLevel()->levelData->GameLevelNumber;
  }
  engine::Log::Warning(std::string("[ScreenPopupHooks] No active level to report for ") + hook + "; skipped.");
  return std::nullopt;
}

}  // namespace

void ScreenPopupHooks::OnScreenShowing(Tamsk::Screen& screen) {
  if (screen.Id() == GameScreen) {
    if (std::optional<int> level = ActiveLevelNumber("the level start")) CoreModule::Analytics::MonitoringActions::LevelStart(*level);
  }
}

void ScreenPopupHooks::OnPopupOpening(const std::string& popupId) {
  if (popupId == LevelCompletePopup) {
    if (std::optional<int> level = ActiveLevelNumber("the level completion")) {
      CoreModule::Analytics::MonitoringActions::LevelComplete(*level);
    }
  }
}

}  // namespace app
