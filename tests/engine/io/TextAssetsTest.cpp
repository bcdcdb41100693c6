// Text assets: reading under the root, a failure naming the full path, refusing escapes.
#include <gtest/gtest.h>

#include <vector>

#include "TempFolder.h"
#include "engine/io/TextAssets.h"

namespace engine {
namespace {

using iotest::TempFolder;
using iotest::WriteFile;

// The root is the "assets" subfolder and not the temporary folder itself, which leaves room for a
// real file beside it that no asset path may reach. TearDown clears the static root before dir_ is
// removed.
class TextAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir_ / "assets/levels/level_1.json", "{\"id\": \"1\"}");
    // This file exists, so a path that escaped the root would read successfully; the refusals
    // below cannot come from a missing file.
    WriteFile(dir_ / "outside.txt", "secret");
    TextAssets::SetRoot(dir_ / "assets");
  }
  void TearDown() override { TextAssets::SetRoot(""); }
  TempFolder dir_;
};

TEST_F(TextAssetsTest, ReadsRelativeToTheRoot) {
  EXPECT_EQ(TextAssets::Read("levels/level_1.json").Value(), "{\"id\": \"1\"}");
  EXPECT_EQ(TextAssets::PathOf("levels/level_1.json"), dir_ / "assets/levels/level_1.json");
}

TEST_F(TextAssetsTest, MissingAssetFailsNamingTheFullPath) {
  Result<std::string> text = TextAssets::Read("levels/level_9.json");
  ASSERT_FALSE(text.Ok());
  // The / binds tighter than +, so the full path is built first and then joined to the message.
  EXPECT_EQ(text.Error(), "Cannot read asset " + dir_ / "assets/levels/level_9.json" + ": No such file or directory");
}

TEST_F(TextAssetsTest, RefusesPathsLeavingTheRoot) {
  // The last entry passes its length, 8, because a plain literal would stop at the NUL and become
  // the ordinary name "levels".
  const std::vector<std::string> refused = {"../outside.txt",
                                            "levels/../../outside.txt",
                                            "..",
                                            "/etc/hostname",
                                            "..\\outside.txt",
                                            "",
                                            std::string("levels\0x", 8)};
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    Result<std::string> text = TextAssets::Read(path);
    ASSERT_FALSE(text.Ok());
    EXPECT_NE(text.Error().find("it must be relative and stay inside the assets folder"), std::string::npos);
    EXPECT_EQ(TextAssets::PathOf(path), "");
  }
  // Names that merely contain dots are fine.
  EXPECT_TRUE(TextAssets::IsSafeRelativePath("levels/..hidden/a..b.json"));
}

}  // namespace
}  // namespace engine
