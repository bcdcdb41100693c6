// What the main scene's container binds: six scene singletons, each the one component of its kind
// in the scene (inactive ones included), found when the container starts.
#include "app/GameInstaller.h"

#include "app/scenes/SimpleMenuController.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Save/SaveManager.h"
#include "framework/Sound/SoundManager.h"
#include "game/Controller/GameController.h"
#include "menus/NoSpinnerController.h"

namespace app {

void GameInstaller::InstallBindings(engine::DiContainer& container) {
  container.Bind<Vellum::IUIController, SimpleMenuController>();
  container.Bind<Vellum::GameController>();
  container.Bind<Vellum::ISpinnerController, Vellum::NoSpinnerController>();
  container.Bind<Tamsk::SoundManager>();
  container.Bind<Tamsk::PopupManager>();
  container.Bind<Tamsk::SaveManager>();
}

}  // namespace app
