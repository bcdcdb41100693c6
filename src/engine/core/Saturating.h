// Counters and balances grow through these: a sum past the int range stays at its limit instead
// of wrapping, so a value read from a file at the limit can never turn negative in play.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

// value as an int, held at the int limits.
constexpr int SaturateToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// value + amount, held at the int limits. Any int times any int fits the amount.
constexpr int SaturatingAdd(int value, int64_t amount) {
  // Halved int64 limits are still far past any int sum, and the sum can no longer overflow int64.
  amount = std::clamp<int64_t>(amount, std::numeric_limits<int64_t>::min() / 2, std::numeric_limits<int64_t>::max() / 2);
  return SaturateToInt(static_cast<int64_t>(value) + amount);
}

constexpr int SaturatingIncrement(int value) { return SaturatingAdd(value, 1); }

}  // namespace engine
