// One prize of the daily prize wheel: coins, or minutes during which hints cost half. The wheel
// holds one per sector, and the prize popups take the one the wheel stopped on as their payload.
#pragma once

#include <string>

namespace Vellum {

enum class SpinnerRewardType { coins = 0, discountType = 1 };

// "coins" or "discountType", as the prize files and the analytics events name them; "" for a
// value outside the two.
std::string ToString(SpinnerRewardType type);

struct SpinnerReward {
  SpinnerReward() = default;
  SpinnerReward(SpinnerRewardType type, int count) : rewardType(type), rewardCount(count) {}

  SpinnerRewardType rewardType = SpinnerRewardType::coins;
  int rewardCount = 0;  // coins, or minutes of discount

  bool operator==(const SpinnerReward&) const = default;
};

}  // namespace Vellum
