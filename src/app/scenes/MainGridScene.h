// The main scene "Main_Grid" built in code: the menu screens and the game screen, the top bar,
// the popups, and the screen, popup, save and sound managers.
#pragma once

namespace engine {
class Scene;
}

namespace app {

void BuildMainGridScene(engine::Scene& scene);

}  // namespace app
