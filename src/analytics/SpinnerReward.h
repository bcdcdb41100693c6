// One prize-wheel sector's prize: coins, or minutes of half-price hints. Plain data, kept below
// the game so the analytics vocabulary can report a collected prize.
#pragma once

#include <string>

namespace Vellum {

enum class SpinnerRewardType { coins = 0, discountType = 1 };

// The value's name ("coins", "discountType"), as reports carry it; a number that names no value
// comes out in decimal.
std::string ToString(SpinnerRewardType type);

struct SpinnerReward {
  SpinnerReward() = default;
  SpinnerReward(SpinnerRewardType rewardType, int rewardCount) : rewardType(rewardType), rewardCount(rewardCount) {}

  SpinnerRewardType rewardType = SpinnerRewardType::coins;
  int rewardCount = 0;  // coins, or minutes of discount

  bool operator==(const SpinnerReward&) const = default;
};

}  // namespace Vellum
