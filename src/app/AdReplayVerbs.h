// Replay lines that ask the ad front for an advertisement, as the game's own buttons would, so a
// replay (and the screenshot script) can show each format over any screen:
//   T ad interstitial [PLACEMENT]   (default LevelNext)
//   T ad rewarded [PLACEMENT]       (default GamePlayGetCoins; the outcome is logged)
//   T ad banner                     T ad nobanner
#pragma once

namespace app {

void RegisterAdReplayVerbs();

}  // namespace app
