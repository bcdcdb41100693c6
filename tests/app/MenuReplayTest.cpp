// End to end: the real program, headless, driven through the menus by a replay as a player goes:
// past the splash, from the home screen to the pack list, into the first category's level grid, into play and all
// the way back. The screenshots show each screen on its way, and the save file the level started. The
// mouse wheel scrolls the pack list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "engine/io/TempFolder.h"
#include "engine/render/PixelCheck.h"
#include "support/RunWordgame.h"

namespace app {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::RunWordgame;

TEST(MenuReplayTest, FromHomeThroughThePackAndLevelListsIntoPlayAndBack) {
  engine::iotest::TempFolder folder;
  engine::iotest::WriteFile(folder / "menus.txt",
                            "1.3 click packsButton\n"
                            "2.3 click categoryItem\n"
                            "3.3 click levelItem\n"
                            "4.3 key back\n"
                            "5.3 key back\n"
                            "6.3 click backButton\n");
  auto shot = [&](const char* name) { return folder / name; };
  std::string shots;
  for (auto [at, name] : {std::pair{"1.2", "home.png"}, {"2.2", "pack.png"}, {"3.2", "level.png"}, {"4.2", "game.png"},
                          {"5.2", "level-again.png"}, {"6.2", "pack-again.png"}, {"7.2", "home-again.png"}}) {
    shots += std::string(" --screenshot ") + at + ":" + shot(name);
  }
  const testing_support::RunResult run =
      RunWordgame("--headless --fixed-fps 60 --seconds 7.3 --assets " + std::string(WORDGAME_ASSETS) + " --data-dir " +
                  folder.Path() + " --input " + folder / "menus.txt" + shots);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("[error]"))) << run.output;

  // Window pixels (540 x 960), top-left origin. The amber play button; the forest's green header
  // and its first row's play icon; level 1's tile and its band; a blank cell of level 1's grid;
  // then the same screens again on the way back, and home with the back button gone.
  const engine::Color32 amber{255, 167, 38}, forestRows{46, 125, 50}, cream{255, 249, 236}, forest{62, 142, 65};
  const rendertest::SavedPicture home(shot("home.png")), pack(shot("pack.png")), level(shot("level.png")),
      game(shot("game.png")), levelAgain(shot("level-again.png")), packAgain(shot("pack-again.png")),
      homeAgain(shot("home-again.png"));
  EXPECT_TRUE(home.PixelIs(130, 735, amber));
  EXPECT_TRUE(pack.PixelIs(40, 230, forestRows));
  EXPECT_TRUE(pack.PixelIs(436, 306, forestRows));
  EXPECT_TRUE(level.PixelIs(45, 300, cream));
  EXPECT_TRUE(level.PixelIs(50, 355, forest));
  EXPECT_TRUE(game.PixelIs(150, 370, {250, 249, 244}));
  EXPECT_TRUE(levelAgain.PixelIs(50, 355, forest));
  EXPECT_TRUE(packAgain.PixelIs(40, 230, forestRows));
  EXPECT_TRUE(homeAgain.PixelIs(130, 735, amber));
  // The back button shows on the way and has faded out at home, over the points.
  EXPECT_TRUE(packAgain.PixelIs(80, 70, cream));
  EXPECT_FALSE(homeAgain.PixelIs(80, 70, cream));

  // Level 1 was started from its tile: its progress record is in the save, nothing completed.
  const std::string saved = engine::Files::ReadAll(folder / "save.json").ValueOr("");
  const engine::JsonNode record = engine::JsonNode::Parse(saved, "save.json").ValueOr({})["save"];
  EXPECT_EQ(record["last_completed_level_number"].AsInt(), 0) << saved;
  ASSERT_EQ(record["levels"].Count(), 1u) << saved;
  EXPECT_EQ(record["levels"].Items()[0]["id"].AsString(), "forest_1_1") << saved;
}

TEST(MenuReplayTest, TheMouseWheelScrollsThePackListAndStopsAtItsTop) {
  engine::iotest::TempFolder folder;
  // Four notches towards the player over the list, then far more than its length back up.
  engine::iotest::WriteFile(folder / "wheel.txt",
                            "1.3 click packsButton\n"
                            "2.3 scroll 540 1200 -4\n"
                            "3.3 scroll 540 1200 40\n");
  const testing_support::RunResult run =
      RunWordgame("--headless --fixed-fps 60 --seconds 3.6 --assets " + std::string(WORDGAME_ASSETS) + " --data-dir " +
                  folder.Path() + " --input " + folder / "wheel.txt" + " --screenshot 2.2:" + folder / "before.png" +
                  " --screenshot 2.5:" + folder / "scrolled.png" + " --screenshot 3.5:" + folder / "top.png");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("[error]"))) << run.output;

  // Window pixels (540 x 960): the riverine pack's blue header, 240 pixels (480 reference units)
  // higher after the four notches; then the forest's header back where it started.
  const engine::Color32 forestRows{46, 125, 50}, riverineRows{21, 101, 192};
  const rendertest::SavedPicture before(folder / "before.png"), scrolled(folder / "scrolled.png"),
      top(folder / "top.png");
  EXPECT_TRUE(before.PixelIs(40, 600, riverineRows));
  EXPECT_FALSE(before.PixelIs(40, 360, riverineRows));
  EXPECT_TRUE(scrolled.PixelIs(40, 360, riverineRows));
  EXPECT_FALSE(scrolled.PixelIs(40, 600, riverineRows));
  EXPECT_TRUE(top.PixelIs(40, 230, forestRows));
  EXPECT_TRUE(top.PixelIs(40, 600, riverineRows));
}

}  // namespace
}  // namespace app
