// The popups of "Main_Grid", built closed under the popup layer: a dimmed backdrop that takes
// every tap and a cream panel that zooms in with a little overshoot.
#pragma once

namespace engine {
class GameObject;
}

namespace Tamsk {
class Popup;
}

namespace app {

class SimpleLevelCompletePopup;

// "settings": music and sound toggles, the privacy-policy button, the version, `closeButton`.
Tamsk::Popup* BuildSettingsPopup(engine::GameObject* parent);
// "not_enough_coins": why a hint was refused and how to earn coins; `closeButton` on the corner
// and the `okButton` under the text both close it.
Tamsk::Popup* BuildNotEnoughCoinsPopup(engine::GameObject* parent);
// "level_complete": the level, its points and coins, `nextLevelButton` (closes with "play_next")
// and `closeButton` (closes cancelled: back to the menus).
SimpleLevelCompletePopup* BuildLevelCompletePopup(engine::GameObject* parent);

}  // namespace app
