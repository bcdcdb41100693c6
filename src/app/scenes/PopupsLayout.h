// The popups of "Main_Grid", built closed under the popup layer: a dimmed backdrop that takes
// every tap and a cream panel that zooms in with a little overshoot.
#pragma once

namespace engine {
class GameObject;
}

namespace Tamsk {
class Popup;
}

namespace Vellum {
class LevelCompletePopup;
}

namespace app {

// "settings": music and sound toggles, the privacy-policy button, the version, `closeButton`.
Tamsk::Popup* BuildSettingsPopup(engine::GameObject* parent);
// "not_enough_coins": why a hint was refused and how to earn coins; `closeButton` on the corner
// and the `okButton` under the text both close it.
Tamsk::Popup* BuildNotEnoughCoinsPopup(engine::GameObject* parent);
// "level_complete": the level over its pack's picture, the category's progress bar with its prize,
// the points counting up, the bonus words, `nextLevelButton` and `closeButton`.
Vellum::LevelCompletePopup* BuildLevelCompletePopup(engine::GameObject* parent);

}  // namespace app
