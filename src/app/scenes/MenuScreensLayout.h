// The menu screens of "Main_Grid": the home screen, the pack list, the level grid, the top bar
// over every screen, and the list templates the menu controller fills its lists from. Each
// builder binds what it makes to the menu controller's fields.
#pragma once

namespace engine {
class GameObject;
}

namespace Tamsk {
class PopupManager;
class ScreenManager;
}  // namespace Tamsk

namespace Vellum {
class UIController;
}

namespace app {

// "main": points, title, `playButton` with `playButtonText`, "settingsButton" and "packsButton".
void BuildHomeScreen(engine::GameObject* screen, Vellum::UIController* menu, Tamsk::ScreenManager* screens,
                     Tamsk::PopupManager* popups, float topBarHeight);
// "pack": a scrolling list of pack cards (`packListContainer`), each with its category rows.
void BuildPackScreen(engine::GameObject* screen, Vellum::UIController* menu, float topBarHeight);
// "level": the chosen category's level tiles in three scrolling columns (`levelListContainer`).
void BuildLevelScreen(engine::GameObject* screen, Vellum::UIController* menu, float topBarHeight);
// The bar over every screen: "topBarBackButton" (holding "backButton") on the left, the coin pill
// on the right, and under it the pack, category and level titles that fade in with their screens.
void BuildTopBar(engine::GameObject* canvas, Vellum::UIController* menu, float topBarHeight);
// The inactive templates of the pack card ("packItem"), category row ("categoryItem") and level
// tile ("levelItem"), under parent.
void BuildMenuTemplates(engine::GameObject* parent, Vellum::UIController* menu);

}  // namespace app
