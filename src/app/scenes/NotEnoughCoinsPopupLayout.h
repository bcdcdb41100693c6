// The popup "not_enough_coins": why a hint was refused and how to earn coins.
#pragma once

namespace engine {
class GameObject;
}

namespace Tamsk {
class Popup;
}

namespace app {

// `showRewardAdButton` asks for a video; `closeButton` on the corner and `okButton` at the foot
// both close it.
Tamsk::Popup* BuildNotEnoughCoinsPopup(engine::GameObject* parent);

}  // namespace app
