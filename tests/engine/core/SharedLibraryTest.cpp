/*
 * Checks how C functions are bound by name from a library loaded at run time. The SharedLibrary
 * comes first, and each Function then looks up its name through it. A failed load, a failed lookup
 * or a call to Fail makes the library unusable, and Error keeps the first reason given.
 */
#include "engine/core/SharedLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>

namespace engine {
namespace {

using ::testing::HasSubstr;

TEST(SharedLibraryTest, EntryPointsAreFoundAndTheFirstProblemIsTheReason) {
  SharedLibrary c("libc.so.6", "the C library");
  SharedLibrary::Function<size_t(const char*)> length{c, "strlen"};
  ASSERT_TRUE(length);
  EXPECT_EQ(length("wheel"), 5u);
  EXPECT_TRUE(c.Usable());

  SharedLibrary::Function<void()> missing{c, "no_such_entry_point"};
  EXPECT_FALSE(missing);
  // A second missing name and the later Fail must not replace the first reason.
  SharedLibrary::Function<void()> another{c, "another_missing_one"};
  EXPECT_FALSE(c.Usable());
  EXPECT_EQ(c.Error(), "the C library lacks no_such_entry_point");
  c.Fail("a later reason");
  EXPECT_EQ(c.Error(), "the C library lacks no_such_entry_point");
}

// A struct of entry points binds them in declaration order, after its library.
TEST(SharedLibraryTest, AStructOfEntryPointsBindsFromItsLibrary) {
  struct C {
    SharedLibrary library{"libc.so.6", "the C library"};
    SharedLibrary::Function<int(const char*, const char*)> compare{library, "strcmp"};
    SharedLibrary::Function<int(char*, size_t, const char*, ...)> format{library, "snprintf"};
  } c;
  ASSERT_TRUE(c.library.Usable());
  EXPECT_EQ(c.compare("wheel", "wheel"), 0);
  char text[16] = {};
  // The result is the eight characters of "25 coins", without the closing null.
  EXPECT_EQ(c.format(text, sizeof text, "%d coins", 25), 8);
  EXPECT_STREQ(text, "25 coins");
}

TEST(SharedLibraryTest, ALibraryThatIsNotThereLeavesEveryEntryPointNull) {
  SharedLibrary absent("libwordgame-absent.so.9", "the absent library");
  SharedLibrary::Function<int()> f{absent, "anything"};
  EXPECT_FALSE(f);
  EXPECT_FALSE(absent.Usable());
  // The reason joins the caller's name for the library with a detail that contains the file name.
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
