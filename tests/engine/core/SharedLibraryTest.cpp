#include "engine/core/SharedLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>

namespace engine {
namespace {

using ::testing::HasSubstr;

TEST(SharedLibraryTest, EntryPointsAreFoundAndTheFirstProblemIsTheReason) {
  SharedLibrary c("libc.so.6", "the C library");
  size_t (*length)(const char*) = nullptr;
  c.Find(length, "strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("wheel"), 5u);
  EXPECT_TRUE(c.Usable());

  void (*missing)() = nullptr;
  c.Find(missing, "no_such_entry_point");
  EXPECT_EQ(missing, nullptr);
  c.Find(missing, "another_missing_one");
  EXPECT_FALSE(c.Usable());
  EXPECT_EQ(c.Error(), "the C library lacks no_such_entry_point");
  c.Fail("a later reason");
  EXPECT_EQ(c.Error(), "the C library lacks no_such_entry_point");
}

TEST(SharedLibraryTest, ALibraryThatIsNotThereLeavesEveryEntryPointNull) {
  SharedLibrary absent("libwordgame-absent.so.9", "the absent library");
  int (*f)() = reinterpret_cast<int (*)()>(1);
  absent.Find(f, "anything");
  EXPECT_EQ(f, nullptr);
  EXPECT_FALSE(absent.Usable());
  EXPECT_THAT(absent.Error(), HasSubstr("the absent library cannot be loaded: "));
  EXPECT_THAT(absent.Error(), HasSubstr("libwordgame-absent.so.9"));
}

TEST(SharedLibraryTest, AUserFoundProblemMarksItUnusable) {
  SharedLibrary c("libc.so.6", "the C library");
  c.Fail("it cannot start");
  EXPECT_FALSE(c.Usable());
  EXPECT_EQ(c.Error(), "it cannot start");
}

}  // namespace
}  // namespace engine
