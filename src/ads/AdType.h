// The three kinds of advertisement the game asks for.
#pragma once

#include <string_view>

enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };

// The kind's name as logs write it ("Interstitial"); "" for a value outside the three.
constexpr std::string_view ToString(AdType type) {
  switch (type) {
    case AdType::Banner:
      return "Banner";
    case AdType::Interstitial:
      return "Interstitial";
    case AdType::Rewarded:
      return "Rewarded";
  }
  return "";
}
