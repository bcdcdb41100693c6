// The seedable uniform random source.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  // The seed the source starts from until InitState: simulated runs and tests keep it, so they
  // repeat.
  static constexpr uint32_t DefaultSeed = 0x5eed;
  // A seed from the system's entropy, for a run that should differ from every other.
  static uint32_t EntropySeed();

  static void InitState(uint32_t seed);
  // [minInclusive, maxExclusive); returns min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1]
};

}  // namespace engine
