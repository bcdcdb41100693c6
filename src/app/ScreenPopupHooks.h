// The game's side of the screens' and the popup manager's hooks: so far the level events (the
// game screen's showing starts a level, the level-complete popup's opening completes it).
// Registered by the app for the run.
#pragma once

#include <string>

#include "framework/Screen/IScreenPopupHooks.h"

namespace app {

class ScreenPopupHooks : public Tamsk::IScreenPopupHooks {
 public:
  static constexpr const char* GameScreen = "game";
  static constexpr const char* LevelCompletePopup = "level_complete";

  void OnScreenShowing(Tamsk::Screen& screen) override;
  void OnPopupOpening(const std::string& popupId) override;
};

}  // namespace app
