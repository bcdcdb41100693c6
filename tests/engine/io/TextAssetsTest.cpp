// Text assets: reading under the root, one error line for a missing file, refusing escapes.
#include <gtest/gtest.h>

#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/io/TextAssets.h"

namespace engine {
namespace {

using iotest::TempFolder;
using iotest::WriteFile;

class TextAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir_ / "assets/levels/level_1.json", "{\"id\": \"1\"}");
    WriteFile(dir_ / "outside.txt", "secret");
    TextAssets::SetRoot(dir_ / "assets");
  }
  void TearDown() override { TextAssets::SetRoot(""); }
  TempFolder dir_;
};

TEST_F(TextAssetsTest, ReadsRelativeToTheRoot) {
  EXPECT_EQ(TextAssets::Read("levels/level_1.json"), "{\"id\": \"1\"}");
  EXPECT_EQ(TextAssets::PathOf("levels/level_1.json"), dir_ / "assets/levels/level_1.json");
}

TEST_F(TextAssetsTest, MissingAssetGivesOneErrorNamingTheFullPath) {
  LogCapture log;
  EXPECT_EQ(TextAssets::Read("levels/level_9.json"), std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, dir_ / "assets/levels/level_9.json"), 1);
}

TEST_F(TextAssetsTest, RefusesPathsLeavingTheRoot) {
  const std::vector<std::string> refused = {"../outside.txt",
                                            "levels/../../outside.txt",
                                            "..",
                                            "/etc/hostname",
                                            "..\\outside.txt",
                                            "",
                                            std::string("levels\0x", 8)};
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    LogCapture log;
    EXPECT_EQ(TextAssets::Read(path), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(TextAssets::PathOf(path), "");
  }
  // Names that merely contain dots are fine.
  EXPECT_TRUE(TextAssets::IsSafeRelativePath("levels/..hidden/a..b.json"));
}

}  // namespace
}  // namespace engine
