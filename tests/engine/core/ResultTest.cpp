// Result: a loader's value or the text of why it failed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace engine {
namespace {

Result<std::string> ReadName(bool ok) {
  if (!ok) return Failure("names.txt: empty");
  return "Ada";  // converts from anything the value type is made from
}

TEST(ResultTest, HoldsTheValueOrTheReason) {
  Result<std::string> good = ReadName(true);
  ASSERT_TRUE(good);
  EXPECT_EQ(*good, "Ada");
  EXPECT_EQ(good->size(), 3u);
  EXPECT_EQ(good.Error(), "");

  Result<std::string> bad = ReadName(false);
  EXPECT_FALSE(bad.Ok());
  EXPECT_EQ(bad.Error(), "names.txt: empty");
  EXPECT_EQ(bad.ValueOr("nobody"), "nobody");
  EXPECT_EQ(ReadName(true).ValueOr("nobody"), "Ada");

  // A value that only moves can be taken out.
  Result<std::unique_ptr<int>> owned = std::make_unique<int>(7);
  std::unique_ptr<int> taken = std::move(owned).Value();
  EXPECT_EQ(*taken, 7);
}

TEST(ResultTest, AStepWithNoValueSucceedsByDefault) {
  Result<void> done;
  EXPECT_TRUE(done.Ok());
  Result<void> failed = Failure("save.json: disk full");
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.Error(), "save.json: disk full");
}

}  // namespace
}  // namespace engine
