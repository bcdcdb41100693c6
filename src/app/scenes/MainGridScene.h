// The main scene "Main_Grid" built in code: the menu screens and the game screen, the top bar,
// the popups, and the screen, popup, save and sound managers.
#pragma once

namespace engine {
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace app {

void BuildMainGridScene(engine::Scene& scene);
// The picture behind every screen, with its light spots; the image the menus change per pack.
engine::Image* BuildBackground(engine::GameObject* canvas);

}  // namespace app
