// The named places where an advertisement may appear. The ad network is told each placement by
// its name, so the names are part of what the network's placement and capping settings refer to.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/EnumNames.h"

enum class AdsPlacement {
  GamePlayGetCoins = 0,          // rewarded: the coin button in play
  LevelNext = 1,                 // interstitial: the level-complete popup's next-level button
  WinPageClose = 2,              // interstitial: the level-complete popup's close button
  GamePlayBanner = 3,            // banner: the screens marked for it
  SkipTimerSpinnerRewarded = 4,  // rewarded: the prize wheel's skip-the-wait button
  Claimx2Spinner = 5,            // rewarded: the prize popup's double-the-prize button
  StartLevelInterstitial = 6,    // interstitial: the home screen's play button
};

// In value order.
inline constexpr auto AdsPlacementNames = std::to_array<std::string_view>(
    {"GamePlayGetCoins", "LevelNext", "WinPageClose", "GamePlayBanner", "SkipTimerSpinnerRewarded", "Claimx2Spinner",
     "StartLevelInterstitial"});
static_assert(AdsPlacementNames.size() == static_cast<std::size_t>(AdsPlacement::StartLevelInterstitial) + 1);

// The placement's name ("LevelNext"); "" for a value outside the seven.
constexpr std::string_view ToString(AdsPlacement placement) { return engine::EnumName(placement, AdsPlacementNames); }
