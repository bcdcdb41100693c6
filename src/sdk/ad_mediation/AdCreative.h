// The simulated network's advertisements: made-up games with a name, a line of copy and their
// own colours. The network takes them in turn, so a run shows the same ones in the same order.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Color.h"

namespace AdMediation {

struct AdCreative {
  const char* name;
  const char* tagline;
  const char* callToAction;
  const char* rating;
  const char* downloads;
  engine::Color background;  // the page behind the artwork
  engine::Color glow;        // lighter shapes on the page
  engine::Color accent;      // the icon and the call to action
  engine::Color accentText;
  enum class Art { Tiles, Planet, Plate } art;
};

inline constexpr std::array<AdCreative, 3> kAdCreatives = {{
    {"Garden Blocks", "Match the tiles. Grow your garden.", "INSTALL", "4.8", "10M+ downloads",
     engine::Color::FromBytes(36, 122, 96), engine::Color::FromBytes(88, 176, 132),
     engine::Color::FromBytes(255, 196, 66), engine::Color::FromBytes(66, 44, 8), AdCreative::Art::Tiles},
    {"Star Harbor", "Build a fleet. Trade across the stars.", "PLAY FREE", "4.6", "5M+ downloads",
     engine::Color::FromBytes(28, 30, 74), engine::Color::FromBytes(70, 64, 140),
     engine::Color::FromBytes(255, 122, 72), engine::Color::FromBytes(255, 255, 255), AdCreative::Art::Planet},
    {"Pocket Bistro", "Cook, serve and run the busiest cafe in town.", "GET IT NOW", "4.7", "1M+ downloads",
     engine::Color::FromBytes(168, 46, 52), engine::Color::FromBytes(214, 96, 88),
     engine::Color::FromBytes(255, 236, 200), engine::Color::FromBytes(120, 28, 32), AdCreative::Art::Plate},
}};

inline const AdCreative& CreativeAt(int index) {
  const size_t n = kAdCreatives.size();
  return kAdCreatives[static_cast<size_t>(index < 0 ? 0 : index) % n];
}

}  // namespace AdMediation
