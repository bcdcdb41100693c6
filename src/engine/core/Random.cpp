// A 32-bit Mersenne twister mapped to ranges by our own arithmetic, so sequences are the same
// on every standard library.
#include "engine/core/Random.h"

#include <random>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {
std::mt19937& Generator() {
  static ProcessLocal<std::mt19937> generator([](std::mt19937& g) { g.seed(Random::DefaultSeed); });
  return *generator;
}
}  // namespace

uint32_t Random::EntropySeed() {
  std::random_device entropy;
  return static_cast<uint32_t>(entropy());
}

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  uint64_t value = (static_cast<uint64_t>(Generator()()) * span) >> 32;
  return static_cast<int>(minInclusive + static_cast<int64_t>(value));
}

float Random::Value() { return static_cast<float>(Generator()() / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
