// The game's singleton base: silent when no instance exists, and Exists() searches the scenes.
#pragma once

#include "framework/Utilities/SingletonComponent.h"

namespace Vellum {

struct GameSingletonTag {
  static constexpr bool kWarnWhenMissing = false;
  static constexpr bool kExistsSearches = true;
};

template <class T>
using SingletonComponent = Tamsk::SingletonComponentBase<T, GameSingletonTag>;

}  // namespace Vellum
