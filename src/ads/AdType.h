// The three kinds of advertisement the game asks for.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/EnumNames.h"

enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };

// In value order.
inline constexpr auto AdTypeNames = std::to_array<std::string_view>({"Banner", "Interstitial", "Rewarded"});
static_assert(AdTypeNames.size() == static_cast<std::size_t>(AdType::Rewarded) + 1);

// The kind's name as logs write it ("Interstitial"); "" for a value outside the three.
constexpr std::string_view ToString(AdType type) { return engine::EnumName(type, AdTypeNames); }
