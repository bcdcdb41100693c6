// The rewarded-video coin button and the popup "reward_ad_granted".
#pragma once

// Built from the popup pieces every popup of the scene shares.
#include "app/scenes/PopupsLayout.h"

namespace app {

// The button "showRewardAdButton" with its RewardAdButton (test mode from the
// "reward_ad_test_mode" setting): a violet pill with a play mark and the coins a video pays.
// Compact (280x104) for the game screen's top, or wide (680x150) with "WATCH VIDEO" for a popup.
// The caller places the returned box.
engine::GameObject* BuildRewardAdButton(engine::GameObject* parent, bool wide);
// The compact button on the game screen, in the top bar's row just left of the coin counter,
// where a player looking at the balance finds it.
engine::GameObject* BuildGameScreenRewardAdButton(engine::GameObject* screen, float topBarHeight);

// "reward_ad_granted": a spinning glow behind the big coin `coinMarker`, the amount
// `coinsRewardedText` and `claimButton`; the back key also closes it (and the coins fly either way).
Tamsk::Popup* BuildRewardAdGrantedPopup(engine::GameObject* parent);

}  // namespace app
