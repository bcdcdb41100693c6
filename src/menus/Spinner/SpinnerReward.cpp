// Prize type names.
#include "menus/Spinner/SpinnerReward.h"

namespace Vellum {

// Maps each prize type to its fixed lowercase-first name; the sector parser compares against
// these.
std::string ToString(SpinnerRewardType type) {
  switch (type) {
    case SpinnerRewardType::coins:
      return "coins";
    case SpinnerRewardType::discountType:
      return "discountType";
  }
  return "";
}

}  // namespace Vellum
