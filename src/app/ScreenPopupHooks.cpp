// What the screens and the popup manager hand over to the analytics, the rating prompt and the ads.
#include "app/ScreenPopupHooks.h"

#include <optional>

#include "ads/AdsShower.h"
#include "analytics/AnalyticScreen.h"
#include "analytics/MonitoringActions.h"
#include "config/Constants.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "framework/Screen/Screen.h"
#include "game/Controller/GameController.h"
#include "services/ReviewController.h"

namespace app {
namespace {

using CoreModule::Analytics::AnalyticScreen;
using CoreModule::Analytics::MonitoringActions;
using Utility::Constants;

// Each hook checks for the service it needs; a scene without it skips that hook with a line
// naming what is missing, and the screen change goes on.
void Skipped(const std::string& what, const char* hook) {
  engine::Log::Warning("[ScreenPopupHooks] No " + what + " for " + hook + "; skipped.");
}

// The game-wide number of the level being played; none when no controller or no level is there.
std::optional<int> ActiveLevelNumber(const char* hook) {
  Vellum::GameController* game = Vellum::GameController::Instance();
  if (game && game->CurrentActiveLevel() && game->CurrentActiveLevel()->levelData) {
    return game->CurrentActiveLevel()->levelData->GameLevelNumber;
  }
  Skipped("active level to report", hook);
  return std::nullopt;
}

Utility::ReviewController* Review(const char* hook) {
  Utility::ReviewController* review = Utility::ReviewController::Instance();
  if (!review) Skipped("rating prompt", hook);
  return review;
}

}  // namespace

void ScreenPopupHooks::OnScreenInitialize(Tamsk::Screen& screen) {
  screen._analyticScreen = screen.GetComponent<AnalyticScreen>();
}

void ScreenPopupHooks::OnScreenShowing(Tamsk::Screen& screen) {
  if (auto* monitor = dynamic_cast<AnalyticScreen*>(screen._analyticScreen.Get())) monitor->SendAnalyticsExternal();
  if (screen.Id() == GameScreen) {
    if (std::optional<int> level = ActiveLevelNumber("the level start")) MonitoringActions::LevelStart(*level);
  } else if (screen.Id() == MainMenuScreen) {
    ShowRateUs();
  }
}

void ScreenPopupHooks::ShowRateUs() {
  if (Constants::IsShowedRateUs) return;
  const int sessions = Constants::SessionsCount();
  if (sessions < 2 || sessions % 2 != 0) return;
  Utility::ReviewController* review = Review("the home screen's rating request");
  if (!review) return;
  review->ShowRateUs();
  Constants::IsShowedRateUs = true;
}

void ScreenPopupHooks::OnScreenBanner(Tamsk::Screen& screen, bool isVisible) {
  if (isVisible && !screen.showAdsBanner) return;
  AdsShower* ads = AdsShower::Instance();
  if (!ads) {
    Skipped("ad front", isVisible ? "the banner's show" : "the banner's hide");
    return;
  }
  if (isVisible) ads->ShowAd(AdType::Banner, AdsPlacement::GamePlayBanner);
  else ads->HideAd(AdType::Banner);
}

void ScreenPopupHooks::OnPopupOpening(const std::string& popupId) {
  if (popupId != LevelCompletePopup) return;
  if (std::optional<int> level = ActiveLevelNumber("the level completion")) MonitoringActions::LevelComplete(*level);
  if (Constants::CompleteLevel % 10 == 0) {
    if (Utility::ReviewController* review = Review("the level-complete rating request")) review->ShowRateUs();
  }
  Constants::CompleteLevel = engine::SaturatingIncrement(Constants::CompleteLevel);
}

}  // namespace app
