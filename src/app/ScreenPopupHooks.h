// The game's side of the screens' and the popup manager's hooks: screen-view reports, the level
// events, the rating requests and the banner. Registered by the app for the run.
#pragma once

#include <string>

#include "framework/Popup/IScreenPopupHooks.h"

namespace app {

class ScreenPopupHooks : public Tamsk::IScreenPopupHooks {
 public:
  static constexpr const char* GameScreen = "game";
  static constexpr const char* MainMenuScreen = "main";
  static constexpr const char* LevelCompletePopup = "level_complete";

  void OnScreenInitialize(Tamsk::Screen& screen) override;
  void OnScreenShowing(Tamsk::Screen& screen) override;
  void OnScreenBanner(Tamsk::Screen& screen, bool isVisible) override;
  void OnPopupOpening(const std::string& popupId) override;

 private:
  // The home screen's request: once a run, in an even-numbered counted session from the second on.
  static void ShowRateUs();
};

}  // namespace app
