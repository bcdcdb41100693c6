// What the main scene's container binds: six scene singletons, each the one component of its kind
// in the scene (inactive ones included), found when the container starts.
#include "app/GameInstaller.h"

#include "framework/Popup/PopupManager.h"
#include "framework/Save/SaveManager.h"
#include "framework/Sound/SoundManager.h"
#include "game/Controller/GameController.h"
#include "menus/Spinner/SpinnerController.h"
#include "menus/UI/UIController.h"

namespace app {

void GameInstaller::InstallBindings(engine::DiContainer& container) {
  container.Bind<Vellum::IUIController, Vellum::UIController>();
  container.Bind<Vellum::GameController>();
  container.Bind<Vellum::ISpinnerController, Vellum::SpinnerController>();
  container.Bind<Vellum::SpinnerController>();
  container.Bind<Tamsk::SoundManager>();
  container.Bind<Tamsk::PopupManager>();
  container.Bind<Tamsk::SaveManager>();
}

}  // namespace app
