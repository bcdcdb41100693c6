// What the game controller tells the menu controller: a level started, the menus need a refresh,
// the targeted-hint selection changed. The scene's menu controller is injected into the game
// controller (app/ binds the component behind it); nothing happens without one.
#pragma once

namespace Vellum {

class IUIController {
 public:
  virtual ~IUIController() = default;
  // Level number, pack background and the lists for the level just started.
  virtual void OnNewLevelStarted() = 0;
  // Play-button label, pack list and level grid.
  virtual void UpdateUI() = 0;
  // The hint icon and the selection overlay follow GameController::PlayerSelectingHint.
  virtual void UpdatePlayerSelectingHint() = 0;
};

}  // namespace Vellum
