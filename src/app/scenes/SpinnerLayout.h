// The daily prize wheel in "Main_Grid": its controller on an object of its own that stays active on
// every screen, the discount pill under the top bar, and the popups "spin", "spin_reward" and
// "spin_reward_x2" with the wheel drawn from the sectors file.
#pragma once

namespace engine {
class GameObject;
}

namespace Tamsk {
class PopupManager;
}

namespace Vellum {
class SpinnerController;
}

namespace app {

// Builds the controller, the discount pill under canvas (behind popupRoot) and the three popups
// under popupRoot, listed with popups. A sectors file that cannot be read is one error line, and
// the wheel turns without prizes.
Vellum::SpinnerController* BuildSpinner(engine::GameObject* canvas, engine::GameObject* popupRoot,
                                        Tamsk::PopupManager* popups);

}  // namespace app
