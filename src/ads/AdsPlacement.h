// The named places where an advertisement may appear. The ad network is told each placement by
// its name, so the names are part of what the network's placement and capping settings refer to.
#pragma once

#include <string_view>

enum class AdsPlacement {
  GamePlayGetCoins = 0,          // rewarded: the coin button in play
  LevelNext = 1,                 // interstitial: the level-complete popup's next-level button
  WinPageClose = 2,              // interstitial: the level-complete popup's close button
  GamePlayBanner = 3,            // banner: the screens marked for it
  SkipTimerSpinnerRewarded = 4,  // rewarded: the prize wheel's skip-the-wait button
  Claimx2Spinner = 5,            // rewarded: the prize popup's double-the-prize button
  StartLevelInterstitial = 6,    // interstitial: the home screen's play button
};

// The placement's name ("LevelNext"); "" for a value outside the seven.
constexpr std::string_view ToString(AdsPlacement placement) {
  switch (placement) {
    case AdsPlacement::GamePlayGetCoins:
      return "GamePlayGetCoins";
    case AdsPlacement::LevelNext:
      return "LevelNext";
    case AdsPlacement::WinPageClose:
      return "WinPageClose";
    case AdsPlacement::GamePlayBanner:
      return "GamePlayBanner";
    case AdsPlacement::SkipTimerSpinnerRewarded:
      return "SkipTimerSpinnerRewarded";
    case AdsPlacement::Claimx2Spinner:
      return "Claimx2Spinner";
    case AdsPlacement::StartLevelInterstitial:
      return "StartLevelInterstitial";
  }
  return "";
}
