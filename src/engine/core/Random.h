// The seedable uniform random source.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  // [minInclusive, maxExclusive); returns min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1]
};

}  // namespace engine
