// The asset checker as the program runs it: shipped content passes, each broken level is named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/TempFolder.h"
#include "support/RunWordgame.h"

namespace {

using testing_support::RunWordgame;

TEST(CheckAssetsRun, ShippedAssetsAreAllValid) {
  auto run = RunWordgame(std::string("--check-assets ") + WORDGAME_ASSETS);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "");
}

// Without a folder the checker finds the assets as the game does, from any working folder; a
// folder without a catalogue is named once.
TEST(CheckAssetsRun, FindsTheAssetsLikeTheGameAndNamesAMissingCatalogueOnce) {
  engine::iotest::TempFolder elsewhere;
  auto run = RunWordgame("--check-assets", elsewhere.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "");

  run = RunWordgame("--check-assets " + elsewhere / "none");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, elsewhere / "none/catalogue.json" + ": cannot be read (No such file or directory)\n");
}

TEST(CheckAssetsRun, EachRefusedLevelIsNamedAndFails) {
  std::string dir = std::string(WORDGAME_TEST_FIXTURES) + "/game/fixtures/levels";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("refused_", 0) != 0) continue;
    ++checked;
    SCOPED_TRACE(name);
    auto run = RunWordgame("--check-level " + entry.path().string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output.rfind(entry.path().string() + ":", 0), 0u) << run.output;
  }
  EXPECT_GT(checked, 0);
}

TEST(CheckAssetsRun, GoodLevelsPass) {
  std::string dir = std::string(WORDGAME_TEST_FIXTURES) + "/game/fixtures/levels/";
  auto run = RunWordgame("--check-level " + dir + "good_grid.json " + dir + "good_list.json");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
