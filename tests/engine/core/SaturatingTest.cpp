// Saturating sums: counters and balances stop at the int limits, from either side.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Saturating.h"

namespace engine {
namespace {

TEST(SaturatingTest, SumsStopAtTheIntLimits) {
  struct Case {
    int value;
    int64_t amount;
    int sum;
  } cases[] = {
      {0, 1, 1},
      {-5, 1, -4},
      {2147483646, 1, 2147483647},
      {2147483647, 1, 2147483647},
      {2147483647, 2147483647, 2147483647},
      {2147483640, 100, 2147483647},
      {-2147483647 - 1, -1, -2147483647 - 1},
      {-100, -2147483647, -2147483647 - 1},
      {500, -600, -100},
      {2147483647, -2147483647, 0},
      // Amounts outside the int range, as a product of two ints may be.
      {0, int64_t{2147483647} * 2147483647, 2147483647},
      {-2147483647 - 1, INT64_MAX, 2147483647},
      {2147483647, INT64_MIN, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaturatingAdd(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
  }
  EXPECT_EQ(SaturatingIncrement(0), 1);
  EXPECT_EQ(SaturatingIncrement(2147483647), 2147483647);
  EXPECT_EQ(SaturateToInt(int64_t{1} << 40), 2147483647);
  EXPECT_EQ(SaturateToInt(-(int64_t{1} << 40)), -2147483647 - 1);
}

}  // namespace
}  // namespace engine
