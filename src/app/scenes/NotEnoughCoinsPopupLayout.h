// The popup "not_enough_coins": why a hint was refused and how to earn coins.
#pragma once

// Built from the popup pieces every popup of the scene shares.
#include "app/scenes/PopupsLayout.h"

namespace app {

// `showRewardAdButton` asks for a video; `closeButton` on the corner and `okButton` at the foot
// both close it.
Tamsk::Popup* BuildNotEnoughCoinsPopup(engine::GameObject* parent);

}  // namespace app
