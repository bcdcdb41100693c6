// What the main scene's container binds.
#include "app/GameInstaller.h"

#include "app/scenes/NoSpinnerController.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Save/SaveManager.h"
#include "framework/Sound/SoundManager.h"
#include "game/Controller/GameController.h"
#include "menus/UI/UIController.h"

namespace app {

void GameInstaller::InstallBindings(engine::DiContainer& container) {
  container.Bind<Vellum::IUIController, Vellum::UIController>();
  container.Bind<Vellum::GameController>();
  container.Bind<Vellum::ISpinnerController, NoSpinnerController>();
  container.Bind<Tamsk::SoundManager>();
  container.Bind<Tamsk::PopupManager>();
  container.Bind<Tamsk::SaveManager>();
}

}  // namespace app
