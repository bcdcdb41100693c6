// The game's tween component: the same tween as the framework's, but a type of its own, so game
// code and framework code never find or reuse each other's tweens on an element.
#pragma once

#include "framework/UI/UIAnimation.h"

namespace Vellum {

struct GameTweenTag {};
using UIAnimation = Tamsk::BasicUIAnimation<GameTweenTag>;

}  // namespace Vellum
