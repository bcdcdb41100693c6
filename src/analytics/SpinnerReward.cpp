// Names of the prize kinds.
#include "analytics/SpinnerReward.h"

namespace Vellum {

std::string ToString(SpinnerRewardType type) {
  switch (type) {
    case SpinnerRewardType::coins: return "coins";
    case SpinnerRewardType::discountType: return "discountType";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace Vellum
